// SPDX-License-Identifier: GPL-3.0-or-later
// Blank cells, digit pictures and the clearing of the whole board.
#include "board/board.h"
#include "platform/controls/imagecontrol.h"
#include "platform/controls/picturebox.h"

namespace repartix {

void Board::PaintBlankCell(int row, int column)
{
    if (!insideTables(row, column))
        return;
    const ImageControl &blank = m_controls.Image3;
    const int x = m_exercise.CellX[row][column];
    const int y = m_exercise.CellY[row][column];
    m_controls.Picture1.PaintPicture(blank.picture(), x, y, blank.Width(), blank.Height(),
                                     RasterOp::SrcCopy);
    // The squared paper stays under every digit: the lines the blank covered are ruled again at
    // once, and a digit ANDed over them cannot lighten them.
    ruleWithin(x, y, blank.Width(), blank.Height());
    keepBracket(x, y, blank.Width(), blank.Height());
    keepRules(x, y, blank.Width(), blank.Height());
}

void Board::PaintDigit(const QImage &picture, const ImageControl &carrier, int row, int column)
{
    if (!insideTables(row, column))
        return;
    const int x = m_exercise.CellX[row][column];
    const int y = m_exercise.CellY[row][column];
    m_controls.Picture1.PaintPicture(picture, x, y, carrier.Width(), carrier.Height(),
                                     RasterOp::SrcAnd);
    keepBracket(x, y, carrier.Width(), carrier.Height());
    keepRules(x, y, carrier.Width(), carrier.Height());
}

void Board::ClearBoard()
{
    repartix::ClearBoard(m_exercise, [](int, int) {});
    PaintClearBoard();
}

void Board::PaintClearBoard()
{
    m_rules.clear();
    for (int row = 0; row < TableSize; ++row)
        for (int column = 0; column < TableSize; ++column)
            PaintBlankCell(row, column);
    DrawGridLines();
}

} // namespace repartix
