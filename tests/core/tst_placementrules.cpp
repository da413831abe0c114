// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/layout.h"
#include "core/placementrules.h"
#include "tests/core/boardpicture.h"

#include <QRegularExpression>
#include <QTest>
#include <limits>

using namespace repartix;
using repartix::test::boardPicture;
using repartix::test::pictureMismatch;
using repartix::test::setExpectedDigits;

namespace {

constexpr int Cell = 600;

// 75 / 25 laid out: zeros are digits to place like any other.
constexpr const char *FixtureBoard = R"(
00........3
)";

Exercise fixtureExercise()
{
    Exercise exercise;
    setExpectedDigits(exercise, FixtureBoard);
    return exercise;
}

PlacementOutcome pressCell(Exercise &exercise, int digit, int row, int column)
{
    exercise.SelectedDigit = static_cast<std::uint8_t>(digit);
    return JudgePlacement(column * Cell + Cell / 2.0, row * Cell + Cell / 2.0, Cell, Cell,
                          exercise);
}

QString describe(const PlacementOutcome &outcome)
{
    static const char *const names[] = {"ignored", "wrong", "right", "corrected"};
    QString text = names[static_cast<int>(outcome.Verdict)];
    if (outcome.NewlyFilled)
        text += " filled";
    if (outcome.Completed)
        text += " completed";
    return text;
}

// 'F' filled, 'W' marked wrong, '*' both.
std::string cellStates(const Exercise &exercise)
{
    return boardPicture([&](int row, int column) {
        const bool filled = exercise.CellFilled[row][column];
        const bool marked = exercise.MarkedWrong[row][column];
        return filled && marked ? '*' : filled ? 'F' : marked ? 'W' : '.';
    });
}

bool sameExercise(const Exercise &a, const Exercise &b)
{
    return a.ExpectedDigit == b.ExpectedDigit && a.MarkedWrong == b.MarkedWrong
        && a.CellFilled == b.CellFilled && a.CellX == b.CellX && a.CellY == b.CellY
        && a.CellsToFill == b.CellsToFill && a.CellsFilled == b.CellsFilled
        && a.ErrorCount == b.ErrorCount && a.SelectedDigit == b.SelectedDigit
        && a.ClickX == b.ClickX && a.ClickY == b.ClickY;
}

} // namespace

class TstPlacementRules : public QObject
{
    Q_OBJECT

private slots:
    void cellOfPosition_data();
    void cellOfPosition();
    void pressOutsideTablesChangesNothing_data();
    void pressOutsideTablesChangesNothing();
    void pressSequences_data();
    void pressSequences();
    void errorCountStopsAt32767();
    void wholeExerciseCompletesAtLastCell();
};

void TstPlacementRules::cellOfPosition_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<int>("cellWidth");
    QTest::addColumn<int>("cellHeight");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");

    QTest::newRow("x 598.5 rounds to 598, column 0") << 598.5 << 900.0 << 600 << 600 << 1 << 0;
    QTest::newRow("x 599, column 0") << 599.0 << 900.0 << 600 << 600 << 1 << 0;
    QTest::newRow("x 599.5 rounds to 600, column 1") << 599.5 << 900.0 << 600 << 600 << 1 << 1;
    QTest::newRow("x 600, column 1") << 600.0 << 900.0 << 600 << 600 << 1 << 1;
    QTest::newRow("half goes to the even neighbour: 6.5 is 6, not 7")
        << 6.5 << 900.0 << 7 << 600 << 1 << 0;
    QTest::newRow("x -1 truncates toward zero, column 0") << -1.0 << 900.0 << 600 << 600 << 1 << 0;
    QTest::newRow("y 599, statement row") << 900.0 << 599.0 << 600 << 600 << 0 << 1;
    QTest::newRow("y 599.5 rounds to 600, row 1") << 900.0 << 599.5 << 600 << 600 << 1 << 1;
    QTest::newRow("y 600, row 1") << 900.0 << 600.0 << 600 << 600 << 1 << 1;
    QTest::newRow("x by cell width, y by cell height") << 1000.0 << 700.0 << 500 << 700 << 1 << 2;
    QTest::newRow("last cell of the tables") << 12599.0 << 12599.0 << 600 << 600 << 20 << 20;
}

