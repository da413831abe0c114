// SPDX-License-Identifier: GPL-3.0-or-later
// A teacher's problem list and the record of every division, through the real program.
#include "tests/support/mainwindow.h"
#include "tests/support/messagecapture.h"
#include "tests/support/scriptedclock.h"

#include <QtTest>

using namespace repartix;
using namespace repartix::test;

namespace {

const QString ListFile = QStringLiteral("ejercicios/lista.txt");

const QByteArray ExpectedHeader = "fecha_hora,dividendo,divisor,cociente,resto,cifras_a_escribir,"
                                  "cifras_mal,segundos,imagen,cociente_grande,cociente_pequeno,"
                                  "cero_olvidado,al_restar,al_bajar,sin_cifra,ayudas,"
                                  "pasos_resueltos,estado,multiplicacion,metodo,fecha,hora,alumno,"
                                  "practica\r\n";

// Whether a cell of the board shows something drawn: any pixel that is not near white.
bool inked(const QImage &cell)
{
    for (int y = 0; y < cell.height(); ++y)
        for (int x = 0; x < cell.width(); ++x)
            if (qGray(cell.pixel(x, y)) < 128)
                return true;
    return false;
}

// The statement row as a picture: '#' for a cell with a digit in it, '.' for one without.
QString statementRow(const MainWindow &window)
{
    QString row;
    for (int column = 0; column < 17; ++column) {
        // The inside of the cell only, so the grid lines around it do not count.
        const QImage cell = window.boardCell(0, column).copy(6, 6, 28, 28);
        row += inked(cell) ? QLatin1Char('#') : QLatin1Char('.');
    }
    return row;
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Hands out the draws in order, 0.5 past the end, and counts them.
struct ScriptedDraws
{
    QList<double> draws;
    int requested = 0;

    RandomDraw draw()
    {
        return [this] {
            const int next = requested++;
            return next < draws.size() ? draws.at(next) : 0.5;
        };
    }
};

// Solves the division on the board, writing a wrong digit first into the first quotient cell
// when mistake is set.
void solve(MainWindow &window, bool mistake)
{
    if (mistake) {
        const int expected = window.exercise().ExpectedDigit[1][10];
        window.pick((expected + 1) % 10);
        window.press(1, 10);
    }
    // The design's way at a quotient 0: the record lines below count its 11 digits.
    window.solveBottomUp();
}

} // namespace

class TestTeacherFiles : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void listProblemsComeInTurnAndWrapRound();
    void listNoteAndTooltipSayWhatTheButtonDoes_data();
    void listNoteAndTooltipSayWhatTheButtonDoes();
    void withoutAListProblemsStayRandom_data();
    void withoutAListProblemsStayRandom();
    void everyDivisionIsRecordedAcrossRuns();
    void unwritableRecordLeavesTheProgramRunning();
};

