// SPDX-License-Identifier: GPL-3.0-or-later
// The note in the margin through the real window: a wrong digit explained at three levels, help
// on F1, "?" and the help control, the tinted cells, the note kept off every saved picture, the
// board's accessible description and the texts file.
#include "tests/support/mainwindow.h"
#include "tests/support/messagecapture.h"

#include <QAccessible>
#include <QDir>
#include <QtTest>
#include <functional>

using namespace repartix;
using namespace repartix::test;

namespace {

const QString Question = QStringLiteral("¿Cuántas veces cabe el 7 en el 45?");

QString description(QWidget *widget)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Description) : QString();
}

// The cell a screen reader is on: its place and what it holds.
QString focusedCell(QWidget *board)
{
    QAccessibleInterface *cell = QAccessible::queryAccessibleInterface(board)->focusChild();
    return cell ? cell->text(QAccessible::Description) + QStringLiteral(": ")
            + cell->text(QAccessible::Name)
                : QString();
}

QPushButton *helpButton(const MainWindow &window)
{
    return window.control<QPushButton>(QStringLiteral("HelpButton"));
}

QList<QRect> cellRects(std::initializer_list<std::pair<int, int>> cells)
{
    QList<QRect> rects;
    for (auto [row, column] : cells)
        rects.append(QRect(column * 40, row * 40, 40, 40));
    return rects;
}

// The free area under the quotient as the screen shows it and as the board's image holds it.
QImage freeArea(const QImage &board)
{
    return board.copy(10 * 40, 2 * 40, 8 * 40, 7 * 40).convertToFormat(QImage::Format_RGB32);
}

QByteArray utf16WithMark(const QString &text)
{
    return QByteArray("\xFF\xFE")
        + QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
}

// Calls shown each time the watched widget comes into view.
class ShowWatcher : public QObject
{
public:
    explicit ShowWatcher(std::function<void()> shown) : m_shown(std::move(shown)) { }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            m_shown();
        return false;
    }

private:
    std::function<void()> m_shown;
};

void write(const MainWindow &window, int row, int column, int digit)
{
    window.pick(digit);
    window.press(row, column);
}

// How a division comes to be over.
enum class Over { Left, Finished, SavedOneBrowsed };

} // namespace

Q_DECLARE_METATYPE(Over)

class TestNotes : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty()); }
    void threeLevelsInOneCellThenTheRightDigit();
    void helpShowsTheNextCellAndCountsNothing_data();
    void helpShowsTheNextCellAndCountsNothing();
    void noHelpOnceTheDivisionIsOver_data();
    void noHelpOnceTheDivisionIsOver();
    void noteIsOnScreenOnly();
    void noteForScreenReader();
    void signsAreSpokenInTheSetsWords_data();
    void signsAreSpokenInTheSetsWords();
    void fourthHelpSpeaksTheWorkedStepAgain();
    void lastNoteSaidAgainWithoutHelp_data();
    void lastNoteSaidAgainWithoutHelp();
    void noteNeverCoversAWrittenDigit_data();
    void noteNeverCoversAWrittenDigit();
    void textsFile_data();
    void textsFile();
};

void TestNotes::threeLevelsInOneCellThenTheRightDigit()
{
    MainWindow window;
    window.start(QStringLiteral("452"), QStringLiteral("7"));
    const DrawnNote &note = window.board()->overlayNote();
    QVERIFY(note.isEmpty());

    write(window, 1, 10, 7);
    QCOMPARE(note.text, Question);
    // In the free area under the quotient; the dividend's 45 and the divisor tinted.
    QCOMPARE(note.area, QRect(400, 80, 320, 280));
    QCOMPARE(note.tints, cellRects({{0, 0}, {0, 1}, {0, 10}}));

    write(window, 1, 10, 5);
    QCOMPARE(note.text,
             QStringLiteral("5 x 7 = 35; de 35 a 45 van 10, y en 10 el 7 aún cabe una vez."));
    write(window, 1, 10, 9);
    QCOMPARE(note.text, QStringLiteral("6 x 7 = 42, de 42 a 45 van 3: es un 6."));

    // A wrong digit in another cell has its own first level.
    write(window, 1, 1, 4);
    QCOMPARE(note.text, QStringLiteral("¿Cuánto va de 6 x 7 a 45?"));
    QCOMPARE(note.tints, cellRects({{0, 0}, {0, 1}, {1, 10}, {0, 10}}));
    write(window, 1, 10, 6);
    QCOMPARE(note.text, QStringLiteral("¿Cuánto va de 6 x 7 a 45?"));
    write(window, 1, 1, 3);
    QVERIFY(note.isEmpty());
    QCOMPARE(window.exercise().ErrorCount, 4);

    // The next start takes a note away.
    write(window, 5, 15, 1);
    QVERIFY(!note.isEmpty());
    window.solve();
    window.start(QStringLiteral("452"), QStringLiteral("7"));
    QVERIFY(note.isEmpty());
}

