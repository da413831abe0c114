// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/boardcursor.h"

#include <QTest>

using namespace repartix;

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
};

void TstBoardCursor::startsOnTheFirstQuotientDigit()
{
    const BoardCursor cursor;
    QCOMPARE(cursor.Row, 1);
    QCOMPARE(cursor.Column, 10);
}

void TstBoardCursor::moves_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<CursorStep>("step");
    QTest::addColumn<int>("newRow");
    QTest::addColumn<int>("newColumn");
    QTest::addColumn<int>("statementRow");

    // Without a statement row given, row 0 is the statement's.
    // clang-format off
    QTest::newRow("up from row 2 goes to row 1") << 2 << 10 << CursorStep::Up << 1 << 10 << 0;
    QTest::newRow("up from row 1 stays off the statement row") << 1 << 10 << CursorStep::Up << 1 << 10 << 0;
    QTest::newRow("down from row 7 goes to row 8") << 7 << 4 << CursorStep::Down << 8 << 4 << 0;
    QTest::newRow("down from row 8 stays at the bottom edge") << 8 << 4 << CursorStep::Down << 8 << 4 << 0;
    QTest::newRow("left from column 1 goes to column 0") << 3 << 1 << CursorStep::Left << 3 << 0 << 0;
    QTest::newRow("left from column 0 stays at the left edge") << 3 << 0 << CursorStep::Left << 3 << 0 << 0;
    QTest::newRow("right from column 16 goes to column 17") << 5 << 16 << CursorStep::Right << 5 << 17 << 0;
    QTest::newRow("right from column 17 stays at the right edge") << 5 << 17 << CursorStep::Right << 5 << 17 << 0;
    QTest::newRow("right in the middle changes only the column") << 4 << 9 << CursorStep::Right << 4 << 10 << 0;
    QTest::newRow("English: up from row 2 jumps the statement to the quotient") << 2 << 3 << CursorStep::Up << 0 << 3 << 1;
    QTest::newRow("English: down from the quotient jumps the statement") << 0 << 3 << CursorStep::Down << 2 << 3 << 1;
    QTest::newRow("English: up from the quotient stays at the top edge") << 0 << 3 << CursorStep::Up << 0 << 3 << 1;
    // clang-format on
}

void TstBoardCursor::movesOnATallerBoard()
{
    // A division with written subtractions may take 13 rows: the cursor goes down to row 12.
    QCOMPARE(MoveCursor(BoardCursor {8, 4}, CursorStep::Down, 12).Row, 9);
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
    QFETCH(int, statementRow);

    const BoardCursor moved
        = MoveCursor(BoardCursor {row, column}, step, CursorBottomRow, statementRow);
    QCOMPARE(moved.Row, newRow);
    QCOMPARE(moved.Column, newColumn);
    QVERIFY(isCursorCell(moved.Row, moved.Column, CursorBottomRow, statementRow));
    QVERIFY(!isCursorCell(statementRow, moved.Column, CursorBottomRow, statementRow));
}

void TstBoardCursor::marksFollowTheLastPlacement()
{
    CellMarks marks {};
    PlacementOutcome outcome;
    outcome.Row = 2;
    outcome.Column = 3;

    outcome.Verdict = PlacementVerdict::WrongDigit;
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

    outcome = {};
    outcome.Verdict = PlacementVerdict::WrongDigit;
    outcome.Row = 21;
    RecordPlacement(marks, outcome, 1); // outside the tables: nothing to record, nothing touched
    QCOMPARE(marks[0][0].Digit, NoDigit);
}

void TstBoardCursor::describe_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("digit");
    QTest::addColumn<PlacementVerdict>("verdict");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("place");

    // clang-format off
    QTest::newRow("an empty cell, counted from one")
        << 1 << 10 << int(NoDigit) << PlacementVerdict::Ignored << "vacía" << "fila 2, columna 11";
    QTest::newRow("a right digit") << 1 << 10 << 3 << PlacementVerdict::RightDigit << "3 correcta" << "fila 2, columna 11";
    QTest::newRow("a wrong digit") << 4 << 0 << 5 << PlacementVerdict::WrongDigit << "5 equivocada" << "fila 5, columna 1";
    QTest::newRow("a corrected digit") << 8 << 17 << 4 << PlacementVerdict::CorrectedDigit << "4 corregida" << "fila 9, columna 18";
    QTest::newRow("a zero is a digit like any other") << 2 << 1 << 0 << PlacementVerdict::RightDigit << "0 correcta" << "fila 3, columna 2";
    // clang-format on
}

void TstBoardCursor::describe()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(int, digit);
    QFETCH(PlacementVerdict, verdict);
    QFETCH(QString, name);
    QFETCH(QString, place);

    const CellWords words {"fila",         "columna",   "vacía",    "correcta",
                           "equivocada",   "corregida", "cociente", "resto",
                           "cifra bajada", "producto",  "resta"};
    const CellMark mark {static_cast<std::uint8_t>(digit), verdict};
    QCOMPARE(QString::fromStdString(CellName(mark, words)), name);
    QCOMPARE(QString::fromStdString(CellPlace(row, column, words)), place);
}

QTEST_APPLESS_MAIN(TstBoardCursor)
#include "tst_boardcursor.moc"