void TestTeacherFiles::cleanup()
{
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestTeacherFiles::listProblemsComeInTurnAndWrapRound()
{
    MessageCapture capture;
    QVERIFY(capture.isCapturing());
    MainWindow window(ProgramFolder::WithAssets, [](ProgramFolder &folder) {
        QVERIFY(folder.write(ListFile,
                             u"# semana 1\r\n845 : 5\r\n\r\nnueve entre siete\r\n98765432/7\r\n"
                             "50400 ÷ 12\r\n7 / 9\r\n"_qs.toUtf8()));
    });
    const QByteArray errors = capture.take();
    QVERIFY(window.exposed);
    QVERIFY2(errors.contains("lista.txt, line 4 skipped: "), errors.constData());
    QVERIFY2(errors.contains("lista.txt, line 7 skipped: the divisor must be less than"),
             errors.constData());

    ScriptedDraws random;
    window.form.setRandomDraw(random.draw());
    const auto next = [&] {
        QTest::mouseClick(window.command1(0), Qt::LeftButton);
        return window.text1()->text() + QLatin1Char('/') + window.text2()->text();
    };

    // The list's first problem waits in the boxes, so a child who presses start first does it;
    // the skipped lines are told where the teacher looks, in the note.
    QCOMPARE(window.text1()->text() + QLatin1Char('/') + window.text2()->text(),
             QStringLiteral("845/5"));
    QCOMPARE(window.board()->overlayNote().text,
             u"Lista del profesor (ejercicios/lista.txt): se saltan 2 líneas; la primera, la 4. "
             "No son un dividendo y un divisor"_qs);

    QCOMPARE(next(), QStringLiteral("98765432/7"));
    QCOMPARE(statementRow(window), QStringLiteral("########..#......"));
    QVERIFY(window.board()->overlayNote().text.isEmpty());
    // A shorter number after a longer one: no digit of the longer one stays beside it.
    QCOMPARE(next(), QStringLiteral("50400/12"));
    QCOMPARE(statementRow(window), QStringLiteral("#####.....##....."));
    QCOMPARE(next(), QStringLiteral("845/5"));
    QCOMPARE(statementRow(window), QStringLiteral("###.......#......"));
    QCOMPARE(next(), QStringLiteral("98765432/7"));
    QCOMPARE(window.sounds.takePlayed(), QStringList(4, QStringLiteral("boton.wav")));
    QCOMPARE(random.requested, 0);

    // The digit-count buttons keep drawing random numbers, and the list goes on where it was.
    QTest::mouseClick(window.command1(1), Qt::LeftButton);
    QCOMPARE(window.text1()->text().size(), 6);
    QCOMPARE(random.requested, 6);
    QCOMPARE(next(), QStringLiteral("50400/12"));

    // The start button lays out the listed problem.
    QTest::mouseClick(window.command2(), Qt::LeftButton);
    QCOMPARE(window.exercise().ExpectedDigit[1][10], 4); // 50400 / 12 = 4200 r 0
    QCOMPARE(window.exercise().ExpectedDigit[1][13], 0);
}

void TestTeacherFiles::listNoteAndTooltipSayWhatTheButtonDoes_data()
{
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("tooltip"); // of the new-division button

    const QString random = u"Nueva división al azar, con el mismo número de cifras"_qs;
    const QString listed
        = u"La siguiente división de la lista del profesor (ejercicios/lista.txt)"_qs;
    const QString dots = u"Los puntos no están en su sitio: van cada tres cifras (12.345)"_qs;
    QTest::newRow("a list that starts: the button takes its next problem")
        << QByteArray("845 : 5\r\n12.34 : 5\r\n")
        << u"Lista del profesor (ejercicios/lista.txt): se salta la línea 2. "_qs + dots << listed;
    QTest::newRow("no line can start: random problems instead, and said so")
        << QByteArray("12.34 : 5\r\n7 / 9\r\n")
        << u"Lista del profesor (ejercicios/lista.txt): se saltan 2 líneas; la primera, la 1. "_qs
            + dots
            + u". Ninguna línea de la lista puede empezar: las divisiones nuevas son al azar."_qs
        << random;
}

void TestTeacherFiles::listNoteAndTooltipSayWhatTheButtonDoes()
{
    QFETCH(QByteArray, list);
    QFETCH(QString, note);
    QFETCH(QString, tooltip);
    MainWindow window(ProgramFolder::WithAssets,
                      [&](ProgramFolder &folder) { QVERIFY(folder.write(ListFile, list)); });
    QVERIFY(window.exposed);
    QCOMPARE(window.board()->overlayNote().text, note);
    QCOMPARE(window.command1(0)->toolTip(), tooltip);
}

void TestTeacherFiles::withoutAListProblemsStayRandom_data()
{
    QTest::addColumn<QByteArray>("list"); // null: no file at all
    QTest::addColumn<bool>("listIsFolder");

    QTest::newRow("no list, only the shipped example beside it") << QByteArray() << false;
    QTest::newRow("an empty list") << QByteArray("") << false;
    QTest::newRow("a list of comments and unacceptable lines")
        << QByteArray("# nada\r\n1 1\r\n5/9\r\n123456789 3\r\ncuatro y dos\r\n") << false;
    QTest::newRow("a folder named like the list") << QByteArray() << true;
}

void TestTeacherFiles::withoutAListProblemsStayRandom()
{
    QFETCH(QByteArray, list);
    QFETCH(bool, listIsFolder);
    MainWindow window(ProgramFolder::WithAssets, [&](ProgramFolder &folder) {
        if (!list.isNull())
            QVERIFY(folder.write(ListFile, list));
        if (listIsFolder)
            QVERIFY(QDir().mkpath(folder.file(ListFile)));
    });
    QVERIFY(window.exposed);
    ScriptedDraws random {{0.12, 0.0, 0.35, 0.71, 0.99, 0.5}};
    window.form.setRandomDraw(random.draw());

    QTest::mouseClick(window.command1(0), Qt::LeftButton);
    QCOMPARE(window.text1()->text(), QStringLiteral("20379"));
    QCOMPARE(window.text2()->text(), QStringLiteral("6")); // 0.5 x 8 + 2: never a divisor of 1
    QCOMPARE(random.requested, 6);
    QCOMPARE(statementRow(window), QStringLiteral("#####.....#......"));
}

void TestTeacherFiles::everyDivisionIsRecordedAcrossRuns()
{
    const auto home = std::make_shared<TemporaryDataHome>();
    QVERIFY(home->isValid());
    ScriptedClock time;
    QByteArray expected = ExpectedHeader;
    {
        MainWindow window(ProgramFolder::WithAssets, {}, home);
        window.form.setRecordClock(time.clock());
        time.advance(30'000);
        window.start(QStringLiteral("9876"), QStringLiteral("7"));
        time.advance(95'400);
        QTest::keyClick(window.board(), Qt::Key_F1); // help, counted apart from mistakes
        solve(window, true); // a 2 where 7 fits into 9 once: quotient too big
        QVERIFY(window.waitUntilSaved());
        QCOMPARE(window.resultsShown, std::vector<std::int16_t> {1});
        expected += "2026-12-03T09:02:05+01:00,9876,7,1410,6,11,1,95,1.bmp,1,0,0,0,0,0,1,0,"
                    "terminada,0,abreviado,2026-12-03,09:02:05,,\r\n";
        QCOMPARE(contents(home->recordFile()), expected);

        time.advance(10'000);
        window.start(QStringLiteral("0845"), QStringLiteral("5")); // laid out as 845
        time.advance(41'600);
        solve(window, false);
        QVERIFY(window.waitUntilSaved());
        expected += "2026-12-03T09:02:57+01:00,845,5,169,0,8,0,42,2.bmp,0,0,0,0,0,0,0,0,terminada,"
                    "0,abreviado,2026-12-03,09:02:57,,\r\n";
        QCOMPARE(contents(home->recordFile()), expected);
    }

    // The next run appends; its pictures are numbered from 1 again.
    time.advance(3'600'000);
    MainWindow nextRun(ProgramFolder::WithAssets, {}, home);
    nextRun.form.setRecordClock(time.clock());
    nextRun.start(QStringLiteral("50"), QStringLiteral("8"));
    time.advance(12'000);
    solve(nextRun, false);
    QVERIFY(nextRun.waitUntilSaved());
    expected += "2026-12-03T10:03:09+01:00,50,8,6,2,2,0,12,1.bmp,0,0,0,0,0,0,0,0,terminada,0,"
                "abreviado,2026-12-03,10:03:09,,\r\n";
    QCOMPARE(contents(home->recordFile()), expected);
}

void TestTeacherFiles::unwritableRecordLeavesTheProgramRunning()
{
    const auto home = std::make_shared<TemporaryDataHome>();
    QVERIFY(home->isValid());
    // Someone else's file behind a link where the record would be.
    const QString theirs = home->dataFolder() + QStringLiteral("/theirs.csv");
    QVERIFY(QDir().mkpath(home->dataFolder() + QStringLiteral("/repartix")));
    {
        QFile file(theirs);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("theirs\n") == 7);
    }
    QVERIFY(QFile::link(theirs, home->recordFile()));

    MainWindow window(ProgramFolder::WithAssets, {}, home);
    QVERIFY(window.exposed);
    MessageCapture capture;
    QVERIFY(capture.isCapturing());
    window.start(QStringLiteral("9876"), QStringLiteral("7"));
    solve(window, false);
    QVERIFY(window.waitUntilSaved());
    const QByteArray errors = capture.take();

    QCOMPARE(window.resultsShown, std::vector<std::int16_t> {0});
    QVERIFY(window.command2()->isEnabled());
    QVERIFY(QFileInfo::exists(window.form.savedDivisions().folder() + QStringLiteral("/1.bmp")));
    // Which division, then its line whole.
    QCOMPARE(errors.count('\n'), 2);
    QVERIFY2(errors.startsWith("repartix: the division 9876 : 7 was not recorded "),
             errors.constData());
    QVERIFY2(errors.contains(",9876,7,1410,6,11,0,"), errors.constData());
    QCOMPARE(contents(theirs), QByteArray("theirs\n"));

    // The next division goes the same way, and the program is still there for it.
    window.start(QStringLiteral("50"), QStringLiteral("8"));
    solve(window, false);
    QCOMPARE(window.resultsShown.size(), std::size_t(2));
}

QTEST_MAIN(TestTeacherFiles)
#include "tst_teacherfiles.moc"
