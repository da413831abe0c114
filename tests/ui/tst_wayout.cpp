// SPDX-License-Identifier: GPL-3.0-or-later
// A child never stuck and no digit lost: the two-press way out of a division, the keyboard kept
// off the board by presses elsewhere, a board that rests while it shows no division to play,
// and the note that says why a typed problem did not start.
#include "tests/support/mainwindow.h"
#include "tests/support/pdftools.h"

#include <QFile>
#include <QPointer>
#include <QTimer>
#include <QtTest>
#include <algorithm>

using namespace repartix;
using namespace repartix::test;

namespace {

const QString Question
    = u"¿Dejas esta división? Pulsa otra vez para dejarla; escribe una cifra para seguir"_qs;

QString noteOf(const MainWindow &window)
{
    return window.board()->overlayNote().text;
}

QByteArray recordOf(const MainWindow &window)
{
    QFile file(window.dataHome->recordFile());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Light grey print: ink that is neither white nor coloured, and lighter than the problem's black.
// The grid lines along the cell's left and top edges and the bracket are left out.
bool showsSolutionDigit(const QImage &cell)
{
    int grey = 0;
    for (int y = 1; y < cell.height(); ++y) {
        for (int x = 1; x < cell.width(); ++x) {
            const QColor c = cell.pixelColor(x, y);
            if (c == QColor(BracketBlue))
                continue;
            const int spread = std::max({c.red(), c.green(), c.blue()})
                - std::min({c.red(), c.green(), c.blue()});
            if (c.value() < 235 && c.value() > 90 && spread < 12)
                ++grey;
            else if (c.value() < 235)
                return false; // coloured or black ink: the child's, or the problem's
        }
    }
    return grey > 20;
}

// The child's wrong digit moved aside: its red ink, struck, in the cell's top left corner; the
// right digit in light grey print over the rest of the cell, with no other ink there.
bool showsCorrection(const QImage &cell)
{
    int red = 0;
    for (int y = 1; y < cell.height() * 2 / 5; ++y) {
        for (int x = 1; x < cell.width() * 2 / 5; ++x) {
            const QColor c = cell.pixelColor(x, y);
            red += c.red() > 150 && c.green() < 120 && c.blue() < 120 ? 1 : 0;
        }
    }
    const int left = cell.width() * 2 / 5 + 1;
    const int top = cell.height() * 2 / 5 + 1;
    return red > 3
        && showsSolutionDigit(
               cell.copy(left - 1, top - 1, cell.width() - left + 1, cell.height() - top + 1));
}

enum class Way { Button, Escape, Enter };

void pressWayOut(MainWindow &window, Way way)
{
    if (way == Way::Button)
        QTest::mouseClick(window.command1(0), Qt::LeftButton);
    else
        QTest::keyClick(window.board(), way == Way::Escape ? Qt::Key_Escape : Qt::Key_Return);
}

// Ten seconds go by, without the wait: every timer of the window that would run out by then
// runs out now.
void letTenSecondsPass(QWidget &window)
{
    QList<QPointer<QTimer>> hurried;
    for (QTimer *timer : window.findChildren<QTimer *>()) {
        if (timer->isActive() && timer->isSingleShot() && timer->remainingTime() <= 10000) {
            timer->start(0);
            hurried.append(timer);
        }
    }
    QTRY_VERIFY(std::none_of(hurried.begin(), hurried.end(), [](const QPointer<QTimer> &timer) {
        return timer && timer->isActive();
    }));
}

// Pixels of the keyboard cursor's orange frame on the board as the screen shows it.
int cursorFramePixels(const MainWindow &window)
{
    const QImage screen = window.board()->grab().toImage();
    int orange = 0;
    for (int y = 0; y < screen.height(); ++y)
        for (int x = 0; x < screen.width(); ++x)
            orange += screen.pixelColor(x, y) == QColor(255, 128, 0) ? 1 : 0;
    return orange;
}

} // namespace

Q_DECLARE_METATYPE(Way)

class TestWayOut : public QObject
{
    Q_OBJECT

private slots:
    // No window may outlive its test.
    void cleanup() { QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty()); }

