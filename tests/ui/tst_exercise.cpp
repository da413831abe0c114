// SPDX-License-Identifier: GPL-3.0-or-later
// Whole exercises through the real window: buttons, palette and presses on the board.
#include "platform/imagecontrol.h"
#include "platform/pictures.h"
#include "tests/support/mainwindow.h"

#include <QtTest>

using namespace repartix;
using namespace repartix::test;

class TestExercise : public QObject
{
    Q_OBJECT

private slots:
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
    void browsingShowsThisRunsPictures();
};

static bool sameImage(const QImage &a, const QImage &b)
{
    return a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32);
}

void TestExercise::solvedWithoutMistakes()
{
    MainWindow window;
    window.start(QStringLiteral("9876"), QStringLiteral("7"));
    QCOMPARE(window.sounds.takePlayed(), QStringList {QStringLiteral("empezar.wav")});
    QVERIFY(window.form.Picture1->isEnabled());
    QVERIFY(window.form.Image2->isVisible());
    QVERIFY(!window.form.Command2->isEnabled());
    QCOMPARE(window.form.exercise.CellsToFill, 11);

    window.solve();

    QStringList expected;
    for (int i = 0; i < 11; ++i)
        expected << QStringLiteral("num.wav") << QStringLiteral("pulsa.wav");
    expected << QStringLiteral("acierto.wav");
    QCOMPARE(window.sounds.played, expected);
    QCOMPARE(window.resultsShown, std::vector<std::int16_t> {0});
    QVERIFY(!window.commandsEnabledDuringResult);
    QVERIFY(window.form.Command2->isEnabled());
    QVERIFY(window.form.Text1->isEnabled());
    QVERIFY(!window.form.Image2->isVisible());
    QVERIFY(window.form.Picture1->isEnabled()); // presses are still judged after completion

    const QImage saved = LoadPicture(window.form.savedDivisions.folder() + "/1.bmp");
    QVERIFY(!saved.isNull());
    QVERIFY(sameImage(saved, window.form.Picture1->image()));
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
    QCOMPARE(window.form.exercise.ErrorCount, 2);
}

void TestExercise::verdictsPaintTheirStyle()
{
    MainWindow window;
    Form1 &form = window.form;
    window.start(QStringLiteral("9876"), QStringLiteral("7"));

    // The style pictures are told apart by their colour, so compare what each press leaves in
    // the cell with a cell painted directly in that style.
    const auto paintedWith = [&](const QImage &picture) {
        form.board().PaintBlankCell(8, 17);
        form.board().PaintDigit(picture, *form.Image2, 8, 17);
        return window.boardCell(8, 17);
    };

    window.pick(4);
    window.press(1, 11); // expects 4
    QCOMPARE(window.boardCell(1, 11), paintedWith(form.Image1[4]->picture()));

    window.pick(7);
    window.press(1, 10); // expects 1
    QCOMPARE(window.boardCell(1, 10), paintedWith(form.Image4[7]));

    window.pick(1);
    window.press(1, 10);
    QCOMPARE(window.boardCell(1, 10), paintedWith(form.Image6[1]));
    QVERIFY(window.boardCell(1, 10) != paintedWith(form.Image1[1]->picture()));

    // Row 0 is the problem itself: nothing is painted or played.
    const QImage statement = form.Picture1->image().copy(0, 0, 720, 40);
    window.sounds.played.clear();
    window.press(0, 2);
    QVERIFY(window.sounds.played.isEmpty());
    QCOMPARE(form.Picture1->image().copy(0, 0, 720, 40), statement);
}

void TestExercise::everyMouseButtonWrites()
{
    MainWindow window;
    window.start(QStringLiteral("9876"), QStringLiteral("7"));
    window.pick(4);
    window.press(1, 11, Qt::RightButton);
    window.pick(1);
    window.press(1, 12, Qt::MiddleButton);
    QCOMPARE(window.form.exercise.CellsFilled, 2);
}

void TestExercise::eightDigitQuotient()
{
    MainWindow window;
    window.start(QStringLiteral("99999999"), QStringLiteral("2"));
    QCOMPARE(window.form.exercise.ExpectedDigit[1][17], 9);
    window.solve();
    QCOMPARE(window.resultsShown, std::vector<std::int16_t> {0});
    QVERIFY(window.form.Command2->isEnabled());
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
    QTest::newRow("pasted letters") << "12a4" << "3";
    // clang-format on
}

