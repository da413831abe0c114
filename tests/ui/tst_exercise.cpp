// SPDX-License-Identifier: GPL-3.0-or-later
// Whole exercises through the real window: buttons, palette and presses on the board.
#include "platform/controls/imagecontrol.h"
#include "platform/storage/pictures.h"
#include "tests/support/mainwindow.h"

#include <QtTest>

using namespace repartix;
using namespace repartix::test;

class TestExercise : public QObject
{
    Q_OBJECT

private slots:
    // No window may outlive its test.
    void cleanup() { QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty()); }
    void solvedWithoutMistakes();
    void solvedWithTwoMistakes();
    void verdictsPaintTheirStyle();
    void everyMouseButtonWrites();
    void eightDigitQuotient();
    void unacceptableProblemIsReplaced_data();
    void unacceptableProblemIsReplaced();
    void leadingZerosAreDropped();
    void commandsDoNothingDuringAnExercise();
    void digitCountButtonsWrap();
    void pointerFollowsTheMouse();
    void errorCountStartsAfreshWithEveryExercise();
    void browsingShowsThisRunsPictures();
};

enum class Ink { None, Blue, Red, Green, Dark };

// The colour of what is drawn in a cell: the mean of its pixels that are not white.
static Ink inkOf(const QImage &cell)
{
    long r = 0, g = 0, b = 0, count = 0;
    for (int y = 0; y < cell.height(); ++y) {
        for (int x = 0; x < cell.width(); ++x) {
            const QColor c = cell.pixelColor(x, y);
            if (c.red() + c.green() + c.blue() > 3 * 230)
                continue;
            r += c.red();
            g += c.green();
            b += c.blue();
            ++count;
        }
    }
    if (count == 0)
        return Ink::None;
    r /= count;
    g /= count;
    b /= count;
    if (b > r + 40 && b > g + 20)
        return Ink::Blue;
    if (r > g + 40 && r > b + 40)
        return Ink::Red;
    if (g > r + 40 && g > b + 20)
        return Ink::Green;
    return Ink::Dark;
}

static bool sameImage(const QImage &a, const QImage &b)
{
    return a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32);
}

void TestExercise::solvedWithoutMistakes()
{
    MainWindow window;
    window.start(QStringLiteral("9876"), QStringLiteral("7"));
    QCOMPARE(window.sounds.takePlayed(), QStringList {QStringLiteral("empezar.wav")});
    QVERIFY(window.board()->isEnabled());
    QVERIFY(window.pointer()->isVisible());
    QVERIFY(!window.command2()->isEnabled());
    QCOMPARE(window.exercise().CellsToFill, 11);

    window.solve();

    // Written the school's way, the last 06 is the remainder: 10 digits.
    QStringList expected;
    for (int i = 0; i < 10; ++i)
        expected << QStringLiteral("num.wav") << QStringLiteral("pulsa.wav");
    expected << QStringLiteral("acierto.wav");
    QCOMPARE(window.sounds.played, expected);
    QCOMPARE(window.resultsShown, std::vector<std::int16_t> {0});
    QVERIFY(!window.commandsEnabledDuringResult);
    QVERIFY(window.command2()->isEnabled());
    QVERIFY(window.text1()->isEnabled());
    QVERIFY(!window.pointer()->isVisible());
    QVERIFY(window.board()->isEnabled()); // presses are still judged after completion

    QVERIFY(window.waitUntilSaved());
    const QImage saved = LoadPicture(window.form.savedDivisions().folder() + "/1.bmp");
    QVERIFY(!saved.isNull());
    QVERIFY(sameImage(saved, window.board()->image()));
    // The squared paper stays under every written digit: each cell keeps its top line and, past
    // the first column, its left line, black or the bracket's blue, in the saved picture.
    const auto ruled = [&saved](QPoint pixel) {
        const QRgb colour = saved.pixel(pixel) & 0xffffff;
        return colour == 0x000000 || colour == 0x0000c0;
    };
    for (int row = 1; row < TableSize; ++row) {
        for (int column = 0; column < TableSize; ++column) {
            if (window.exercise().ExpectedDigit[row][column] == NoDigit)
                continue;
            const QByteArray where = QByteArray::number(row) + ", " + QByteArray::number(column);
            for (int i = 0; i < 40; ++i) {
                QVERIFY2(ruled({column * 40 + i, row * 40}), where);
                if (column > 0)
                    QVERIFY2(ruled({column * 40, row * 40 + i}), where);
            }
        }
    }
}

