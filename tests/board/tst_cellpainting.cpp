// SPDX-License-Identifier: GPL-3.0-or-later
#include "boardfixture.h"

#include <QTest>

using namespace repartix;
using namespace repartix::test;

namespace {

// One ruled row as sketch reads it: 18 cells, each top edge black, each left edge black except
// column 0's, which is white, and every inside white.
const QString RuledRow = picture(R"(
+-+-+-+-+-+-+-+-+-+-+-+-+-+-+-+-+-+-
 .|.|.|.|.|.|.|.|.|.|.|.|.|.|.|.|.|.
)");

// All nine rows, the whole 720 x 360 board once cleared; the bracket's pixels are left out by
// sketch.
QString ruledBoard()
{
    QString board;
    for (int row = 0; row < 9; ++row)
        board += RuledRow;
    return board;
}

// Row 0 across all 18 columns is where DrawDividend, DrawDivisor and PaintStatementDigit write.
QString statementRow(const BoardFixture &f)
{
    return sketch(f.Picture1.image(), 0, 0, 0, 17);
}

} // namespace

class TestCellPainting : public QObject
{
    Q_OBJECT

private slots:
    // No window may outlive its test.
    void cleanup() { QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty()); }
    void clearBoardLeavesWhiteCellsAndTheGrid()
    {
        BoardFixture f;
        f.board.SetUpGrid();
        // Whatever the board showed: a browsed picture, digits, wiped lines.
        QImage browsed(720, 360, QImage::Format_RGB32);
        // The whole board is covered in one colour, so any pixel that ClearBoard leaves alone
        // would read as '?' or '#' rather than as grid or white.
        browsed.fill(0xff336699);
        f.Picture1.setPicture(browsed);
        f.board.PaintStatementDigit(7, 3, 4);
        // The cell coordinates are kept so the test can show that clearing repaints the grid
        // without moving a cell.
        const auto cellX = f.board.CellX();
        const auto cellY = f.board.CellY();

        f.board.ClearBoard();

        QCOMPARE(sketch(f.Picture1.image()), ruledBoard());
        QVERIFY(f.board.CellX() == cellX);
        QVERIFY(f.board.CellY() == cellY);
    }

    void blankCellKeepsTheGrid()
    {
        // The squared paper stays whole under a blanked cell, and under a digit written there.
        BoardFixture f;
        f.board.SetUpGrid();
        f.board.ClearBoard();
        // A 6 is written and then blanked at (2, 3), so the blank has to wipe it completely; at
        // (1, 2) the order is reversed and the 4 survives.
        f.board.PaintDigit(f.Image8[6], f.Image2, 2, 3);
        f.board.PaintBlankCell(2, 3);
        f.board.PaintBlankCell(0, 0);
        f.board.PaintBlankCell(1, 2);
        f.board.PaintDigit(f.Image8[4], f.Image5, 1, 2);
        QCOMPARE(sketch(f.Picture1.image(), 0, 3, 0, 4), picture(R"(
+-+-+-+-+-
 .|.|.|.|.
+-+-+-+-+-
 .|.|4|.|.
+-+-+-+-+-
 .|.|.|.|.
+-+-+-+-+-
 .|.|.|.|.
)"));
    }

    void digitIsAndedOntoTheCell()
    {
        BoardFixture f;
        f.board.SetUpGrid();
        f.board.ClearBoard();
        f.board.PaintDigit(f.Image8[4], f.Image2, 1, 1);
        f.board.PaintDigit(f.Image8[9], f.Image5, 1, 2);
        f.board.PaintDigit(f.Image8[0], f.Image7, 1, 3);
        // Without a blank first, a second digit mixes with the first.
        f.board.PaintDigit(f.Image8[2], f.Image2, 2, 1);
        f.board.PaintDigit(f.Image8[5], f.Image2, 2, 1);
        QCOMPARE(sketch(f.Picture1.image(), 1, 2, 0, 4), picture(R"(
+-+-+-+-+-
 .|4|9|0|.
+-+-+-+-+-
 .|#|.|.|.
)"));
    }

    void statementRowFromTheEntryTexts_data()
    {
        QTest::addColumn<QStringList>("dividends"); // drawn in turn, each with its divisor
        QTest::addColumn<QStringList>("divisors");
        QTest::addColumn<QString>("row");
        QTest::newRow("4 and 2") << QStringList {"4"} << QStringList {"2"} << picture(R"(
+-+-+-+-+-+-+-+-+-+-+-+-+-+-+-+-+-+-
 4|.|.|.|.|.|.|.|.|.|2|.|.|.|.|.|.|.
)");
        QTest::newRow("longest dividend and divisor")
            << QStringList {"12345678"} << QStringList {"9876543"} << picture(R"(
+-+-+-+-+-+-+-+-+-+-+-+-+-+-+-+-+-+-
 1|2|3|4|5|6|7|8|.|.|9|8|7|6|5|4|3|.
)");
        // The second pair erases what the first left behind: 55 takes columns 0 and 1, columns 2
        // to 7 come back white, and 3 replaces 9876 from column 10.
        QTest::newRow("shorter numbers over longer ones")
            << QStringList {"12345678", "55"} << QStringList {"9876", "3"} << picture(R"(
+-+-+-+-+-+-+-+-+-+-+-+-+-+-+-+-+-+-
 5|5|.|.|.|.|.|.|.|.|3|.|.|.|.|.|.|.
)");
        // The digits 1 and 2 go in columns 10 and 11, and columns 12 to 14 are blanked, but the 4
        // and 3 in columns 15 and 16 from the first divisor remain.
        QTest::newRow("a long divisor's digits past column 14 stay")
            << QStringList {"8", "8"} << QStringList {"9876543", "12"} << picture(R"(
+-+-+-+-+-+-+-+-+-+-+-+-+-+-+-+-+-+-
 8|.|.|.|.|.|.|.|.|.|1|2|.|.|.|4|3|.
)");
        // 4x gives 4 then 0, and -2 gives 0 then 2: each character becomes one cell.
        QTest::newRow("a character that is no digit shows as 0")
            << QStringList {"4x"} << QStringList {"-2"} << picture(R"(
+-+-+-+-+-+-+-+-+-+-+-+-+-+-+-+-+-+-
 4|0|.|.|.|.|.|.|.|.|0|2|.|.|.|.|.|.
)");
        QTest::newRow("empty texts") << QStringList {""} << QStringList {""} << RuledRow;
    }

    void statementRowFromTheEntryTexts()
    {
        QFETCH(QStringList, dividends);
        QFETCH(QStringList, divisors);
        QFETCH(QString, row);
        BoardFixture f;
        f.board.SetUpGrid();
        f.board.ClearBoard();
        for (qsizetype i = 0; i < dividends.size(); ++i) {
            f.board.DrawDividend(dividends.at(i));
            f.board.DrawDivisor(divisors.at(i));
        }
        QCOMPARE(statementRow(f), row);
        // Rows 1 to 8 must still be ruled; mid drops the first row of the ruled board.
        QCOMPARE(sketch(f.Picture1.image(), 1, 8, 0, 17), ruledBoard().mid(RuledRow.size()));
    }

    void statementDigitReplacesTheCell()
    {
        BoardFixture f;
        f.board.SetUpGrid();
        f.board.ClearBoard();
        f.board.PaintDigit(f.Image8[8], f.Image2, 0, 2);
        // The statement digit covers the 8 instead of being ANDed onto it, so the cell reads 3,
        // not '#'.
        f.board.PaintStatementDigit(3, 0, 2);
        f.board.PaintStatementDigit(1, 0, 10);
        const QString painted = picture(R"(
+-+-+-+-+-+-+-+-+-+-+-+-+-+-+-+-+-+-
 .|.|3|.|.|.|.|.|.|.|1|.|.|.|.|.|.|.
)");
        QCOMPARE(statementRow(f), painted);
        // Only digits are painted.
        f.board.PaintStatementDigit(10, 0, 4);
        f.board.PaintStatementDigit(-1, 0, 5);
        QCOMPARE(statementRow(f), painted);
    }

    void missingPicturesPaintNothing()
    {
        BoardFixture f;
        // The picture for 5 is now empty, so neither 55 nor the statement 5 leaves ink; the 7 at
        // column 4 is blanked by DrawDividend over the dividend columns.
        f.Image8[5] = QImage();
        f.board.SetUpGrid();
        f.board.ClearBoard();
        f.board.PaintDigit(f.Image8[7], f.Image2, 0, 4);
        f.board.DrawDividend(QStringLiteral("55"));
        f.board.PaintStatementDigit(5, 0, 12);
        QCOMPARE(statementRow(f), picture(R"(
+-+-+-+-+-+-+-+-+-+-+-+-+-+-+-+-+-+-
 .|.|.|.|.|.|.|.|.|.|.|.|.|.|.|.|.|.
)"));

        // Without the blank picture, PaintBlankCell must leave every pixel as it was, so the
        // statement 2 at (1, 1) stays.
        f.Image3.setPicture(QImage());
        f.board.PaintStatementDigit(2, 1, 1);
        const QImage before = f.Picture1.image();
        f.board.PaintBlankCell(1, 1);
        QCOMPARE(f.Picture1.image(), before);
        QCOMPARE(sketch(f.Picture1.image(), 1, 1, 1, 1), picture(R"(
+-
|2
)"));
    }

    void cellsOutsideTheTablesAreIgnored()
    {
        BoardFixture f;
        f.board.SetUpGrid();
        f.board.ClearBoard();
        const QImage before = f.Picture1.image();
        // Row TableSize and column TableSize lie one past the last cell, and -1 lies before the
        // first; none may change a pixel.
        f.board.PaintBlankCell(TableSize, 0);
        f.board.PaintBlankCell(0, -1);
        f.board.PaintDigit(f.Image8[1], f.Image2, -1, 0);
        f.board.PaintStatementDigit(1, 0, TableSize);
        QCOMPARE(f.Picture1.image(), before);
    }
};

QTEST_MAIN(TestCellPainting)
#include "tst_cellpainting.moc"
