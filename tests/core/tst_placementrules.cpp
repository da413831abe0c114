// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/layout.h"
#include "core/placementrules.h"
#include "core/problemrules.h"
#include "tests/core/boardpicture.h"

#include <QRegularExpression>
#include <QTest>
#include <limits>
#include <random>

using namespace repartix;
using repartix::test::boardPicture;
using repartix::test::pictureMismatch;
using repartix::test::setExpectedDigits;

// Checks how JudgePlacement turns a press position into a board cell and judges the selected digit
// there, updating the exercise's filled and wrong marks, its counters and its recorded click.
// fixtureExercise builds a small board from a picture, pressCell selects a digit and presses the
// centre of a cell, and describe turns each outcome into words that the data rows compare against.
// The later tests lay out real divisions with LayOutDivision and write cells in the order a
// DivisionGuide gives. They check that the zero way stays Open until a cell that only one way
// takes is written, that optional digits are accepted without being counted, and that every method
// completes exactly at its last cell.
Q_DECLARE_METATYPE(repartix::DivisionMethod)
Q_DECLARE_METATYPE(repartix::ZeroWay)

namespace {

// Side of a cell in press units. Pressing at the centre, 300 + 600 × index, keeps every fixture
// press far from a cell border, so rounding never decides the cell.
constexpr int Cell = 600;

// 75 / 25 laid out: zeros are digits to place like any other.
constexpr const char *FixtureBoard = R"(
00........3
)";

// The picture places three digits to fill on row 1: 0 at columns 0 and 1, and 3 at column 10.
// pressSequences relies on that count of 3.
Exercise fixtureExercise()
{
    Exercise exercise;
    setExpectedDigits(exercise, FixtureBoard);
    return exercise;
}

// The digit is selected before the press because JudgePlacement reads it from the exercise. For
// example, row 1 column 10 presses at x = 10 × 600 + 300 = 6300 and y = 1 × 600 + 300 = 900.
PlacementOutcome pressCell(Exercise &exercise, int digit, int row, int column)
{
    exercise.SelectedDigit = static_cast<std::uint8_t>(digit);
    return JudgePlacement(column * Cell + Cell / 2.0, row * Cell + Cell / 2.0, Cell, Cell,
                          exercise);
}

// The name is picked by the verdict's integer value, so this array must follow PlacementVerdict's
// order. For example, RightDigit with NewlyFilled and Completed set gives "right filled
// completed".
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

// Any other name, the empty string included, gives Single. The subtractions and English rows pass
// "" for that reason.
ZeroWay wayNamed(const QString &name)
{
    if (name == QLatin1String("school"))
        return ZeroWay::School;
    return name == QLatin1String("design") ? ZeroWay::Design : ZeroWay::Single;
}

// 'F' filled, 'W' marked wrong, '*' both.
std::string cellStates(const Exercise &exercise)
{
    // The nested conditional is tested left to right, so a cell both filled and marked becomes '*'
    // before 'F' or 'W' is considered.
    return boardPicture([&](int row, int column) {
        const bool filled = exercise.CellFilled[row][column];
        const bool marked = exercise.MarkedWrong[row][column];
        return filled && marked ? '*' : filled ? 'F' : marked ? 'W' : '.';
    });
}

// Compares the digits, marks, counters, selected digit and click position. An off-board press that
// recorded a click or touched a counter therefore shows up as a difference.
bool sameExercise(const Exercise &a, const Exercise &b)
{
    return a.ExpectedDigit == b.ExpectedDigit && a.MarkedWrong == b.MarkedWrong
        && a.CellFilled == b.CellFilled && a.CellsToFill == b.CellsToFill
        && a.CellsFilled == b.CellsFilled && a.ErrorCount == b.ErrorCount
        && a.SelectedDigit == b.SelectedDigit && a.ClickX == b.ClickX && a.ClickY == b.ClickY;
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
    void eachWayAtAZeroCompletes_data();
    void eachWayAtAZeroCompletes();
    void mixingTheWaysIsCaught_data();
    void mixingTheWaysIsCaught();
    void optionalDigitsAreAcceptedNeverRequired_data();
    void optionalDigitsAreAcceptedNeverRequired();
    void followingTheWritingOrderCompletes_data();
    void followingTheWritingOrderCompletes();
};

