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
    const int x = m_CellX[row][column];
    const int y = m_CellY[row][column];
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
    const int x = m_CellX[row][column];
    const int y = m_CellY[row][column];
    m_controls.Picture1.PaintPicture(picture, x, y, carrier.Width(), carrier.Height(),
                                     RasterOp::SrcAnd);
    keepBracket(x, y, carrier.Width(), carrier.Height());
    keepRules(x, y, carrier.Width(), carrier.Height());
}

void Board::PaintCorrection(const QImage &wrong, const QImage &right, const ImageControl &carrier,
                            int row, int column)
{
    if (!insideTables(row, column))
        return;
    PaintBlankCell(row, column);
    const int x = m_CellX[row][column];
    const int y = m_CellY[row][column];
    const int width = carrier.Width();
    const int height = carrier.Height();
    // Two fifths of the cell for the child's digit, the right one from a third in: the pictures'
    // white margins keep the two inks apart.
    m_controls.Picture1.PaintPicture(wrong, x, y, width * 2 / 5, height * 2 / 5, RasterOp::SrcAnd);
    m_controls.Picture1.PaintPicture(right, x + width / 3, y + height / 4, width - width / 3,
                                     height - height / 4, RasterOp::SrcAnd);
    keepBracket(x, y, width, height);
    keepRules(x, y, width, height);
}

void Board::ClearBoard()
{
    m_rules.clear();
    for (int row = 0; row < TableSize; ++row)
        for (int column = 0; column < TableSize; ++column)
            PaintBlankCell(row, column);
    DrawGridLines();
}

} // namespace repartix