    void onePressOnlyAsks_data();
    void onePressOnlyAsks();
    void questionWaitsForItsAnswer_data();
    void questionWaitsForItsAnswer();
    void secondPressLeavesTheDivision_data();
    void secondPressLeavesTheDivision();
    void writingOnCancelsTheQuestion();
    void closingDuringADivisionRecordsItLeft();
    void pressElsewhereTakesTheKeysFromTheBoard_data();
    void pressElsewhereTakesTheKeysFromTheBoard();
    void savedDivisionShownTakesNoPresses();
    void newProblemClearsTheWork();
    void cursorFrameOnlyWhileWriting();
    void refusedProblemIsExplained_data();
    void refusedProblemIsExplained();
};

void TestWayOut::onePressOnlyAsks_data()
{
    QTest::addColumn<Way>("way");
    QTest::newRow("the new-division button") << Way::Button;
    QTest::newRow("Escape on the board") << Way::Escape;
}

void TestWayOut::onePressOnlyAsks()
{
    QFETCH(Way, way);
    MainWindow window;
    QVERIFY(window.exposed);
    window.start(QStringLiteral("9876"), QStringLiteral("7"));
    window.pick(3);
    window.press(1, 10); // wrong: the quotient starts with 1
    const QImage before = window.board()->image();
    const QString explanation = noteOf(window); // the wrong digit's, which the question covers
    window.sounds.played.clear();

    pressWayOut(window, way);

    QCOMPARE(noteOf(window), Question);
    QVERIFY(window.form.inDivision());
    QCOMPARE(window.board()->image(), before);
    QCOMPARE(window.exercise().ErrorCount, 1);
    QVERIFY(window.board()->isEnabled());
    QVERIFY(!window.command2()->isEnabled());
    QVERIFY(!window.text1()->isEnabled());
    QVERIFY(recordOf(window).isEmpty());
    QVERIFY(window.resultsShown.empty());
    QVERIFY(explanation != Question);
    // The board takes the keys, so that a key answers the question.
    QTRY_VERIFY(window.board()->hasFocus());
}

void TestWayOut::questionWaitsForItsAnswer_data()
{
    QTest::addColumn<Way>("first");
    QTest::addColumn<Way>("second");
    QTest::newRow("the button, ten seconds, the button") << Way::Button << Way::Button;
    QTest::newRow("Escape, ten seconds, Escape") << Way::Escape << Way::Escape;
    QTest::newRow("the button, ten seconds, Enter") << Way::Button << Way::Enter;
}

void TestWayOut::questionWaitsForItsAnswer()
{
    QFETCH(Way, first);
    QFETCH(Way, second);
    MainWindow window;
    QVERIFY(window.exposed);
    window.start(QStringLiteral("9876"), QStringLiteral("7"));
    // Enter with no question asked leaves nothing.
    pressWayOut(window, Way::Enter);
    QVERIFY(window.form.inDivision());
    QVERIFY(noteOf(window).isEmpty());

    pressWayOut(window, first);
    // Longer than a screen reader takes to speak the question: it is still asked.
    letTenSecondsPass(window.form);
    QCOMPARE(noteOf(window), Question);
    QVERIFY(window.form.inDivision());

    pressWayOut(window, second);
    QVERIFY(!window.form.inDivision());
    QCOMPARE(noteOf(window), u"División dejada: así se termina"_qs);
    QVERIFY(window.command2()->isEnabled());
}

void TestWayOut::secondPressLeavesTheDivision_data()
{
    QTest::addColumn<Way>("first");
    QTest::addColumn<Way>("second");
    QTest::newRow("the button twice") << Way::Button << Way::Button;
    QTest::newRow("Escape twice") << Way::Escape << Way::Escape;
    QTest::newRow("the button, then Escape") << Way::Button << Way::Escape;
}