void TestNotes::helpShowsTheNextCellAndCountsNothing_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("F1 on the board") << "F1";
    QTest::newRow("? on the board") << "?";
    QTest::newRow("the help control") << "control";
}

void TestNotes::helpShowsTheNextCellAndCountsNothing()
{
    QFETCH(QString, how);
    MainWindow window;
    QVERIFY(helpButton(window));
    window.start(QStringLiteral("452"), QStringLiteral("7"));
    write(window, 1, 10, 6);
    const Exercise before = window.exercise();
    const auto ask = [&] {
        if (how == QLatin1String("F1"))
            QTest::keyClick(window.board(), Qt::Key_F1);
        else if (how == QLatin1String("?"))
            QTest::keyClick(window.board(), '?');
        else
            QTest::mouseClick(helpButton(window), Qt::LeftButton);
    };

    ask();
    const DrawnNote &note = window.board()->overlayNote();
    QCOMPARE(note.text, QStringLiteral("¿Cuánto va de 6 x 7 a 45?"));
    // The cursor went to that cell: a digit key now writes there.
    QCOMPARE(focusedCell(window.board()), QStringLiteral("fila 2, columna 2: vacía, resto"));
    QCOMPARE(description(window.board()),
             QStringLiteral("452 entre 7. ¿Cuánto va de 6 por 7 a 45?"));
    QCOMPARE(window.form.focusWidget(), window.board());
    ask();
    QCOMPARE(note.text, QStringLiteral("6 x 7 = 42. Lo que queda es lo que va de 42 a 45."));

    QCOMPARE(window.exercise().ErrorCount, before.ErrorCount);
    QCOMPARE(window.exercise().CellsFilled, before.CellsFilled);
    QVERIFY(window.exercise().MarkedWrong == before.MarkedWrong);
    QVERIFY(window.exercise().CellFilled == before.CellFilled);
    QVERIFY(window.sounds.played.size() >= 1);

    QTest::keyClick(window.board(), Qt::Key_3);
    QCOMPARE(window.exercise().CellsFilled, before.CellsFilled + 1);
    QVERIFY(note.isEmpty());
}

void TestNotes::noHelpOnceTheDivisionIsOver_data()
{
    QTest::addColumn<Over>("over");
    QTest::newRow("a division left with two presses") << Over::Left;
    QTest::newRow("a division finished") << Over::Finished;
    QTest::newRow("a saved division shown after it") << Over::SavedOneBrowsed;
}

void TestNotes::noHelpOnceTheDivisionIsOver()
{
    QFETCH(Over, over);
    MainWindow window;
    if (over == Over::Left) {
        window.start(QStringLiteral("9876"), QStringLiteral("7"));
        write(window, 1, 10, 1);
        QTest::mouseClick(window.command1(0), Qt::LeftButton);
        QTest::mouseClick(window.command1(0), Qt::LeftButton);
    } else {
        window.start(QStringLiteral("452"), QStringLiteral("7"));
        window.solve();
        QCOMPARE(window.resultsShown.size(), 1u);
        if (over == Over::SavedOneBrowsed) {
            QVERIFY(window.waitUntilSaved());
            QTest::mouseClick(window.command1(4), Qt::LeftButton);
        }
    }
    QVERIFY(!window.form.inDivision());
    // Only a division left says so on the board.
    const QString noteBefore = window.board()->overlayNote().text;
    QCOMPARE(noteBefore, over == Over::Left ? u"División dejada: así se termina"_qs : QString());
    const QString cellBefore = focusedCell(window.board());
    const QString descriptionBefore = description(window.board());

    QTest::keyClick(&window.form, Qt::Key_F1);
    QTest::mouseClick(helpButton(window), Qt::LeftButton);
    QCOMPARE(window.board()->overlayNote().text, noteBefore);
    QCOMPARE(focusedCell(window.board()), cellBefore);
    QCOMPARE(description(window.board()), descriptionBefore);
}

