// SPDX-License-Identifier: GPL-3.0-or-later
// The division bracket: a stroke between dividend and divisor, and one under the divisor.
#include "board/board.h"
#include "platform/controls/picturebox.h"
#include "platform/controls/twips.h"

#include <QRect>
#include <algorithm>

namespace repartix {

namespace {
constexpr int BracketWidth = 3; // pixels, centred on the cell edges
constexpr int RuleWidth = 3; // pixels, centred on the bottom edge of the product's row
} // namespace

namespace {

// The stroke stands before the number right of the bracket: the divisor, or in the English
// layout the dividend.
int bracketColumn(const StatementPlace &place)
{
    return std::max(place.FirstDividendColumn, place.FirstDivisorColumn);
}

} // namespace

void Board::DrawBracket()
{
    PictureBox &board = m_controls.Picture1;
    const int x = m_geometry.CellWidth * bracketColumn(m_statement);
    const int top = m_geometry.CellHeight * m_statement.Row;
    const int bottom = top + m_geometry.CellHeight;
    if (x >= board.Width())
        return; // a board too narrow for a divisor has no bracket
    board.Line(x, top, x, bottom, BracketBlue, BracketWidth);
    if (m_statement.Shape.Bracket == BracketShape::OverDividend) {
        // Over the dividend, under the quotient written above it: as long as the dividend.
        const int end = x + m_geometry.CellWidth * std::max(1, m_dividendLength);
        board.Line(x, top, std::min(end, board.Width()), top, BracketBlue, BracketWidth);
    } else {
        // Under the divisor, to the board's edge: the quotient is written beneath it.
        board.Line(x, bottom, board.Width(), bottom, BracketBlue, BracketWidth);
    }
}

void Board::keepBracket(int x, int y, int width, int height)
{
    // The bracket's reach, its width included, from its vertical stroke to the right edge and
    // from just over the statement row down to just under it. Painting there redraws it whole.
    const int reach = static_cast<int>(pixelsToTwips(BracketWidth));
    const int left = m_geometry.CellWidth * bracketColumn(m_statement) - reach;
    const int top = std::max(0, m_geometry.CellHeight * m_statement.Row - reach);
    const QRect bracket(left, top, m_controls.Picture1.Width() - left,
                        m_geometry.CellHeight * (m_statement.Row + 1) + reach - top);
    if (bracket.intersects(QRect(x, y, width, height)))
        DrawBracket();
}

void Board::DrawRules(const std::vector<BoardRule> &rules)
{
    for (const BoardRule &rule : rules)
        if (std::find(m_rules.begin(), m_rules.end(), rule) == m_rules.end())
            m_rules.push_back(rule);
    for (const BoardRule &rule : m_rules)
        drawRule(rule);
}

void Board::drawRule(const BoardRule &rule)
{
    const GridGeometry &g = m_geometry;
    const int y = g.CellHeight * (rule.Row + 1);
    m_controls.Picture1.Line(g.CellWidth * rule.FirstColumn, y, g.CellWidth * (rule.LastColumn + 1),
                             y, qRgb(0, 0, 0), RuleWidth);
}

void Board::keepRules(int x, int y, int width, int height)
{
    const GridGeometry &g = m_geometry;
    const int reach = static_cast<int>(pixelsToTwips(RuleWidth));
    for (const BoardRule &rule : m_rules) {
        const int ruleY = g.CellHeight * (rule.Row + 1);
        const QRect ruled(g.CellWidth * rule.FirstColumn, ruleY - reach,
                          g.CellWidth * (rule.LastColumn - rule.FirstColumn + 1), 2 * reach);
        if (ruled.intersects(QRect(x, y, width, height)))
            drawRule(rule);
    }
}

} // namespace repartix