void TestExercise::solvedWithTwoMistakes()
{
    MainWindow window;
    window.start(QStringLiteral("9876"), QStringLiteral("7"));
    window.sounds.played.clear();
    window.pick(5);
    window.press(1, 10); // expects 1
    window.press(5, 5); // expects nothing
    QCOMPARE(window.sounds.played, (QStringList {"num.wav", "fallo.wav", "fallo.wav"}));

    window.solve();
    QCOMPARE(window.resultsShown, std::vector<std::int16_t> {2});
    QCOMPARE(window.exercise().ErrorCount, 2);
}

void TestExercise::verdictsPaintTheirStyle()
{
    MainWindow window;
    window.start(QStringLiteral("9876"), QStringLiteral("7"));

    // The styles are told apart as a child tells them: by the colour of the ink.
    window.pick(4);
    window.press(1, 11); // expects 4
    QCOMPARE(inkOf(window.boardCell(1, 11)), Ink::Blue);

    window.pick(7);
    window.press(1, 10); // expects 1
    QCOMPARE(inkOf(window.boardCell(1, 10)), Ink::Red);

    window.pick(1);
    window.press(1, 10);
    QCOMPARE(inkOf(window.boardCell(1, 10)), Ink::Green);

    // A right digit after a wrong one elsewhere is still plain.
    window.pick(4);
    window.press(1, 11);
    QCOMPARE(inkOf(window.boardCell(1, 11)), Ink::Blue);

    // Row 0 is the problem itself: nothing is painted or played.
    const QImage statement = window.board()->image().copy(0, 0, 720, 40);
    window.sounds.played.clear();
    window.press(0, 2);
    QVERIFY(window.sounds.played.isEmpty());
    QCOMPARE(window.board()->image().copy(0, 0, 720, 40), statement);
}

void TestExercise::everyMouseButtonWrites()
{
    MainWindow window;
    window.start(QStringLiteral("9876"), QStringLiteral("7"));
    window.pick(4);
    window.press(1, 11, Qt::RightButton);
    window.pick(1);
    window.press(1, 12, Qt::MiddleButton);
    QCOMPARE(window.exercise().CellsFilled, 2);
}

void TestExercise::eightDigitQuotient()
{
    MainWindow window;
    window.start(QStringLiteral("99999999"), QStringLiteral("2"));
    QCOMPARE(window.exercise().ExpectedDigit[1][17], 9);
    window.solve();
    QCOMPARE(window.resultsShown, std::vector<std::int16_t> {0});
    QVERIFY(window.command2()->isEnabled());
}

void TestExercise::unacceptableProblemIsReplaced_data()
{
    QTest::addColumn<QString>("dividend");
    QTest::addColumn<QString>("divisor");
    // clang-format off
    QTest::newRow("empty boxes") << "" << "";
    QTest::newRow("divisor of one") << "50" << "1";
    QTest::newRow("equal numbers") << "7" << "7";
    QTest::newRow("divisor greater") << "5" << "9";
    QTest::newRow("zeros only") << "000" << "2";
    // clang-format on
}

void TestExercise::unacceptableProblemIsReplaced()
{
    QFETCH(QString, dividend);
    QFETCH(QString, divisor);
    MainWindow window;
    window.start(dividend, divisor);

    const int a = window.text1()->text().toInt();
    const int b = window.text2()->text().toInt();
    QVERIFY2(a >= 1000 && a <= 9999, qPrintable(window.text1()->text()));
    QVERIFY2(b >= 2 && b <= 9, qPrintable(window.text2()->text()));

    // The board shows the new problem, drawn as the statement digits.
    MainWindow reference;
    reference.start(window.text1()->text(), window.text2()->text());
    QCOMPARE(window.board()->image().copy(0, 0, 720, 40),
             reference.board()->image().copy(0, 0, 720, 40));
}

void TestExercise::leadingZerosAreDropped()
{
    MainWindow window;
    window.start(QStringLiteral("0045"), QStringLiteral("02"));
    QCOMPARE(window.text1()->text(), QStringLiteral("45"));
    QCOMPARE(window.text2()->text(), QStringLiteral("2"));
    QCOMPARE(window.exercise().ExpectedDigit[1][10], 2); // 45 / 2 = 22
}