void TestNotes::noteIsOnScreenOnly()
{
    const auto finish = [](MainWindow &window, bool withNote) {
        window.start(QStringLiteral("452"), QStringLiteral("7"));
        write(window, 1, 10, 6);
        write(window, 1, 1, 3);
        write(window, 1, 2, 2);
        write(window, 1, 11, 4);
        if (withNote)
            QTest::keyClick(window.board(), Qt::Key_F1); // about the last cell, (2, 2)
        return QPair(window.board()->image(), window.board()->grab().toImage());
    };
    MainWindow plain;
    const auto [plainImage, plainScreen] = finish(plain, false);
    MainWindow noted;
    const auto [notedImage, notedScreen] = finish(noted, true);
    QVERIFY(!noted.board()->overlayNote().isEmpty());

    // The screen shows the note where the board's picture is plain grid.
    QVERIFY(freeArea(notedScreen) != freeArea(notedImage));
    QCOMPARE(freeArea(plainScreen), freeArea(plainImage));
    QVERIFY(notedImage == plainImage);

    // The saved pictures, from which the notebook's boards come too, match pixel for pixel.
    write(plain, 2, 2, 4);
    write(noted, 2, 2, 4);
    QCOMPARE(plain.resultsShown.size(), 1u);
    QCOMPARE(noted.resultsShown.size(), 1u);
    const auto saved = [](const MainWindow &window) {
        const QString folder = window.form.savedDivisions().folder();
        return QImage(folder + QStringLiteral("/1.bmp")).convertToFormat(QImage::Format_RGB32);
    };
    QVERIFY(plain.waitUntilSaved());
    QVERIFY(noted.waitUntilSaved());
    QVERIFY(!saved(plain).isNull());
    QVERIFY(saved(plain) == saved(noted));
}

void TestNotes::noteForScreenReader()
{
    MainWindow window;
    window.start(QStringLiteral("452"), QStringLiteral("7"));
    // A screen reader speaks a notification as it comes into view: the times it does.
    auto *announcement = window.control<QWidget>(QStringLiteral("SpokenNote"));
    QVERIFY(announcement);
    QCOMPARE(QAccessible::queryAccessibleInterface(announcement)->role(),
             QAccessible::Notification);
    QStringList spoken;
    ShowWatcher watcher([&] { spoken.append(announcement->accessibleName()); });
    announcement->installEventFilter(&watcher);

    write(window, 1, 10, 7);
    QCOMPARE(spoken, QStringList {Question});
    QVERIFY(announcement->isVisible());
    // Over the note's cells, it takes no press from the board.
    const QRect area = window.board()->overlayNote().area;
    QCOMPARE(announcement->geometry(),
             QRect(window.board()->mapTo(&window.form, area.topLeft()), area.size()));
    const QPoint inNote = announcement->geometry().center();
    QCOMPARE(window.form.childAt(inNote), window.board());
    // The note joins the problem in the board's description, read when the board is reached
    // again; the cell says only what it holds.
    QCOMPARE(description(window.board()), QStringLiteral("452 entre 7. ") + Question);

    // Moving about does not speak it again; a wrong digit elsewhere has a note of its own, and
    // that note, kept while a right digit goes in another cell, is spoken once.
    window.board()->setFocus();
    QTest::keyClick(window.board(), Qt::Key_Right);
    QTest::keyClick(window.board(), Qt::Key_Left);
    QCOMPARE(spoken, QStringList {Question});
    const QString Difference = QStringLiteral("¿Cuánto va de 6 por 7 a 45?"); // "6 x 7" on screen
    write(window, 1, 1, 4);
    write(window, 1, 10, 6);
    QCOMPARE(spoken, (QStringList {Question, Difference}));

    // The right digit takes the note away.
    write(window, 1, 1, 3);
    QVERIFY(!announcement->isVisible());
    QCOMPARE(description(window.board()), QStringLiteral("452 entre 7"));
}