// The rows expect the position to be rounded to an integer with halves going to the even
// neighbour, then divided by the cell size and truncated toward zero. For example, 598.5 becomes
// 598 and 598 / 600 gives column 0, while 599.5 becomes 600 and 600 / 600 gives column 1. The row
// with 12599 lands on index 20, the last cell of the tables.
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
    // With a cell width of 7, rounding 6.5 up to 7 would give column 1. Rounding to the even 6
    // keeps column 0.
    QTest::newRow("half goes to the even neighbour: 6.5 is 6, not 7")
        << 6.5 << 900.0 << 7 << 600 << 1 << 0;
    QTest::newRow("x -1 truncates toward zero, column 0") << -1.0 << 900.0 << 600 << 600 << 1 << 0;
    QTest::newRow("y 599, statement row") << 900.0 << 599.0 << 600 << 600 << 0 << 1;
    QTest::newRow("y 599.5 rounds to 600, row 1") << 900.0 << 599.5 << 600 << 600 << 1 << 1;
    QTest::newRow("y 600, row 1") << 900.0 << 600.0 << 600 << 600 << 1 << 1;
    // 1000 / 500 gives column 2 and 700 / 700 gives row 1, so each axis is divided by its own cell
    // size.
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
    // Starting from -1 proves that the press itself wrote the click position, since no real cell
    // edge is negative.
    exercise.ClickX = exercise.ClickY = -1;
    const PlacementOutcome outcome = JudgePlacement(x, y, cellWidth, cellHeight, exercise);

    QCOMPARE(outcome.Row, row);
    QCOMPARE(outcome.Column, column);
    // The recorded click is the cell's top-left corner, not the press position. For example, x
    // 599.5 in column 1 records ClickX 600.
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

    // With Cell = 600, -600 falls in index -1 and 12600 falls in index 21, one past the last
    // index, 20. The huge, NaN and infinite rows check that such positions are rejected rather
    // than turned into a cell.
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
    // A click and a selected digit are preset, so the comparison with before would catch a press
    // that overwrote them.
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

    // Row 0 is the statement row. Any digit pressed there, even the 0 and 3 that the board holds
    // on row 1, is ignored without an error.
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
    // The first right digit on a cell marked wrong is reported as corrected and fills the cell.
    // Pressing it again is still corrected but no longer filled, and the wrong mark stays, hence
    // '*'.
    QTest::newRow("wrong then right is corrected and counts once")
        << QStringList {"5@1,1", "0@1,1", "0@1,1"}
        << QStringList {"wrong", "corrected filled", "corrected"} << 1 << 1 << "\n.*\n";
    // A wrong digit on an already filled cell counts an error and marks the cell, but it does not
    // unfill it, so CellsFilled stays 1.
    QTest::newRow("wrong after right keeps the cell counted")
        << QStringList {"0@1,1", "5@1,1", "0@1,1"}
        << QStringList {"right filled", "wrong", "corrected"} << 1 << 1 << "\n.*\n";
    // Completion depends only on every cell to fill being filled. The 9 left as a wrong mark at
    // column 1 does not block it.
    QTest::newRow("completes with a wrong digit still showing")
        << QStringList {"0@1,0", "0@1,1", "9@1,1", "3@1,10"}
        << QStringList {"right filled", "right filled", "wrong", "right filled completed"} << 1 << 3
        << "\nF*........F\n";
    // Completed is reported once, on the press that fills the third cell. A later right press on a
    // filled cell is plain "right", and a wrong press elsewhere still counts an error.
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
        // Splitting on '@' or ',' turns "0@1,0" into digit 0, row 1 and column 0. Any other shape
        // fails the size check.
        const QStringList parts = press.split(QRegularExpression("[@,]"));
        QCOMPARE(parts.size(), 3);
        actualOutcomes << describe(
            pressCell(exercise, parts[0].toInt(), parts[1].toInt(), parts[2].toInt()));
    }

    QCOMPARE(actualOutcomes, outcomes);
    QCOMPARE(int {exercise.ErrorCount}, errorCount);
    QCOMPARE(int {exercise.CellsFilled}, cellsFilled);
    // The qualifier reaches the helper function, which the QFETCH local named cellStates would
    // otherwise hide.
    const std::string actualStates = ::cellStates(exercise);
    QVERIFY2(actualStates == cellStates.toStdString(),
             pictureMismatch(cellStates.toStdString(), actualStates).c_str());
    QCOMPARE(exercise.CellsToFill, 3); // judging never changes the layout's count
}

// ErrorCount goes from 32766 to 32767 on the first wrong press and stays at 32767 on the second.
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