void TstPlacementRules::cellOfPosition()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(int, cellWidth);
    QFETCH(int, cellHeight);
    QFETCH(int, row);
    QFETCH(int, column);

    Exercise exercise;
    exercise.ClickX = exercise.ClickY = -1;
    const PlacementOutcome outcome = JudgePlacement(x, y, cellWidth, cellHeight, exercise);

    QCOMPARE(outcome.Row, row);
    QCOMPARE(outcome.Column, column);
    QCOMPARE(outcome.ClickX, column * cellWidth);
    QCOMPARE(outcome.ClickY, row * cellHeight);
    // Kept for every press, the statement row included.
    QCOMPARE(exercise.ClickX, outcome.ClickX);
    QCOMPARE(exercise.ClickY, outcome.ClickY);
    // Every cell of this board expects nothing, so only the statement row escapes a wrong verdict.
    QCOMPARE(outcome.Verdict, row == 0 ? PlacementVerdict::Ignored : PlacementVerdict::WrongDigit);
}

void TstPlacementRules::pressOutsideTablesChangesNothing_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");

    QTest::newRow("column -1") << -600.0 << 900.0;
    QTest::newRow("row -1") << 900.0 << -600.0;
    QTest::newRow("column 21") << 12600.0 << 900.0;
    QTest::newRow("row 21") << 900.0 << 12600.0;
    QTest::newRow("column 21 on the statement row") << 12600.0 << 0.0;
    QTest::newRow("x beyond 32 bits") << 1e12 << 900.0;
    QTest::newRow("x not a number") << std::numeric_limits<double>::quiet_NaN() << 900.0;
    QTest::newRow("y infinite") << 900.0 << std::numeric_limits<double>::infinity();
}

void TstPlacementRules::pressOutsideTablesChangesNothing()
{
    QFETCH(double, x);
    QFETCH(double, y);

    Exercise exercise = fixtureExercise();
    exercise.SelectedDigit = 5;
    exercise.ClickX = 1200;
    exercise.ClickY = 600;
    const Exercise before = exercise;

    const PlacementOutcome outcome = JudgePlacement(x, y, Cell, Cell, exercise);
    QCOMPARE(outcome.Verdict, PlacementVerdict::Ignored);
    QVERIFY(!outcome.NewlyFilled);
    QVERIFY(sameExercise(exercise, before));
}

void TstPlacementRules::pressSequences_data()
{
    // Each press is "digit@row,column", made at the centre of the cell, on the 75 / 25 board.
    QTest::addColumn<QStringList>("presses");
    QTest::addColumn<QStringList>("outcomes");
    QTest::addColumn<int>("errorCount");
    QTest::addColumn<int>("cellsFilled");
    QTest::addColumn<QString>("cellStates"); // 'F' filled, 'W' marked wrong, '*' both

    QTest::newRow("statement row ignored whatever the digit")
        << QStringList {"7@0,0", "0@0,1", "2@0,10", "3@0,5"}
        << QStringList {"ignored", "ignored", "ignored", "ignored"} << 0 << 0 << "";
    QTest::newRow("cell expecting no digit is wrong, even for 0")
        << QStringList {"0@2,2"} << QStringList {"wrong"} << 1 << 0 << "\n\n..W\n";
    QTest::newRow("zero is a digit like any other")
        << QStringList {"0@1,0"} << QStringList {"right filled"} << 0 << 1 << "\nF\n";
    QTest::newRow("same right digit twice counts once")
        << QStringList {"0@1,0", "0@1,0"} << QStringList {"right filled", "right"} << 0 << 1
        << "\nF\n";
    QTest::newRow("wrong then right is corrected and counts once")
        << QStringList {"5@1,1", "0@1,1", "0@1,1"}
        << QStringList {"wrong", "corrected filled", "corrected"} << 1 << 1 << "\n.*\n";
    QTest::newRow("wrong after right keeps the cell counted")
        << QStringList {"0@1,1", "5@1,1", "0@1,1"}
        << QStringList {"right filled", "wrong", "corrected"} << 1 << 1 << "\n.*\n";
    QTest::newRow("completes with a wrong digit still showing")
        << QStringList {"0@1,0", "0@1,1", "9@1,1", "3@1,10"}
        << QStringList {"right filled", "right filled", "wrong", "right filled completed"} << 1 << 3
        << "\nF*........F\n";
    QTest::newRow("presses after completion are judged but never complete again")
        << QStringList {"3@1,10", "0@1,0", "0@1,1", "0@1,1", "3@2,3"}
        << QStringList {"right filled", "right filled", "right filled completed", "right", "wrong"}
        << 1 << 3 << "\nFF........F\n...W\n";
}

