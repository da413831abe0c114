// SPDX-License-Identifier: GPL-3.0-or-later
// Row 0: the dividend from column 0 and the divisor from column 10, in the Statement style.
#include "board/board.h"

namespace repartix {

namespace {
constexpr int LastDividendSideColumn = 9;
constexpr int LastDivisorBlankColumn = 14;
// An 8-digit dividend reaches column 7, a 4-digit divisor column 13; the shortest random numbers
// (5 and 1 digits) end at columns 4 and 10.
constexpr int FirstDividendWrapColumn = 5;
constexpr int LastDividendWrapColumn = 8;
constexpr int FirstDivisorWrapColumn = 10;
constexpr int LastDivisorWrapColumn = 15;
} // namespace

void Board::DrawDividend(const QString &text)
{
    for (int column = 0; column <= LastDividendSideColumn; ++column)
        PaintBlankCell(0, column);
    DrawGridLines();
    drawStatementText(text, 0);
}

void Board::DrawDivisor(const QString &text)
{
    for (int column = DivisorColumn; column <= LastDivisorBlankColumn; ++column)
        PaintBlankCell(0, column);
    DrawGridLines();
    drawStatementText(text, DivisorColumn);
}

void Board::drawStatementText(const QString &text, int firstColumn)
{
    // Painted onto freshly ruled cells without a blank of their own, so the lines show through.
    // A character that is not a digit shows as 0.
    for (int k = 0; k < text.size(); ++k) {
        const QChar character = text.at(k);
        const int digit = character >= QLatin1Char('0') && character <= QLatin1Char('9')
            ? character.unicode() - '0'
            : 0;
        PaintDigit(m_Image8[digit], m_controls.Image2, 0, firstColumn + k);
    }
}

void Board::PaintStatementDigit(int digit, int row, int column)
{
    if (digit < 0 || digit > 9)
        return;
    PaintBlankCell(row, column);
    PaintDigit(m_Image8[digit], m_controls.Image2, row, column);
}

void Board::BlankLongestDividend()
{
    blankStatementCells(FirstDividendWrapColumn, LastDividendWrapColumn);
}

void Board::BlankLongestDivisor()
{
    blankStatementCells(FirstDivisorWrapColumn, LastDivisorWrapColumn);
}

void Board::ClearWorkRows()
{
    m_rules.clear();
    for (int row = 1; row < TableSize; ++row)
        for (int column = 0; column < TableSize; ++column)
            PaintBlankCell(row, column);
}

void Board::BlankStatementRow()
{
    blankStatementCells(0, m_geometry.ColumnCount - 1);
}

void Board::blankStatementCells(int firstColumn, int lastColumn)
{
    for (int column = firstColumn; column <= lastColumn; ++column)
        PaintBlankCell(0, column);
    DrawGridLines();
}

} // namespace repartix
