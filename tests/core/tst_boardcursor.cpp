// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/boardcursor.h"

#include <QTest>

using namespace repartix;

// Both enums are registered so they can be QTest data columns and be read back with QFETCH.
Q_DECLARE_METATYPE(repartix::CursorStep)
Q_DECLARE_METATYPE(repartix::PlacementVerdict)

class TstBoardCursor : public QObject
{
    Q_OBJECT

private slots:
    void startsOnTheFirstQuotientDigit();
    void moves_data();
    void moves();
    void movesOnATallerBoard();
    void marksFollowTheLastPlacement();
    void describe_data();
    void describe();
    void rowEdges_data();
    void rowEdges();
    void whatIsLeftInTheCell_data();
    void whatIsLeftInTheCell();
    void stepWords();
};

namespace {

// Spanish words for every phrase the cursor helpers build; the expected strings below are made
// from them, and {n} is where StepWords puts a count once the three ordinals run out.
const CellWords Words {"fila",
                       "columna",
                       "vacía",
                       "correcta",
                       "equivocada",
                       "corregida",
                       "cociente",
                       "resto",
                       "cifra bajada",
                       "producto",
                       "resta",
                       "falta",
                       "solución",
                       "{n} cifra del cociente",
                       {"primera", "segunda", "tercera"},
                       "por escribir",
                       "por corregir"};

} // namespace

void TstBoardCursor::startsOnTheFirstQuotientDigit()
{
    // A default-constructed cursor sits on row 1, column 10, where the quotient of the abbreviated
    // 9876 : 7 below begins.
    const BoardCursor cursor;
    QCOMPARE(cursor.Row, 1);
    QCOMPARE(cursor.Column, 10);
}

// With no row limit given, the cursor keeps to rows 0 to 8 and columns 0 to 17; a step against an
// edge leaves it where it was rather than wrapping.
void TstBoardCursor::moves_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<CursorStep>("step");
    QTest::addColumn<int>("newRow");
    QTest::addColumn<int>("newColumn");

    // clang-format off
    QTest::newRow("up from row 2 goes to row 1") << 2 << 10 << CursorStep::Up << 1 << 10;
    QTest::newRow("up from row 1 reaches the statement row") << 1 << 10 << CursorStep::Up << 0 << 10;
    QTest::newRow("up from the statement row stays there") << 0 << 3 << CursorStep::Up << 0 << 3;
    QTest::newRow("down from row 7 goes to row 8") << 7 << 4 << CursorStep::Down << 8 << 4;
    QTest::newRow("down from row 8 stays at the bottom edge") << 8 << 4 << CursorStep::Down << 8 << 4;
    QTest::newRow("left from column 1 goes to column 0") << 3 << 1 << CursorStep::Left << 3 << 0;
    QTest::newRow("left from column 0 stays at the left edge") << 3 << 0 << CursorStep::Left << 3 << 0;
    QTest::newRow("right from column 16 goes to column 17") << 5 << 16 << CursorStep::Right << 5 << 17;
    QTest::newRow("right from column 17 stays at the right edge") << 5 << 17 << CursorStep::Right << 5 << 17;
    QTest::newRow("right in the middle changes only the column") << 4 << 9 << CursorStep::Right << 4 << 10;
    // clang-format on
}

void TstBoardCursor::movesOnATallerBoard()
{
    // A division with written subtractions may take 13 rows: the cursor goes down to row 12.
    QCOMPARE(MoveCursor(BoardCursor {8, 4}, CursorStep::Down, 12).Row, 9);
    // With 12 as the last row, the step from 11 reaches 12 and a further step stays there;
    // isCursorCell takes the same limit, and without one row 9 is already outside.
    QCOMPARE(MoveCursor(BoardCursor {11, 4}, CursorStep::Down, 12).Row, 12);
    QCOMPARE(MoveCursor(BoardCursor {12, 4}, CursorStep::Down, 12).Row, 12);
    QVERIFY(isCursorCell(12, 0, 12));
    QVERIFY(!isCursorCell(13, 0, 12));
    QVERIFY(!isCursorCell(9, 0));
}

void TstBoardCursor::moves()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(CursorStep, step);
    QFETCH(int, newRow);
    QFETCH(int, newColumn);

    // MoveCursor gets no row limit here, so the default bottom row applies.
    const BoardCursor moved = MoveCursor(BoardCursor {row, column}, step);
    QCOMPARE(moved.Row, newRow);
    QCOMPARE(moved.Column, newColumn);
    // Whatever the step, the result must still be a cell the cursor may stand on.
    QVERIFY(isCursorCell(moved.Row, moved.Column));
}