// The cells come straight from ExpectedDigit, row by row from the bottom and column by column from
// the left, not in a guide's order. The 1st, 4th, 7th and 10th cells get a wrong digit first, so
// four wrong presses are expected.
void TstPlacementRules::wholeExerciseCompletesAtLastCell()
{
    Exercise exercise;
    LayOutDivision("9876", "7", exercise);
    QCOMPARE(exercise.CellsToFill, 11);

    // Every third cell first gets a wrong digit; the cells are filled from the bottom row up.
    int cellsDone = 0;
    int wrongPresses = 0;
    // Row 0 is skipped because presses on the statement row are ignored.
    for (int row = TableSize - 1; row >= 1; --row) {
        for (int column = 0; column < TableSize; ++column) {
            const int digit = exercise.ExpectedDigit[row][column];
            if (digit == NoDigit)
                continue;
            const bool wrongFirst = cellsDone % 3 == 0;
            if (wrongFirst) {
                // (digit + 1) % 10 always differs from digit. For example, an expected 9 is first
                // pressed as 0.
                const PlacementOutcome wrong = pressCell(exercise, (digit + 1) % 10, row, column);
                QCOMPARE(wrong.Verdict, PlacementVerdict::WrongDigit);
                ++wrongPresses;
            }
            const PlacementOutcome right = pressCell(exercise, digit, row, column);
            ++cellsDone;
            QCOMPARE(right.Verdict,
                     wrongFirst ? PlacementVerdict::CorrectedDigit : PlacementVerdict::RightDigit);
            QVERIFY(right.NewlyFilled);
            // Only the eleventh right press may report Completed. Every earlier one must not.
            QCOMPARE(right.Completed, cellsDone == exercise.CellsToFill);
        }
    }
    QCOMPARE(cellsDone, 11);
    QCOMPARE(int {exercise.CellsFilled}, 11);
    QCOMPARE(int {exercise.ErrorCount}, wrongPresses);
}

// cellsToFill is the number of cells in the way's writing order. For example, 4218 : 6 needs 7
// cells the school's way and 8 the design's way, because the design's way writes 01 again.
void TstPlacementRules::eachWayAtAZeroCompletes_data()
{
    QTest::addColumn<QString>("dividend");
    QTest::addColumn<QString>("divisor");
    QTest::addColumn<QString>("way");
    QTest::addColumn<bool>("backwards");
    QTest::addColumn<int>("cellsToFill");

    // Written in the way's order, or backwards from its last cell: the place of the first cell
    // only one way takes decides, not when it is written.
    // clang-format off
    QTest::newRow("4218 : 6 with 018 on one row") << "4218" << "6" << "school" << false << 7;
    QTest::newRow("4218 : 6 with 01 written again as 18") << "4218" << "6" << "design" << false << 8;
    QTest::newRow("4218 : 6 the school's way from its last digit up") << "4218" << "6" << "school" << true << 7;
    QTest::newRow("4218 : 6 the design's way from its last digit up") << "4218" << "6" << "design" << true << 8;
    QTest::newRow("9876 : 7 ending on 06, the remainder already written") << "9876" << "7" << "school" << false << 10;
    QTest::newRow("9876 : 7 ending on 06 written from the bottom up") << "9876" << "7" << "school" << true << 10;
    QTest::newRow("9876 : 7 with the 6 written again before the last 0") << "9876" << "7" << "design" << true << 11;
    QTest::newRow("60006 : 6 with three zeros brought down beside") << "60006" << "6" << "school" << false << 11;
    QTest::newRow("60006 : 6 with three rows written again") << "60006" << "6" << "design" << false << 14;
    QTest::newRow("10005 : 25 with two rows written again from the bottom up") << "10005" << "25" << "design" << true << 11;
    QTest::newRow("10005 : 25 with zeros at the end") << "10005" << "25" << "school" << false << 7;
    // clang-format on
}

// Writing the guide's cells with its digits must make every press right and newly filled, and only
// the last press completes. The exercise then holds the named way and that way's count of cells,
// even though it started Open.
void TstPlacementRules::eachWayAtAZeroCompletes()
{
    QFETCH(QString, dividend);
    QFETCH(QString, divisor);
    QFETCH(QString, way);
    QFETCH(bool, backwards);
    QFETCH(int, cellsToFill);

    Exercise exercise;
    LayOutDivision(dividend.toStdString(), divisor.toStdString(), exercise);
    QCOMPARE(exercise.Way, ZeroWay::Open);
    DivisionGuide guide(dividend.toStdString(), divisor.toStdString());
    // Following a way fixes which cells and digits the guide expects, and so the order and length
    // of writingOrder.
    guide.follow(wayNamed(way));
    std::vector<BoardCell> order = guide.writingOrder();
    // Reversing the order moves the cell that decides the way to a different press, which shows
    // that the decision does not depend on when that cell is written.
    if (backwards)
        std::reverse(order.begin(), order.end());
    QCOMPARE(static_cast<int>(order.size()), cellsToFill);

    int written = 0;
    for (const BoardCell cell : order) {
        const PlacementOutcome outcome
            = pressCell(exercise, guide.expected(cell.Row, cell.Column), cell.Row, cell.Column);
        ++written;
        QCOMPARE(describe(outcome),
                 written == cellsToFill ? "right filled completed" : "right filled");
    }
    QCOMPARE(exercise.Way, wayNamed(way));
    QCOMPARE(exercise.CellsToFill, cellsToFill);
    QCOMPARE(int {exercise.ErrorCount}, 0);
}