void TestWayOut::secondPressLeavesTheDivision()
{
    QFETCH(Way, first);
    QFETCH(Way, second);
    MainWindow window;
    QVERIFY(window.exposed);
    const QString folder = window.form.savedDivisions().folder();
    window.start(QStringLiteral("9876"), QStringLiteral("7"));
    window.pick(1);
    window.press(1, 10); // right
    window.pick(5);
    window.press(1, 11); // wrong: 4 belongs there
    const QImage written = window.boardCell(1, 10);
    const QImage writtenWrong = window.boardCell(1, 11);

    pressWayOut(window, first);
    pressWayOut(window, second);

    QVERIFY(!window.form.inDivision());
    QCOMPARE(noteOf(window), u"División dejada: así se termina"_qs);
    // Not finished: no result window, no picture among the finished ones.
    QVERIFY(window.resultsShown.empty());
    QVERIFY(!QFile::exists(folder + QStringLiteral("/1.bmp")));
    // What the child wrote right stays; the wrong digit moves aside for the right one, so that
    // the board, whose picture is the one saved, reads as the whole solution; every cell left
    // empty is light, in the school's way the method leads.
    QCOMPARE(window.boardCell(1, 10), written);
    QVERIFY(showsCorrection(window.boardCell(1, 11)));
    QVERIFY(!showsCorrection(writtenWrong));
    for (const BoardCell cell : window.form.divisionGuide().writingOrder()) {
        if (cell.Row == 1 && (cell.Column == 10 || cell.Column == 11))
            continue;
        QVERIFY2(showsSolutionDigit(window.boardCell(cell.Row, cell.Column)),
                 QByteArray::number(cell.Row) + ", " + QByteArray::number(cell.Column));
    }
    // The buttons back as after a finished division; the board is read from the keyboard but
    // takes no more presses.
    QVERIFY(window.command2()->isEnabled());
    QVERIFY(window.command1(3)->isEnabled());
    QVERIFY(window.text1()->isEnabled());
    QVERIFY(window.board()->isEnabled());
    QVERIFY(!window.pointer()->isVisible());
    const QImage left = window.board()->image();
    window.pick(2);
    window.press(2, 1);
    window.press(1, 12);
    QCOMPARE(window.board()->image(), left);
    QCOMPARE(window.exercise().ErrorCount, 1);

    // The line goes the way a finished one does, and says the division was left, without a
    // picture's name.
    QVERIFY(window.waitUntilSaved());
    const QByteArray record = recordOf(window);
    QVERIFY2(record.contains(",9876,7,1410,6,11,1,0,,") && record.contains(",dejada,0,abreviado,"),
             record.constData());
    const QString notebook = folder + QStringLiteral("/cuaderno.pdf");
    QTRY_VERIFY_WITH_TIMEOUT(pdfText(notebook).contains(QStringLiteral("Dejada a las")), 60000);
    const QString text = pdfText(notebook);
    QVERIFY2(text.contains(QStringLiteral("Divisiones terminadas: 0")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("Dejadas sin terminar: 1")), qPrintable(text));
}

void TestWayOut::writingOnCancelsTheQuestion()
{
    MainWindow window;
    QVERIFY(window.exposed);
    window.start(QStringLiteral("9876"), QStringLiteral("7"));
    QTest::mouseClick(window.command1(0), Qt::LeftButton);
    QCOMPARE(noteOf(window), Question);
    window.pick(1);
    window.press(1, 10);
    QVERIFY(noteOf(window).isEmpty());
    // A press of the button after writing on asks again rather than leaving.
    QTest::mouseClick(window.command1(0), Qt::LeftButton);
    QVERIFY(window.form.inDivision());
    QCOMPARE(noteOf(window), Question);
}