void TestExercise::unacceptableProblemIsReplaced()
{
    QFETCH(QString, dividend);
    QFETCH(QString, divisor);
    MainWindow window;
    Form1 &form = window.form;
    window.start(dividend, divisor);

    const int a = form.Text1->text().toInt();
    const int b = form.Text2->text().toInt();
    QVERIFY2(a >= 1000 && a <= 9999, qPrintable(form.Text1->text()));
    QVERIFY2(b >= 2 && b <= 9, qPrintable(form.Text2->text()));

    // The board shows the new problem, drawn as the statement digits.
    MainWindow reference;
    reference.start(form.Text1->text(), form.Text2->text());
    QCOMPARE(form.Picture1->image().copy(0, 0, 720, 40),
             reference.form.Picture1->image().copy(0, 0, 720, 40));
}

void TestExercise::leadingZerosAreDropped()
{
    MainWindow window;
    window.start(QStringLiteral("0045"), QStringLiteral("02"));
    QCOMPARE(window.form.Text1->text(), QStringLiteral("45"));
    QCOMPARE(window.form.Text2->text(), QStringLiteral("2"));
    QCOMPARE(window.form.exercise.ExpectedDigit[1][10], 2); // 45 / 2 = 22
}

void TestExercise::commandsDoNothingDuringAnExercise()
{
    MainWindow window;
    Form1 &form = window.form;
    window.start(QStringLiteral("9876"), QStringLiteral("7"));
    window.sounds.played.clear();
    const QImage before = form.Picture1->image();

    for (QPushButton *button : form.Command1)
        QTest::mouseClick(button, Qt::LeftButton);
    QTest::mouseClick(form.Command2, Qt::LeftButton);
    QTest::keyClicks(form.Text1, QStringLiteral("5"));

    QVERIFY(window.sounds.played.isEmpty());
    QCOMPARE(form.Text1->text(), QStringLiteral("9876"));
    QCOMPARE(form.Picture1->image(), before);
}

void TestExercise::digitCountButtonsWrap()
{
    MainWindow window;
    Form1 &form = window.form;
    QList<int> dividendLengths;
    for (int i = 0; i < 4; ++i) {
        QTest::mouseClick(form.Command1[1], Qt::LeftButton);
        dividendLengths << form.Text1->text().size();
    }
    QCOMPARE(dividendLengths, (QList<int> {6, 7, 8, 5}));
    // Columns 5 to 8 of the longer number are blank and ruled again: each looks like an empty
    // cell of a fresh board.
    MainWindow fresh;
    for (int column = 5; column <= 8; ++column)
        QCOMPARE(window.boardCell(0, column), fresh.boardCell(0, column));

    QList<int> divisorLengths;
    for (int i = 0; i < 4; ++i) {
        QTest::mouseClick(form.Command1[2], Qt::LeftButton);
        divisorLengths << form.Text2->text().size();
    }
    QCOMPARE(divisorLengths, (QList<int> {2, 3, 4, 1}));
    for (int column = 11; column <= 15; ++column)
        QCOMPARE(window.boardCell(0, column), fresh.boardCell(0, column));
    QCOMPARE(window.sounds.played.count(QStringLiteral("boton.wav")), 8);
}

void TestExercise::pointerFollowsTheMouse()
{
    MainWindow window;
    Form1 &form = window.form;
    window.start(QStringLiteral("9876"), QStringLiteral("7"));
    form.Picture1_MouseMove(QPointF(1000, 2000));
    QCOMPARE(QPoint(form.Image2->Left(), form.Image2->Top()), QPoint(700, 2015));
    // Over the image itself the image keeps the same place relative to the pointer.
    form.Image2_MouseMove(QPointF(300, 0));
    QCOMPARE(QPoint(form.Image2->Left(), form.Image2->Top()), QPoint(700, 2030));
}

void TestExercise::browsingShowsThisRunsPictures()
{
    MainWindow window;
    Form1 &form = window.form;
    window.start(QStringLiteral("9"), QStringLiteral("2"));
    window.solve();
    const QImage first = form.Picture1->image();
    window.start(QStringLiteral("75"), QStringLiteral("25"));
    window.solve();
    const QImage second = form.Picture1->image();
    QVERIFY(first != second);

    // Pressing "next" from the start steps to position 1 of [1.bmp, 2.bmp], then wraps to 0.
    QTest::mouseClick(form.Command1[3], Qt::LeftButton);
    QVERIFY(sameImage(form.Picture1->image(), second));
    QTest::mouseClick(form.Command1[3], Qt::LeftButton);
    QVERIFY(sameImage(form.Picture1->image(), first));
    QTest::mouseClick(form.Command1[4], Qt::LeftButton);
    QVERIFY(sameImage(form.Picture1->image(), second));
    QCOMPARE(window.form.exercise.CellsToFill, 3); // browsing changes no table or counter
}

QTEST_MAIN(TestExercise)
#include "tst_exercise.moc"
