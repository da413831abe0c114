// SPDX-License-Identifier: GPL-3.0-or-later
// Grid geometry and lines of the board.
#include "board/board.h"
#include "platform/controls/imagecontrol.h"
#include "platform/controls/picturebox.h"
#include "platform/controls/twips.h"

#include <QWidget>
#include <algorithm>

namespace repartix {

Board::Board(BoardControls controls, const std::array<QImage, 10> &Image8)
    : m_controls(controls), m_Image8(Image8)
{ }

void Board::SetUpGrid()
{
    GridGeometry &g = m_geometry;
    PictureBox &board = m_controls.Picture1;
    g.CellHeight = 600;
    g.CellWidth = 600;

    for (ImageControl *carrier :
         {&m_controls.Image2, &m_controls.Image3, &m_controls.Image5, &m_controls.Image7}) {
        carrier->setWidth(g.CellWidth);
        carrier->setHeight(g.CellHeight);
    }

    // Rows trimmed to whole cells and the board ruled, while it still has its designed width.
    DrawGridLines();
    board.setWidth(g.CellWidth * g.ColumnCount);

    fillCellPlaces();

    const QSize frame = sizeTwips(m_controls.Picture2);
    board.Move((frame.width() - board.Width()) / 2, (frame.height() - board.Height()) / 2);
}

void Board::fillCellPlaces()
{
    // One row and one column more than the board shows; entries past the tables are skipped.
    const GridGeometry &g = m_geometry;
    for (int row = 0; row <= g.RowCount && row < TableSize; ++row) {
        for (int column = 0; column <= g.ColumnCount && column < TableSize; ++column) {
            m_CellX[row][column] = static_cast<std::int16_t>(g.CellWidth * column);
            m_CellY[row][column] = static_cast<std::int16_t>(g.CellHeight * row);
        }
    }
}

void Board::SetRowCount(int rows)
{
    GridGeometry &g = m_geometry;
    if (rows == g.RowCount || rows <= 0)
        return;
    // Rows that come into view are blank paper: the picture grows white.
    m_controls.Picture1.setHeight(g.CellHeight * rows);
    DrawGridLines();
    fillCellPlaces();
}

void Board::DrawGridLines()
{
    // The horizontal lines are ruled across the current width, the vertical ones down the
    // height once it is trimmed to whole rows.
    GridGeometry &g = m_geometry;
    PictureBox &board = m_controls.Picture1;
    g.RowCount = board.Height() / g.CellHeight;
    for (int i = 0; i < g.RowCount; ++i)
        board.Line(1, i * g.CellHeight, board.Width(), i * g.CellHeight);
    board.setHeight(g.CellHeight * g.RowCount);
    g.ColumnCount = static_cast<std::uint8_t>(board.Width() / g.CellWidth);
    g.GridHeight = g.CellHeight * g.RowCount;
    for (int i = 1; i < g.ColumnCount; ++i)
        board.Line(i * g.CellWidth, 0, i * g.CellWidth, g.GridHeight);
    DrawBracket();
}

void Board::ruleWithin(int x, int y, int width, int height)
{
    // The same lines as DrawGridLines, each cut to the rectangle: the horizontal ones across the
    // width from the top edge on, the vertical ones between the columns down the grid's height.
    const GridGeometry &g = m_geometry;
    PictureBox &board = m_controls.Picture1;
    if (width <= 0 || height <= 0 || g.CellWidth <= 0 || g.CellHeight <= 0)
        return;
    const int right = x + width - TwipsPerPixel; // the rectangle's last pixel
    const int bottom = y + height - TwipsPerPixel;
    for (int i = std::max(0, y / g.CellHeight); i < g.RowCount && i * g.CellHeight <= bottom; ++i) {
        if (i * g.CellHeight >= y)
            board.Line(std::max(x, 1), i * g.CellHeight, std::min(right, board.Width()),
                       i * g.CellHeight);
    }
    for (int i = std::max(1, x / g.CellWidth); i < g.ColumnCount && i * g.CellWidth <= right; ++i) {
        if (i * g.CellWidth >= x)
            board.Line(i * g.CellWidth, std::max(y, 0), i * g.CellWidth,
                       std::min(bottom, g.GridHeight));
    }
}

} // namespace repartix
