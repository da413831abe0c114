// SPDX-License-Identifier: GPL-3.0-or-later
// The statement row, in the Statement style: row 0 with the dividend from column 0 and the divisor
// from column 10, or in the English layout row 1 with the divisor first.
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
    // A dividend after the divisor runs to the board's edge.
    const bool afterDivisor = m_statement.dividendFollowsDivisor();
    // Known before any cell is blanked: each blank redraws the bracket, whose bar over the
    // dividend is as long as it. A longer bar drawn before also reached into the row above, up to a
    // pixel into the cell after its end; those cells hold nothing yet when a dividend is drawn.
    const int before = m_dividendLength;
    m_dividendLength = static_cast<int>(text.size());
    if (m_statement.Shape.Bracket == BracketShape::OverDividend)
        for (int column = m_statement.FirstDividendColumn + m_dividendLength;
             column <= m_statement.FirstDividendColumn + before; ++column)
            PaintBlankCell(m_statement.QuotientRow, column);
    const int last = afterDivisor ? m_geometry.ColumnCount - 1 : LastDividendSideColumn;
    for (int column = m_statement.FirstDividendColumn; column <= last; ++column)
        PaintBlankCell(m_statement.Row, column);
    DrawGridLines();
    drawStatementText(text, m_statement.FirstDividendColumn);
}

void Board::DrawDivisor(const QString &text)
{
    const int last = m_statement.dividendFollowsDivisor() ? m_statement.FirstDividendColumn - 1
                                                          : LastDivisorBlankColumn;
    for (int column = m_statement.FirstDivisorColumn; column <= last; ++column)
        PaintBlankCell(m_statement.Row, column);
    DrawGridLines();
    drawStatementText(text, m_statement.FirstDivisorColumn);
}

void Board::DrawStatement(const QString &dividend, const QString &divisor,
                          const StatementPlace &place)
{
    m_statement = place;
    m_dividendLength = static_cast<int>(dividend.size());
    for (int row = 0; row <= place.Row; ++row)
        for (int column = 0; column < m_geometry.ColumnCount; ++column)
            PaintBlankCell(row, column);
    DrawGridLines();
    drawStatementText(dividend, place.FirstDividendColumn);
    drawStatementText(divisor, place.FirstDivisorColumn);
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
        PaintDigit(m_Image8[digit], m_controls.Image2, m_statement.Row, firstColumn + k);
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
    for (int row = 0; row < TableSize; ++row)
        for (int column = 0; column < TableSize; ++column)
            if (row != m_statement.Row)
                PaintBlankCell(row, column);
}

void Board::BlankStatementRow()
{
    blankStatementCells(0, m_geometry.ColumnCount - 1);
}

void Board::blankStatementCells(int firstColumn, int lastColumn)
{
    for (int column = firstColumn; column <= lastColumn; ++column)
        PaintBlankCell(m_statement.Row, column);
    DrawGridLines();
}

} // namespace repartix