void TestWayOut::closingDuringADivisionRecordsItLeft()
{
    MainWindow window;
    QVERIFY(window.exposed);
    window.start(QStringLiteral("9876"), QStringLiteral("7"));
    window.solve();
    window.start(QStringLiteral("845"), QStringLiteral("5"));
    window.pick(7);
    window.press(1, 10);
    const QString folder = window.form.savedDivisions().folder();
    QVERIFY(window.form.close());
    QVERIFY(window.waitUntilSaved());

    const QList<QByteArray> lines = recordOf(window).split('\n');
    QCOMPARE(lines.size(), 4); // header, two lines, and after the last line end nothing
    QVERIFY2(lines.at(1).contains(",1.bmp,") && lines.at(1).contains(",terminada,0,abreviado,"),
             lines.at(1).constData());
    QVERIFY2(lines.at(2).contains(",845,5,169,0,8,1,")
                 && lines.at(2).contains(",dejada,0,abreviado,"),
             lines.at(2).constData());
    QCOMPARE(lines.at(2).split(',').at(8), QByteArray()); // no picture
    // What was saved before stays.
    QVERIFY(QFile::exists(folder + QStringLiteral("/1.bmp")));
}

void TestWayOut::pressElsewhereTakesTheKeysFromTheBoard_data()
{
    QTest::addColumn<QString>("pressed"); // object name
    QTest::newRow("the disabled dividend box") << "Text1";
    QTest::newRow("the disabled start button") << "Command2";
    QTest::newRow("a digit of the palette") << "Image1_4";
}

void TestWayOut::pressElsewhereTakesTheKeysFromTheBoard()
{
    QFETCH(QString, pressed);
    MainWindow window;
    QVERIFY(window.exposed);
    window.start(QStringLiteral("9876"), QStringLiteral("7"));
    QTRY_VERIFY(window.board()->hasFocus());
    const QImage before = window.board()->image();

    auto *elsewhere = window.form.findChild<QWidget *>(pressed);
    QVERIFY(elsewhere);
    QTest::mouseClick(elsewhere, Qt::LeftButton);
    QVERIFY(!window.board()->hasFocus());
    // Typed as a child types a new problem, through the window as the keyboard does.
    for (const Qt::Key key : {Qt::Key_1, Qt::Key_2, Qt::Key_3})
        QTest::keyClick(window.form.windowHandle(), key);

    QCOMPARE(window.board()->image(), before);
    QCOMPARE(window.exercise().ErrorCount, 0);
    QCOMPARE(window.exercise().CellsFilled, 0);
    QCOMPARE(window.text1()->text(), QStringLiteral("9876"));

    // A press on the board gives it back, and the keys write again: the cursor stands on the
    // cell pressed, one step right is the quotient's 4.
    window.pick(1);
    window.press(1, 10);
    QVERIFY(window.board()->hasFocus());
    QTest::keyClick(window.form.windowHandle(), Qt::Key_Right);
    QTest::keyClick(window.form.windowHandle(), Qt::Key_4);
    QCOMPARE(window.exercise().CellsFilled, 2);
}

void TestWayOut::savedDivisionShownTakesNoPresses()
{
    MainWindow window;
    QVERIFY(window.exposed);
    window.start(QStringLiteral("48"), QStringLiteral("12"));
    window.solve();
    QTest::mouseClick(window.command1(3), Qt::LeftButton);
    const QImage shown = window.board()->image();
    const auto errors = window.exercise().ErrorCount;
    window.sounds.played.clear();

    window.pick(9);
    window.press(1, 10);
    window.press(2, 3);

    QCOMPARE(window.board()->image(), shown);
    QCOMPARE(window.exercise().ErrorCount, errors);
    QCOMPARE(window.sounds.played, QStringList(1, QStringLiteral("num.wav")));
}