void TstBoardCursor::marksFollowTheLastPlacement()
{
    // The last check below expects cell (0, 0) to still read NoDigit from this start.
    CellMarks marks {};
    PlacementOutcome outcome;
    outcome.Row = 2;
    outcome.Column = 3;

    outcome.Verdict = PlacementVerdict::WrongDigit;
    // RecordPlacement writes both digit and verdict at the outcome's cell, so each later placement
    // replaces the earlier mark.
    RecordPlacement(marks, outcome, 5);
    QCOMPARE(marks[2][3].Digit, 5);
    QCOMPARE(marks[2][3].Verdict, PlacementVerdict::WrongDigit);

    outcome.Verdict = PlacementVerdict::CorrectedDigit;
    RecordPlacement(marks, outcome, 4);
    QCOMPARE(marks[2][3].Digit, 4);
    QCOMPARE(marks[2][3].Verdict, PlacementVerdict::CorrectedDigit);

    // A press on the statement row writes nothing, so the cell's mark stays.
    outcome.Verdict = PlacementVerdict::Ignored;
    RecordPlacement(marks, outcome, 9);
    QCOMPARE(marks[2][3].Digit, 4);

    // Resets the outcome before setting a row no table holds, so only the row is out of range.
    outcome = {};
    outcome.Verdict = PlacementVerdict::WrongDigit;
    outcome.Row = 21;
    RecordPlacement(marks, outcome, 1); // outside the tables: nothing to record, nothing touched
    QCOMPARE(marks[0][0].Digit, NoDigit);
}

// CellPlace counts rows and columns from one, so row 1, column 10 reads fila 2, columna 11;
// CellName puts the digit before its verdict word and names an empty cell vacía, or falta when
// missing is set.
void TstBoardCursor::describe_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("digit");
    QTest::addColumn<PlacementVerdict>("verdict");
    QTest::addColumn<bool>("missing"); // counted by the note on missing digits
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("place");

    // clang-format off
    QTest::newRow("an empty cell, counted from one")
        << 1 << 10 << int(NoDigit) << PlacementVerdict::Ignored << false << "vacía" << "fila 2, columna 11";
    QTest::newRow("an empty cell the note counts says it is missing")
        << 2 << 0 << int(NoDigit) << PlacementVerdict::Ignored << true << "falta" << "fila 3, columna 1";
    QTest::newRow("a right digit") << 1 << 10 << 3 << PlacementVerdict::RightDigit << false << "3 correcta" << "fila 2, columna 11";
    QTest::newRow("a wrong digit") << 4 << 0 << 5 << PlacementVerdict::WrongDigit << false << "5 equivocada" << "fila 5, columna 1";
    QTest::newRow("a corrected digit") << 8 << 17 << 4 << PlacementVerdict::CorrectedDigit << false << "4 corregida" << "fila 9, columna 18";
    // Digit 0 is not NoDigit, so it is named like any other digit.
    QTest::newRow("a zero is a digit like any other") << 2 << 1 << 0 << PlacementVerdict::RightDigit << false << "0 correcta" << "fila 3, columna 2";
    // clang-format on
}

void TstBoardCursor::describe()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(int, digit);
    QFETCH(PlacementVerdict, verdict);
    QFETCH(bool, missing);
    QFETCH(QString, name);
    QFETCH(QString, place);

    // The digit is narrowed to the mark's byte type; NoDigit arrives here as an int from the data
    // table.
    const CellMark mark {static_cast<std::uint8_t>(digit), verdict};
    QCOMPARE(QString::fromStdString(CellName(mark, Words, missing)), name);
    QCOMPARE(QString::fromStdString(CellPlace(row, column, Words)), place);
}