void TstPlacementRules::pressSequences()
{
    QFETCH(QStringList, presses);
    QFETCH(QStringList, outcomes);
    QFETCH(int, errorCount);
    QFETCH(int, cellsFilled);
    QFETCH(QString, cellStates);

    Exercise exercise = fixtureExercise();
    QStringList actualOutcomes;
    for (const QString &press : presses) {
        const QStringList parts = press.split(QRegularExpression("[@,]"));
        QCOMPARE(parts.size(), 3);
        actualOutcomes << describe(
            pressCell(exercise, parts[0].toInt(), parts[1].toInt(), parts[2].toInt()));
    }

    QCOMPARE(actualOutcomes, outcomes);
    QCOMPARE(int {exercise.ErrorCount}, errorCount);
    QCOMPARE(int {exercise.CellsFilled}, cellsFilled);
    const std::string actualStates = ::cellStates(exercise);
    QVERIFY2(actualStates == cellStates.toStdString(),
             pictureMismatch(cellStates.toStdString(), actualStates).c_str());
    QCOMPARE(exercise.CellsToFill, 3); // judging never changes the layout's count
}

void TstPlacementRules::errorCountStopsAt32767()
{
    Exercise exercise = fixtureExercise();
    exercise.ErrorCount = 32766;

    QCOMPARE(pressCell(exercise, 5, 1, 0).Verdict, PlacementVerdict::WrongDigit);
    QCOMPARE(int {exercise.ErrorCount}, 32767);
    QCOMPARE(pressCell(exercise, 5, 1, 1).Verdict, PlacementVerdict::WrongDigit);
    QCOMPARE(int {exercise.ErrorCount}, 32767);
    QVERIFY(exercise.MarkedWrong[1][1]); // the mark still happens at the ceiling
}

void TstPlacementRules::wholeExerciseCompletesAtLastCell()
{
    Exercise exercise;
    LayOutDivision("9876", "7", exercise);
    QCOMPARE(exercise.CellsToFill, 11);

    // Every third cell first gets a wrong digit; the cells are filled from the bottom row up.
    int cellsDone = 0;
    int wrongPresses = 0;
    for (int row = TableSize - 1; row >= 1; --row) {
        for (int column = 0; column < TableSize; ++column) {
            const int digit = exercise.ExpectedDigit[row][column];
            if (digit == NoDigit)
                continue;
            const bool wrongFirst = cellsDone % 3 == 0;
            if (wrongFirst) {
                const PlacementOutcome wrong = pressCell(exercise, (digit + 1) % 10, row, column);
                QCOMPARE(wrong.Verdict, PlacementVerdict::WrongDigit);
                ++wrongPresses;
            }
            const PlacementOutcome right = pressCell(exercise, digit, row, column);
            ++cellsDone;
            QCOMPARE(right.Verdict,
                     wrongFirst ? PlacementVerdict::CorrectedDigit : PlacementVerdict::RightDigit);
            QVERIFY(right.NewlyFilled);
            QCOMPARE(right.Completed, cellsDone == exercise.CellsToFill);
        }
    }
    QCOMPARE(cellsDone, 11);
    QCOMPARE(int {exercise.CellsFilled}, 11);
    QCOMPARE(int {exercise.ErrorCount}, wrongPresses);
}

QTEST_APPLESS_MAIN(TstPlacementRules)
#include "tst_placementrules.moc"