void TestNotes::signsAreSpokenInTheSetsWords_data()
{
    QTest::addColumn<QString>("set");
    QTest::addColumn<QString>("spoken");
    // 845 : 13 with a 5 twice in the first quotient cell: the reason, with its signs.
    QTest::newRow("es: por, es") << "es"
                                 << "5 por 13 es 65; de 65 a 84 van 19, y en 19 el 13 aún cabe "
                                    "una vez.";
    QTest::newRow("es-419: por, menos, es")
        << "es-419"
        << "5 por 13 es 65 y 84 menos 65 es 19: el 13 todavía cabe en 19 una vez.";
    QTest::newRow("ca: per, és") << "ca"
                                 << "5 per 13 és 65; de 65 a 84 van 19, i en 19 el 13 encara hi "
                                    "cap una vegada.";
    QTest::newRow("gl: por, é") << "gl"
                                << "5 por 13 é 65; de 65 a 84 van 19, e no 19 o 13 aínda cabe "
                                   "unha vez.";
    QTest::newRow("eu: bider, ken, berdin")
        << "eu"
        << "5 bider 13 berdin 65, eta 84 ken 65 berdin 19: 13 zenbakia 19 zenbakian behin "
           "sartzen da oraindik.";
    QTest::newRow("fr: fois, moins, égale")
        << "fr"
        << u"5 fois 13 égale 65 et 84 moins 65 égale 19\u00a0: dans 19, 13 va encore une fois."_qs;
    QTest::newRow("it: per, meno, fa")
        << "it"
        << "5 per 13 fa 65 e 84 meno 65 fa 19: in 19 il 13 ci sta ancora una volta.";
    QTest::newRow("pt: vezes, é") << "pt"
                                  << "5 vezes 13 é 65 e de 65 para 84 vão 19: no 19 o 13 ainda "
                                     "cabe uma vez.";
    QTest::newRow("pt-BR: vezes, é, menos")
        << "pt-BR"
        << "5 vezes 13 é 65 e 84 menos 65 dá 19: no 19 o 13 ainda cabe uma vez.";
    QTest::newRow("en: times, is, minus")
        << "en"
        << "5 times 13 is 65 and 84 minus 65 is 19: 13 still goes into 19 once.";
    QTest::newRow("de: mal, minus, ist")
        << "de"
        << "5 mal 13 ist 65 und 84 minus 65 ist 19: 13 passt noch einmal in 19.";
}

void TestNotes::signsAreSpokenInTheSetsWords()
{
    QFETCH(QString, set);
    QFETCH(QString, spoken);
    MainWindow window(ProgramFolder::WithAssets, {}, {}, set);
    window.start(QStringLiteral("845"), QStringLiteral("13"));
    // The first quotient digit wherever the set's method writes it (above the 4 in English).
    const BoardCell first = window.form.divisionGuide().writingOrder().front();
    write(window, first.Row, first.Column, 5);
    write(window, first.Row, first.Column, 5);
    auto *announcement = window.control<QWidget>(QStringLiteral("SpokenNote"));
    QVERIFY(announcement);
    QCOMPARE(announcement->accessibleName(), spoken);
    QVERIFY(description(window.board()).endsWith(spoken));
    // The screen keeps the signs, the English set's those of print, the German set's the dot
    // of its schoolbooks.
    const QString product = set == QLatin1String("en") ? u"5 \u00d7 13 = 65"_qs
        : set == QLatin1String("de")                   ? u"5 \u00b7 13 = 65"_qs
                                                       : QStringLiteral("5 x 13 = 65");
    QVERIFY2(window.board()->overlayNote().text.startsWith(product),
             qPrintable(window.board()->overlayNote().text));
}