// Each case gives the cursor's cell, the key pressed, the column expected and which division lays
// out the board; the row itself never changes.
void TstBoardCursor::rowEdges_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("last"); // End, else Home
    QTest::addColumn<int>("newColumn");
    QTest::addColumn<bool>("english"); // 845 : 13 in the English layout, else 9876 : 7 abbreviated

    // 9876 : 7 = 1410 remainder 6, abbreviated: row 1 holds the first remainder and the digit
    // brought down under the dividend, and the quotient from column 10. 845 : 13 in English: the
    // quotient 65 on row 0 in columns 3 and 4, the statement 1 3 8 4 5 on row 1 from column 0.
    // clang-format off
    QTest::newRow("Home on the quotient row goes to the first remainder digit") << 1 << 12 << false << 0 << false;
    QTest::newRow("End on the quotient row goes to the last quotient digit") << 1 << 0 << true << 13 << false;
    QTest::newRow("Home on the statement row goes to the dividend's first digit") << 0 << 12 << false << 0 << false;
    QTest::newRow("End on the statement row goes to the divisor's last digit") << 0 << 2 << true << 10 << false;
    QTest::newRow("End on a lower row goes to its digit brought down") << 2 << 0 << true << 2 << false;
    // Row 8 holds nothing of this division, so RowEdge leaves the cursor at column 5.
    QTest::newRow("a row the division does not reach keeps the cursor") << 8 << 5 << true << 5 << false;
    QTest::newRow("English: Home on the quotient row goes to its first digit") << 0 << 10 << false << 3 << true;
    QTest::newRow("English: Home on the statement row goes to the divisor's first digit") << 1 << 4 << false << 0 << true;
    QTest::newRow("English: End on the statement row goes to the dividend's last digit") << 1 << 0 << true << 4 << true;
    // clang-format on
}

void TstBoardCursor::rowEdges()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(bool, last);
    QFETCH(int, newColumn);

    QFETCH(bool, english);

    // The English case passes DivisionMethod::English; the other relies on the constructor's
    // default method, which the cases call abbreviated.
    const DivisionGuide guide = english ? DivisionGuide("845", "13", DivisionMethod::English)
                                        : DivisionGuide("9876", "7");
    // The last two arguments match the digit counts of each guide's dividend and divisor: 3 and 2
    // for 845 and 13, 4 and 1 for 9876 and 7.
    const BoardCursor moved
        = RowEdge(guide, BoardCursor {row, column}, last, english ? 3 : 4, english ? 2 : 1);
    // RowEdge moves only along the row.
    QCOMPARE(moved.Row, row);
    QCOMPARE(moved.Column, newColumn);
}

// CellLeftWords gives por escribir for an empty cell that takes a digit, por corregir for a wrong
// one, and nothing for a right digit or for a cell with no job.
void TstBoardCursor::whatIsLeftInTheCell_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<PlacementVerdict>("verdict");
    QTest::addColumn<QString>("left");

    // 9876 : 7: (1, 10) the first quotient digit, (1, 0) the first remainder, (3, 10) no job.
    // clang-format off
    QTest::newRow("an empty cell that takes a digit is still to write") << 1 << 10 << PlacementVerdict::Ignored << "por escribir";
    QTest::newRow("a wrong digit is still to correct") << 1 << 0 << PlacementVerdict::WrongDigit << "por corregir";
    QTest::newRow("a right digit leaves nothing to do") << 1 << 10 << PlacementVerdict::RightDigit << "";
    QTest::newRow("a cell that takes no digit leaves nothing to do") << 3 << 10 << PlacementVerdict::WrongDigit << "";
    // clang-format on
}

void TstBoardCursor::whatIsLeftInTheCell()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(PlacementVerdict, verdict);
    QFETCH(QString, left);

    const DivisionGuide guide("9876", "7");
    const CellMark mark {5, verdict};
    // Only a right digit counts as filled; the mark's digit is 5 in every case, so only the
    // verdict and the cell decide the words.
    const bool filled = verdict == PlacementVerdict::RightDigit;
    QCOMPARE(QString::fromStdString(CellLeftWords(guide, mark, filled, row, column, Words)), left);
}

void TstBoardCursor::stepWords()
{
    // The step named by its ordinal; one past the list is counted instead.
    QCOMPARE(QString::fromStdString(StepWords(1, Words)),
             QStringLiteral("segunda cifra del cociente"));
    // Index 3 is one past the three ordinals, so {n} becomes 4, the index plus one; index 1 gave
    // the second ordinal, so indexes count from zero.
    QCOMPARE(QString::fromStdString(StepWords(3, Words)), QStringLiteral("4 cifra del cociente"));
}

// No QApplication is built, as these helpers use no widgets.
QTEST_APPLESS_MAIN(TstBoardCursor)
#include "tst_boardcursor.moc"