void TestWayOut::newProblemClearsTheWork()
{
    MainWindow window;
    QVERIFY(window.exposed);
    window.start(QStringLiteral("9876"), QStringLiteral("7"));
    window.solve();
    QTest::mouseClick(window.command1(0), Qt::LeftButton);

    // Every cell under the statement row white inside its lines (the bracket aside); the board
    // waits for the start button.
    const QImage board = window.board()->image();
    for (int row = 1; row < 9; ++row) {
        for (int column = 0; column < 18; ++column) {
            for (int y = 1; y < 40; ++y) {
                for (int x = 1; x < 40; ++x) {
                    const QColor c = board.pixelColor(column * 40 + x, row * 40 + y);
                    QVERIFY2(c == Qt::white || c == QColor(BracketBlue),
                             QByteArray::number(row) + ", " + QByteArray::number(column));
                }
            }
        }
    }
    QVERIFY(!window.board()->isEnabled());
}

void TestWayOut::cursorFrameOnlyWhileWriting()
{
    MainWindow window;
    QVERIFY(window.exposed);
    window.start(QStringLiteral("48"), QStringLiteral("12"));
    QTRY_VERIFY(window.board()->hasFocus());
    QCOMPARE(cursorFramePixels(window), 0); // no key yet
    QTest::keyClick(window.board(), Qt::Key_Right);
    QTest::keyClick(window.board(), Qt::Key_Left);
    QVERIFY(cursorFramePixels(window) > 0);

    // The keyboard taken elsewhere: keys write nothing, and no frame says they would.
    QTest::mouseClick(window.text1(), Qt::LeftButton);
    QVERIFY(!window.board()->hasFocus());
    QCOMPARE(cursorFramePixels(window), 0);
    window.press(1, 11); // a press on the board gives it back, the frame with it
    QVERIFY(cursorFramePixels(window) > 0);

    // Finished: the board rests under the result.
    window.solve();
    QVERIFY(!window.form.inDivision());
    QCOMPARE(cursorFramePixels(window), 0);

    // A saved division browsed, then a fresh problem drawn before the start button.
    QVERIFY(window.waitUntilSaved());
    QTest::mouseClick(window.command1(4), Qt::LeftButton);
    QCOMPARE(cursorFramePixels(window), 0);
    QTest::mouseClick(window.command1(0), Qt::LeftButton);
    QCOMPARE(cursorFramePixels(window), 0);

    // Started, the board has the keyboard and the frame is back where the cursor starts.
    QTest::mouseClick(window.command2(), Qt::LeftButton);
    QTRY_VERIFY(window.board()->hasFocus());
    QVERIFY(cursorFramePixels(window) > 0);
}

void TestWayOut::refusedProblemIsExplained_data()
{
    QTest::addColumn<QString>("dividend");
    QTest::addColumn<QString>("divisor");
    QTest::addColumn<QString>("why");
    QTest::newRow("a divisor greater than the dividend")
        << "7"
        << "9"
        << "El divisor tiene que ser menor que el dividendo";
    QTest::newRow("a divisor of 1") << "845"
                                    << "1"
                                    << "El divisor tiene que ser 2 o más";
    QTest::newRow("an empty dividend box") << ""
                                           << "5"
                                           << "El dividendo tiene que ser 2 o más";
}

void TestWayOut::refusedProblemIsExplained()
{
    QFETCH(QString, dividend);
    QFETCH(QString, divisor);
    QFETCH(QString, why);
    MainWindow window;
    QVERIFY(window.exposed);
    window.start(dividend, divisor);
    // The problem that starts instead is the one in the boxes and on the board.
    QCOMPARE(noteOf(window),
             QStringLiteral("%1; empieza %2 : %3")
                 .arg(why, window.text1()->text(), window.text2()->text()));
    QVERIFY(window.text1()->text() != dividend);

    // Left, and an acceptable problem started: no note.
    QTest::mouseClick(window.command1(0), Qt::LeftButton);
    QTest::mouseClick(window.command1(0), Qt::LeftButton);
    window.start(QStringLiteral("9876"), QStringLiteral("7"));
    QVERIFY(noteOf(window).isEmpty());
}

QTEST_MAIN(TestWayOut)
#include "tst_wayout.moc"