void TestNotes::fourthHelpSpeaksTheWorkedStepAgain()
{
    MainWindow window;
    window.start(QStringLiteral("452"), QStringLiteral("7"));
    write(window, 1, 10, 6);
    auto *announcement = window.control<QWidget>(QStringLiteral("SpokenNote"));
    QVERIFY(announcement);
    QStringList spoken;
    ShowWatcher watcher([&] { spoken.append(announcement->accessibleName()); });
    announcement->installEventFilter(&watcher);

    for (int asked = 0; asked < 4; ++asked)
        QTest::keyClick(window.board(), Qt::Key_F1);

    // Each request is answered aloud, the fourth with the worked step once more; the record
    // counts the two worked steps shown.
    const QString worked = QStringLiteral("De 42 a 45 van 3: aquí va un 3.");
    QCOMPARE(spoken.size(), 4);
    QCOMPARE(spoken.mid(2), (QStringList {worked, worked}));
    QCOMPARE(window.board()->overlayNote().text, worked);
    write(window, 1, 1, 3);
    write(window, 1, 2, 2);
    write(window, 1, 11, 4);
    write(window, 2, 2, 4);
    QVERIFY(window.waitUntilSaved());
    QFile record(window.dataHome->recordFile());
    QVERIFY(record.open(QIODevice::ReadOnly));
    const QList<QByteArray> line = record.readAll().split('\n').at(1).split(',');
    QCOMPARE(line.at(15), QByteArray("4")); // ayudas
    QCOMPARE(line.at(16), QByteArray("2")); // pasos_resueltos
}

void TestNotes::lastNoteSaidAgainWithoutHelp_data()
{
    QTest::addColumn<QString>("steps"); // on 452 : 7, as "row column digit" triples or "leave"
    QTest::addColumn<QString>("said"); // after F3
    const QString none = QStringLiteral("Aún no hay ninguna nota.");
    // clang-format off
    QTest::newRow("before any note, that there is none") << "" << none;
    QTest::newRow("after a wrong digit, its note") << "1 10 5" << Question;
    QTest::newRow("once a right digit took the note away, the same note")
        << "1 10 5 1 10 6" << Question;
    QTest::newRow("a note with signs, in words as it was spoken")
        << "1 10 6 1 1 4" << "¿Cuánto va de 6 por 7 a 45?";
    QTest::newRow("a division left, the note that says so")
        << "1 10 5 leave" << "División dejada: así se termina";
    // clang-format on
}

void TestNotes::lastNoteSaidAgainWithoutHelp()
{
    QFETCH(QString, steps);
    QFETCH(QString, said);
    MainWindow window;
    window.start(QStringLiteral("452"), QStringLiteral("7"));
    const QStringList words = steps.split(u' ', Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < words.size();) {
        if (words.at(i) == QLatin1String("leave")) {
            QTest::keyClick(window.board(), Qt::Key_Escape);
            QTest::keyClick(window.board(), Qt::Key_Escape);
            ++i;
            continue;
        }
        write(window, words.at(i).toInt(), words.at(i + 1).toInt(), words.at(i + 2).toInt());
        i += 3;
    }
    auto *spoken = window.control<QWidget>(QStringLiteral("SpokenWords"));
    QVERIFY(spoken);
    const QString noteBefore = window.board()->overlayNote().text;
    const Exercise before = window.exercise();

    QTest::keyClick(window.board(), Qt::Key_F3);
    QVERIFY(spoken->isVisible());
    QCOMPARE(spoken->accessibleName(), said);
    // Said again, twice as well: nothing else changes, on the board or in the counts.
    QTest::keyClick(window.board(), Qt::Key_F3);
    QCOMPARE(spoken->accessibleName(), said);
    QCOMPARE(window.board()->overlayNote().text, noteBefore);
    QCOMPARE(window.exercise().ErrorCount, before.ErrorCount);
    QCOMPARE(window.exercise().CellsFilled, before.CellsFilled);

    // The record counts no help for it.
    if (window.form.inDivision()) {
        QTest::keyClick(window.board(), Qt::Key_Escape);
        QTest::keyClick(window.board(), Qt::Key_Escape);
    }
    QVERIFY(window.waitUntilSaved());
    QFile record(window.dataHome->recordFile());
    QVERIFY(record.open(QIODevice::ReadOnly));
    const QList<QByteArray> line = record.readAll().split('\n').at(1).split(',');
    QCOMPARE(line.at(15), QByteArray("0")); // ayudas
}