void TestExercise::commandsDoNothingDuringAnExercise()
{
    MainWindow window;
    window.start(QStringLiteral("9876"), QStringLiteral("7"));
    window.sounds.played.clear();
    const QImage before = window.board()->image();

    // All but the new-division button, which is the way out (its own test).
    for (int index = 1; index < 5; ++index)
        QTest::mouseClick(window.command1(index), Qt::LeftButton);
    QTest::mouseClick(window.command2(), Qt::LeftButton);
    QTest::keyClicks(window.text1(), QStringLiteral("5"));

    QVERIFY(window.sounds.played.isEmpty());
    QCOMPARE(window.text1()->text(), QStringLiteral("9876"));
    QCOMPARE(window.board()->image(), before);
}

void TestExercise::digitCountButtonsWrap()
{
    MainWindow window;
    QList<int> dividendLengths;
    for (int i = 0; i < 4; ++i) {
        QTest::mouseClick(window.command1(1), Qt::LeftButton);
        dividendLengths << window.text1()->text().size();
    }
    QCOMPARE(dividendLengths, (QList<int> {6, 7, 8, 5}));
    // Columns 5 to 8 of the longer number are blank and ruled again: each looks like an empty
    // cell of a fresh board.
    MainWindow fresh;
    for (int column = 5; column <= 8; ++column)
        QCOMPARE(window.boardCell(0, column), fresh.boardCell(0, column));

    QList<int> divisorLengths;
    for (int i = 0; i < 4; ++i) {
        QTest::mouseClick(window.command1(2), Qt::LeftButton);
        divisorLengths << window.text2()->text().size();
    }
    QCOMPARE(divisorLengths, (QList<int> {2, 3, 4, 1}));
    for (int column = 11; column <= 15; ++column)
        QCOMPARE(window.boardCell(0, column), fresh.boardCell(0, column));
    QCOMPARE(window.sounds.played.count(QStringLiteral("boton.wav")), 8);
}

void TestExercise::pointerFollowsTheMouse()
{
    MainWindow window;
    window.start(QStringLiteral("9876"), QStringLiteral("7"));
    ImageControl *pointer = window.pointer();

    // The pointer at (1000, 2000) twips is (66, 133) pixels: the image hangs centred below it.
    QTest::mouseMove(window.board(), QPoint(66, 133));
    QTRY_COMPARE(QPoint(pointer->Left(), pointer->Top()), QPoint(990 - 300, 1995 + 15));

    // The pointer onto the image itself: the image keeps its place relative to the pointer.
    const QPoint onImage = pointer->geometry().topLeft() + QPoint(20, 4);
    QTest::mouseMove(window.board(), onImage);
    QTRY_COMPARE(QPoint(pointer->Left(), pointer->Top()),
                 QPoint(onImage.x() * 15 - 300, onImage.y() * 15 + 15));
}

void TestExercise::errorCountStartsAfreshWithEveryExercise()
{
    MainWindow window;
    window.start(QStringLiteral("84"), QStringLiteral("4"));
    window.pick(9);
    window.press(1, 10);
    window.press(1, 11);
    window.solve();
    window.start(QStringLiteral("84"), QStringLiteral("4"));
    window.solve();
    // The second division had no mistake of its own.
    QCOMPARE(window.resultsShown, (std::vector<std::int16_t> {2, 0}));
}

void TestExercise::browsingShowsThisRunsPictures()
{
    MainWindow window;
    window.start(QStringLiteral("9"), QStringLiteral("2"));
    window.solve();
    const QImage first = window.board()->image();
    window.start(QStringLiteral("75"), QStringLiteral("25"));
    window.solve();
    const QImage second = window.board()->image();
    QVERIFY(first != second);
    QVERIFY(window.waitUntilSaved());

    // Pressing "next" from the start steps to position 1 of [1.bmp, 2.bmp], then wraps to 0.
    QTest::mouseClick(window.command1(3), Qt::LeftButton);
    QVERIFY(sameImage(window.board()->image(), second));
    QTest::mouseClick(window.command1(3), Qt::LeftButton);
    QVERIFY(sameImage(window.board()->image(), first));
    QTest::mouseClick(window.command1(4), Qt::LeftButton);
    QVERIFY(sameImage(window.board()->image(), second));
    QCOMPARE(window.exercise().CellsToFill, 3); // browsing changes no table or counter
}

QTEST_MAIN(TestExercise)
#include "tst_exercise.moc"
