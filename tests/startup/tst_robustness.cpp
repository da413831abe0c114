// SPDX-License-Identifier: GPL-3.0-or-later
// Calm under bad input: broken asset trees, and a long run of divisions in one session.
#include "platform/sound/audiooutput.h"
#include "platform/sound/soundcues.h"
#include "results/window/form2.h"
#include "tests/support/mainwindow.h"
#include "tests/support/testfiles.h"

#include <QTimer>
#include <QtTest>
#include <memory>

using namespace repartix;
using namespace repartix::test;

class TestRobustness : public QObject
{
    Q_OBJECT

private slots:
    // No window may outlive its test.
    void cleanup() { QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty()); }
    void badAssetTree_data();
    void badAssetTree();
    void twoHundredDivisions();
};

namespace {

long residentKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

// Closes whatever modal dialog opens next, as a child pressing its button would.
void answerNextDialog()
{
    QTimer::singleShot(0, [] {
        if (QWidget *dialog = QApplication::activeModalWidget())
            QTest::keyClick(dialog, Qt::Key_Return);
    });
}

} // namespace

void TestRobustness::badAssetTree_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("content"); // a null array makes a folder of that name
    QTest::addColumn<int>("emptyPaletteDigit"); // -1: the whole palette shows
    QTest::addColumn<int>("emptyStatementColumn"); // of 9876 / 7; -1: every digit shows
    QTest::addColumn<int>("beeps"); // the system's sound in place of a cue

    // clang-format off
    QTest::newRow("digit picture of zero bytes") << "numerosgifs/3.gif" << QByteArray("") << 3 << -1 << 0;
    QTest::newRow("digit picture of random bytes") << "numerosgifsenunciado/9.gif" << randomBytes(5000) << -1 << 0 << 0;
    QTest::newRow("sound of random bytes: each right digit beeps") << "sonidos/pulsa.wav" << randomBytes(20000) << -1 << -1 << 11;
    QTest::newRow("tooltips of zero bytes") << "idioma/ayuda.txt" << QByteArray("") << -1 << -1 << 0;
    QTest::newRow("tooltips of binary garbage") << "idioma/ayuda.txt" << randomBytes(100000) << -1 << -1 << 0;
    QTest::newRow("result texts a folder") << "idioma/mensajebienmal.txt" << QByteArray() << -1 << -1 << 0;
    QTest::newRow("result texts of binary garbage") << "idioma/mensajebienmal.txt" << randomBytes(3000) << -1 << -1 << 0;
    QTest::newRow("board words of binary garbage") << "idioma/accesible.txt" << randomBytes(3000) << -1 << -1 << 0;
    QTest::newRow("saved divisions a file") << "guardadivisiones" << QByteArray("not a folder") << -1 << -1 << 0;
    // clang-format on
}