void TestNotes::noteNeverCoversAWrittenDigit_data()
{
    QTest::addColumn<QPoint>("cell"); // column, row of the digit where none goes
    QTest::newRow("in the note's top left corner") << QPoint(10, 2);
    QTest::newRow("in the middle of the free cells") << QPoint(13, 4);
    QTest::newRow("in its right column") << QPoint(17, 3);
}

void TestNotes::noteNeverCoversAWrittenDigit()
{
    QFETCH(QPoint, cell);
    MainWindow window;
    window.start(QStringLiteral("452"), QStringLiteral("7"));
    write(window, cell.y(), cell.x(), 5);
    const DrawnNote &note = window.board()->overlayNote();
    QCOMPARE(note.text,
             QStringLiteral("Aquí no va ninguna cifra: la división sigue en la casilla marcada."));
    const QRect written(cell.x() * 40, cell.y() * 40, 40, 40);
    QVERIFY(!note.area.isEmpty());
    QVERIFY(!note.area.intersects(written));
    // The red digit shows on screen as it is in the board's picture, and so does a help note
    // and a second wrong digit's note after it.
    const auto shownAsWritten = [&] {
        return window.board()->grab().toImage().copy(written).convertToFormat(QImage::Format_RGB32)
            == window.board()->image().copy(written).convertToFormat(QImage::Format_RGB32);
    };
    QVERIFY(shownAsWritten());
    QTest::keyClick(window.board(), Qt::Key_F1);
    QVERIFY(!note.text.isEmpty());
    QVERIFY(shownAsWritten());
    write(window, 1, 10, 9);
    QVERIFY(shownAsWritten());
}

void TestNotes::textsFile_data()
{
    QTest::addColumn<QByteArray>("file"); // empty: no file at all
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<QString>("given"); // a key the file has: not named as missing

    const QString spanishReason = QStringLiteral("7 x 7 = 49, que es más que 45: nos pasamos.");
    QTest::newRow("no file: the Spanish notes, one line saying so")
        << QByteArray() << Question << spanishReason << "explicaciones.txt: missing"
        << "";
    QTest::newRow("one key in Latin-1 with comments: the rest Spanish, one line naming them")
        << QByteArray("# Catal\xE0\r\ncociente.pregunta=Quantes vegades hi cap el {d} al {P}?\r\n")
        << "Quantes vegades hi cap el 7 al 45?" << spanishReason
        << "explicaciones.txt: no text for aviso.cambiada, "
        << "cociente.pregunta";
    QTest::newRow("a UTF-16 file with both keys")
        << utf16WithMark(QStringLiteral("cociente.pregunta=How many {d} in {P}?\n"
                                        "cociente.grande={w} x {d} = {wd}: too many.\n"))
        << "How many 7 in 45?"
        << "7 x 7 = 49: too many."
        << "explicaciones.txt: no text for aviso.cambiada, "
        << "cociente.grande";
}

void TestNotes::textsFile()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, question);
    QFETCH(QString, reason);
    QFETCH(QString, warning);
    QFETCH(QString, given);

    MessageCapture capture;
    bool prepared = false;
    MainWindow window(ProgramFolder::WithAssets, [&](ProgramFolder &folder) {
        prepared = file.isEmpty() ? QFile::remove(folder.file("idioma/explicaciones.txt"))
                                  : folder.write("idioma/explicaciones.txt", file);
    });
    QVERIFY(prepared);
    const QList<QByteArray> lines = capture.take().split('\n');
    const auto aboutNotes = std::count_if(lines.begin(), lines.end(), [](const QByteArray &line) {
        return line.contains("explicaciones.txt");
    });
    QCOMPARE(aboutNotes, 1);
    if (!given.isEmpty())
        QVERIFY(!lines.join('\n').contains(given.toUtf8() + ','));
    QVERIFY2(std::any_of(lines.begin(), lines.end(),
                         [&](const QByteArray &line) { return line.contains(warning.toUtf8()); }),
             lines.join('\n').constData());

    window.start(QStringLiteral("452"), QStringLiteral("7"));
    write(window, 1, 10, 7);
    QCOMPARE(window.board()->overlayNote().text, question);
    write(window, 1, 10, 7);
    QCOMPARE(window.board()->overlayNote().text, reason);
}

QTEST_MAIN(TestNotes)
#include "tst_notes.moc"