// Each row writes a cell that only one way takes and then a cell that only the other way takes.
// The first press must fix the way, and the second must then be judged wrong.
void TstPlacementRules::mixingTheWaysIsCaught_data()
{
    QTest::addColumn<int>("firstRow");
    QTest::addColumn<int>("firstColumn");
    QTest::addColumn<int>("firstDigit");
    QTest::addColumn<int>("thenRow");
    QTest::addColumn<int>("thenColumn");
    QTest::addColumn<int>("thenDigit");
    QTest::addColumn<QString>("way");

    // 4218 : 6 after 7, "01" and the quotient's 0.
    // clang-format off
    QTest::newRow("the 8 beside 01, then the 1 written again below") << 1 << 3 << 8 << 2 << 2 << 1 << "school";
    QTest::newRow("the 1 written again below, then the 8 beside 01") << 2 << 2 << 1 << 1 << 3 << 8 << "design";
    // Cell (2,3) expects 0 the school's way and 8 the design's way. Once the 0 is written, an 8 in
    // the same cell is wrong.
    QTest::newRow("the school's last 0, then the design's 8 in the same cell") << 2 << 3 << 0 << 2 << 3 << 8 << "school";
    // clang-format on
}

void TstPlacementRules::mixingTheWaysIsCaught()
{
    QFETCH(int, firstRow);
    QFETCH(int, firstColumn);
    QFETCH(int, firstDigit);
    QFETCH(int, thenRow);
    QFETCH(int, thenColumn);
    QFETCH(int, thenDigit);
    QFETCH(QString, way);

    Exercise exercise;
    LayOutDivision("4218", "6", exercise);
    // These four presses (the 7, the 0 and 1 of "01" and the quotient's 0) are right either way,
    // so they leave the way Open.
    for (const auto [row, column, digit] :
         {std::array {1, 10, 7}, std::array {1, 1, 0}, std::array {1, 2, 1}, std::array {1, 11, 0}})
        QCOMPARE(describe(pressCell(exercise, digit, row, column)), "right filled");
    QCOMPARE(exercise.Way, ZeroWay::Open);

    QCOMPARE(describe(pressCell(exercise, firstDigit, firstRow, firstColumn)), "right filled");
    QCOMPARE(exercise.Way, wayNamed(way));
    QCOMPARE(describe(pressCell(exercise, thenDigit, thenRow, thenColumn)), "wrong");
    QCOMPARE(exercise.Way, wayNamed(way));
    // Only the rejected press counts as an error. The press that fixed the way is right.
    QCOMPARE(int {exercise.ErrorCount}, 1);
}

// Of the 9 cells that 845 : 13 counts, the optional leading zeros are not included. Writing one of
// them is judged right, but it adds nothing to CellsFilled.
void TstPlacementRules::optionalDigitsAreAcceptedNeverRequired_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("digit");
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<int>("cellsFilled");

    // 845 : 13 with written subtractions: "06" may be "6", the final "00" must be "0".
    // clang-format off
    QTest::newRow("the leading zero of 06 is right and counts nothing") << 2 << 0 << 0 << "right" << 0;
    QTest::newRow("another digit there is wrong") << 2 << 0 << 6 << "wrong" << 0;
    QTest::newRow("the leading zero of the remainder 00 counts nothing") << 4 << 1 << 0 << "right" << 0;
    // Cell (4,2) is one of the 9 counted cells, so writing its 0 fills it and raises CellsFilled
    // to 1.
    QTest::newRow("the remainder's own 0 is required") << 4 << 2 << 0 << "right filled" << 1;
    // clang-format on
}

