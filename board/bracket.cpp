// SPDX-License-Identifier: GPL-3.0-or-later
// The division bracket: a stroke between dividend and divisor, and one under the divisor.
#include "board/board.h"
#include "platform/controls/picturebox.h"
#include "platform/controls/twips.h"

#include <QRect>

namespace repartix {

namespace {
constexpr int BracketWidth = 3; // pixels, centred on the cell edges
} // namespace

void Board::DrawBracket()
{
    PictureBox &board = m_controls.Picture1;
    const int x = m_geometry.CellWidth * DivisorColumn;
    const int y = m_geometry.CellHeight; // the bottom edge of row 0
    if (x >= board.Width())
        return; // a board too narrow for a divisor has no bracket
    board.Line(x, 0, x, y, BracketBlue, BracketWidth);
    board.Line(x, y, board.Width(), y, BracketBlue, BracketWidth);
}

void Board::keepBracket(int x, int y, int width, int height)
{
    // The bracket's reach, its width included, from its vertical stroke to the right edge and
    // from the top down to just under row 0. Painting there redraws it whole.
    const int reach = static_cast<int>(pixelsToTwips(BracketWidth));
    const int left = m_geometry.CellWidth * DivisorColumn - reach;
    const QRect bracket(left, 0, m_controls.Picture1.Width() - left, m_geometry.CellHeight + reach);
    if (bracket.intersects(QRect(x, y, width, height)))
        DrawBracket();
}

} // namespace repartix