void TestRobustness::badAssetTree()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, content);
    QFETCH(int, emptyPaletteDigit);
    QFETCH(int, emptyStatementColumn);
    QFETCH(int, beeps);

    ProgramFolder folder;
    QFile::remove(folder.file(file));
    if (content.isNull())
        QVERIFY(QDir().mkpath(folder.file(file)));
    else
        QVERIFY(folder.write(file, content));

    // The real sounds and the real result dialog, so that broken files reach them.
    const TemporaryDataHome dataHome;
    int beepsHeard = 0;
    Program program(LanguageSet(folder.path()),
                    std::make_unique<SystemSoundCues>(
                        folder.file("sonidos"),
                        loadAudioOutput(QStringLiteral(REPARTIX_AUDIO_MODULE_DIR)),
                        [&beepsHeard] { ++beepsHeard; }));
    program.start();
    QTest::mouseClick(program.titleWindow(), Qt::LeftButton);
    Form1 &form = *program.mainWindow();
    int dialogs = 0;
    form.setResultPresenter([&](std::int16_t ErrorCount, std::function<void()> closed) {
        ++dialogs;
        answerNextDialog();
        OpenResultDialog(&form, LanguageSet(folder.path()), ErrorCount, std::move(closed));
    });
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    const auto control = [&](const QString &name) { return form.findChild<QWidget *>(name); };
    qobject_cast<QLineEdit *>(control("Text1"))->setText(QStringLiteral("9876"));
    qobject_cast<QLineEdit *>(control("Text2"))->setText(QStringLiteral("7"));
    QTest::mouseClick(control("Command2"), Qt::LeftButton);
    // From the bottom row up, so the remainder written again under the last quotient 0 takes the
    // way the board holds before the school's way is complete.
    const CellTable<std::uint8_t> laidOut = form.exercise().ExpectedDigit;
    for (int row = TableSize - 1; row >= 1; --row) {
        for (int column = 0; column < TableSize; ++column) {
            const int digit = laidOut[row][column];
            if (digit == NoDigit)
                continue;
            QTest::mouseClick(control(QStringLiteral("Image1_%1").arg(digit)), Qt::LeftButton);
            QTest::mouseClick(control("Picture1"), Qt::LeftButton, {},
                              MainWindow::cellCentre(row, column));
        }
    }
    QCOMPARE(dialogs, 1);
    // The window answers from the event loop, no longer from one of its own.
    QTRY_VERIFY(control("Command2")->isEnabled());
    QVERIFY(QApplication::activeModalWidget() == nullptr);

    // Only the broken picture is missing, and only the broken sound beeps.
    for (int digit = 0; digit < 10; ++digit) {
        const auto *image = form.findChild<ImageControl *>(QStringLiteral("Image1_%1").arg(digit));
        QCOMPARE(image->picture().isNull(), digit == emptyPaletteDigit);
    }
    const QImage board = form.findChild<PictureBox *>(QStringLiteral("Picture1"))->image();
    for (int column = 0; column < 4; ++column) {
        const QImage cell = board.copy(column * 40 + 4, 4, 32, 32);
        bool inked = false;
        for (int y = 0; y < cell.height() && !inked; ++y)
            for (int x = 0; x < cell.width() && !inked; ++x)
                inked = qGray(cell.pixel(x, y)) < 128;
        QVERIFY2(inked == (column != emptyStatementColumn), qPrintable(QString::number(column)));
    }
    QTRY_COMPARE(beepsHeard, beeps);
}

void TestRobustness::twoHundredDivisions()
{
    MainWindow window;
    // The digit counts of the start chosen with their button, round to where they began: a
    // faultless run's problems would otherwise grow, and with them each board and notebook page,
    // where this looks for memory kept by every division alike.
    for (int press = 0; press < 4; ++press)
        QTest::mouseClick(window.command1(1), Qt::LeftButton);
    QCOMPARE(window.exercise().DividendExtraDigits, 4);
    long afterTenth = 0;
    for (int division = 1; division <= 200; ++division) {
        QTest::mouseClick(window.command1(0), Qt::LeftButton); // a random problem
        QTest::mouseClick(window.command2(), Qt::LeftButton);
        window.solve();
        QCOMPARE(window.resultsShown.size(), std::size_t(division));
        // Measured with the writer caught up: boards waiting for a slow disk are not a leak.
        if (division == 10) {
            QVERIFY(window.waitUntilSaved(60000));
            afterTenth = residentKilobytes();
        }
    }
    QVERIFY(window.waitUntilSaved(60000));
    const long atEnd = residentKilobytes();

    QCOMPARE(window.form.savedDivisions().SavedCount(), 200);
    const QStringList saved = window.form.savedDivisions().browseList();
    QCOMPARE(saved.size(), 200);
    QCOMPARE(saved.first(), QStringLiteral("1.bmp"));
    QCOMPARE(saved.last(), QStringLiteral("200.bmp"));

    // Browsing back from the start lands on the last division finished.
    QTest::mouseClick(window.command1(4), Qt::LeftButton);
    QCOMPARE(window.form.savedDivisions().BrowseIndex(), 199);
    const QImage last(window.form.savedDivisions().folder() + QStringLiteral("/200.bmp"));
    QCOMPARE(window.board()->image(), last.convertToFormat(QImage::Format_RGB32));

    qInfo("resident memory: %ld kB after the tenth division, %ld kB after the 200th", afterTenth,
          atEnd);
#if defined(__SANITIZE_ADDRESS__)
    // AddressSanitizer holds freed memory back on purpose; its leak check covers this build.
    Q_UNUSED(atEnd);
#else
    QVERIFY2(atEnd - afterTenth < 4 * 1024,
             qPrintable(QStringLiteral("memory grows with every division: %1 KiB after the tenth, "
                                       "%2 KiB after the last")
                            .arg(afterTenth)
                            .arg(atEnd)));
#endif
}

QTEST_MAIN(TestRobustness)
#include "tst_robustness.moc"