void TstPlacementRules::optionalDigitsAreAcceptedNeverRequired()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(int, digit);
    QFETCH(QString, verdict);
    QFETCH(int, cellsFilled);

    Exercise exercise;
    LayOutDivision("845", "13", exercise, DivisionMethod::Subtractions);
    QCOMPARE(exercise.CellsToFill, 9);
    QCOMPARE(describe(pressCell(exercise, digit, row, column)), verdict);
    QCOMPARE(int {exercise.CellsFilled}, cellsFilled);
    // Any verdict that is not wrong marks the cell filled, so an accepted optional zero is marked
    // even though it is not counted.
    QCOMPARE(exercise.CellFilled[row][column], verdict != QLatin1String("wrong"));
}

void TstPlacementRules::followingTheWritingOrderCompletes_data()
{
    QTest::addColumn<DivisionMethod>("method");
    QTest::addColumn<QString>("way");

    QTest::newRow("abbreviated, the school's way at a zero")
        << DivisionMethod::Abbreviated << "school";
    QTest::newRow("abbreviated, the design's way at a zero")
        << DivisionMethod::Abbreviated << "design";
    // The empty way maps to Single, since only the abbreviated layout offers two ways at a zero.
    QTest::newRow("written subtractions") << DivisionMethod::Subtractions << "";
    QTest::newRow("the English layout") << DivisionMethod::English << "";
}

// Over random problems of every size, writing the guide's cells in its order with its digits is
// right at every press and completes at the last one, on the rows the method says it needs.
void TstPlacementRules::followingTheWritingOrderCompletes()
{
    QFETCH(DivisionMethod, method);
    QFETCH(QString, way);

    // The fixed seed makes the 600 random problems the same on every run.
    std::mt19937 generator(2129);
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    const RandomDraw random = [&] { return uniform(generator); };
    const DigitStep noStep = [](int, int, int) {};
    int withZeros = 0;
    for (int trial = 0; trial < 600; ++trial) {
        std::string dividend;
        std::string divisor;
        // The trial number cycles the dividend through 1 to 7 digits and the divisor through 1 to
        // 4 digits. noStep discards the per-digit callbacks.
        NewProblem(dividend, divisor, 1 + trial % 7, static_cast<std::uint8_t>(1 + trial % 4),
                   method, random, noStep);
        // Problems that CheckProblem rejects for the method are skipped, so fewer than 600 may be
        // judged.
        if (!CheckProblem(dividend, divisor, method))
            continue;
        const std::string problem = dividend + " : " + divisor;
        Exercise exercise;
        LayOutDivision(dividend, divisor, exercise, method);
        DivisionGuide guide(dividend, divisor, method);
        guide.follow(wayNamed(way));
        // Counts the problems that offer both ways at a zero. The abbreviated check at the end
        // needs more than 100 of them, so that the zero choice is really exercised.
        withZeros += guide.hasTwoWays() ? 1 : 0;
        std::vector<BoardCell> order = guide.writingOrder();
        // The design's way is taken by a cell of its own: written first, it decides at once (a
        // last quotient 0 would otherwise end the division the school's way before it).
        if (wayNamed(way) == ZeroWay::Design && guide.hasTwoWays()) {
            const std::vector<BoardCell> schoolOrder
                = DivisionGuide(dividend, divisor).writingOrder();
            // Cells that are not in the school's order, and so belong only to the design's way,
            // move to the front. Their relative order, and that of the remaining cells, stays as
            // the guide gave it.
            std::stable_partition(order.begin(), order.end(), [&](BoardCell cell) {
                return std::find(schoolOrder.begin(), schoolOrder.end(), cell) == schoolOrder.end();
            });
        }
        // lowestRow tracks the largest row index written. It must lie inside rowsNeeded, and for
        // methods that write products it must be exactly the last of those rows.
        int lowestRow = 0;
        for (std::size_t i = 0; i < order.size(); ++i) {
            const BoardCell cell = order[i];
            lowestRow = std::max(lowestRow, cell.Row);
            const PlacementOutcome outcome
                = pressCell(exercise, guide.expected(cell.Row, cell.Column), cell.Row, cell.Column);
            QVERIFY2(outcome.Verdict == PlacementVerdict::RightDigit && outcome.NewlyFilled,
                     problem.c_str());
            QVERIFY2(outcome.Completed == (i + 1 == order.size()), problem.c_str());
        }
        QVERIFY2(lowestRow < guide.rowsNeeded(), problem.c_str());
        if (WritesProducts(method))
            QVERIFY2(lowestRow + 1 == guide.rowsNeeded(), problem.c_str());
    }
    if (method == DivisionMethod::Abbreviated)
        QVERIFY(withZeros > 100);
}

// Runs the test slots without creating any application object.
QTEST_APPLESS_MAIN(TstPlacementRules)
#include "tst_placementrules.moc"
