// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/divisionguide.h"
#include "core/exercise.h"
#include "platform/support/inks.h"

#include <QImage>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

class QWidget;

namespace repartix {

class ImageControl;
class PictureBox;

// The division bracket's dark blue: one ink for the board, the entry boxes and the notebook.
inline constexpr QRgb BracketBlue = ink::BracketBlue;

// Sizes of the grid, in twips and cells, as SetUpGrid leaves them and DrawGridLines finds them.
struct GridGeometry
{
    int CellWidth = 600;
    std::int16_t CellHeight = 600;
    std::int32_t RowCount = 0;
    std::uint8_t ColumnCount = 0;
    int GridHeight = 0; // CellHeight x RowCount: the length of the vertical lines
};

// The controls of the main window that the board draws with.
struct BoardControls
{
    PictureBox &Picture1; // the board
    QWidget &Picture2; // its frame
    ImageControl &Image2; // pointer image, carries the Plain digit
    ImageControl &Image3; // blank-cell picture
    ImageControl &Image5; // carries the Wrong digit
    ImageControl &Image7; // carries the Corrected digit
};

// The squared board: its grid, the painting of cells in the four digit styles and the statement
// row. It paints and records cell positions; what goes where is decided by the core.
class Board
{
public:
    // Image8 holds the Statement-style pictures, element k showing digit k.
    Board(BoardControls controls, const std::array<QImage, 10> &Image8);

    // Once at start-up: whole cells, the cell-sized carriers, CellX/CellY, centred in the frame.
    void SetUpGrid();
    // Rules the board with its current geometry, bracket included; sets no width and writes no
    // table.
    void DrawGridLines();
    // The division bracket, 3 pixels wide and centred on the cell edges: along the left edge of
    // column 10 over row 0, and along the bottom edge of row 0 from there to the right edge; in
    // the English layout along the left edge of the dividend's first column over row 1, and
    // along the top edge of row 1 over the dividend last drawn. It is part of the board's
    // picture; every painter below redraws it when painting near it.
    void DrawBracket();
    // Where the statement and the bracket go from now on (the abbreviated method's place until
    // told); nothing is painted.
    void SetStatementPlace(const StatementPlace &place) { m_statement = place; }
    const StatementPlace &statementPlace() const { return m_statement; }

    // The whole cell white, then the grid lines it covered ruled again: a cell never loses the
    // lines along its left and top edges.
    void PaintBlankCell(int row, int column);
    // The picture ANDed onto the cell, stretched to the carrier's size.
    void PaintDigit(const QImage &picture, const ImageControl &carrier, int row, int column);
    // A left division's wrong digit with the right one: the child's struck digit moved aside,
    // small in the cell's top left corner, and the right digit over the rest of the cell, so that
    // the whole solution reads from the board and from its saved picture. The cell is blanked
    // first.
    void PaintCorrection(const QImage &wrong, const QImage &right, const ImageControl &carrier,
                         int row, int column);

    // The board shows rows rows, the statement row included: its picture grows or shrinks by whole
    // rows at the bottom (what is drawn above stays), the grid is ruled again and CellX/CellY
    // cover every row shown. The frame around it is the window's to size.
    void SetRowCount(int rows);
    // The rules under the written products, drawn into the board's picture (so the saved picture
    // has them) in the statement's black, and drawn again whenever a cell painted later covers
    // part of one. ClearBoard and ClearWorkRows forget them.
    void DrawRules(const std::vector<BoardRule> &rules);

    // Paints every cell blank and forgets the rules, then rules the board, which also trims the
    // rows to the board's height. The division's tables are the core's to clear.
    void ClearBoard();
    // The statement row from the entry texts: blank and rule, then the Statement digits.
    void DrawDividend(const QString &text);
    void DrawDivisor(const QString &text);
    // A problem shown at the place for its divisor's length, before it starts: the rows down to
    // the statement's blanked (the bracket may move), the board ruled, then both numbers.
    void DrawStatement(const QString &dividend, const QString &divisor,
                       const StatementPlace &place);
    // The digit step of NewDividend and NewDivisor: blank the cell, paint the Statement digit.
    void PaintStatementDigit(int digit, int row, int column);
    // Back from the longest random number to the shortest: the statement cells the longer one
    // covered, with the empty cells beside them, blanked and the board ruled again.
    void BlankLongestDividend();
    void BlankLongestDivisor();
    // Every cell but the statement row's blanked, the grid kept: the work of an earlier division
    // goes when a new problem is drawn.
    void ClearWorkRows();
    // Before a problem from a list, whose numbers differ in length: every visible statement cell
    // blanked and the board ruled again, so no digit of an earlier, longer number stays.
    void BlankStatementRow();

    const GridGeometry &geometry() const { return m_geometry; }
    // Left and top edges of every cell the board shows (and of the row and column past them),
    // twips from the board's corner; 0 for cells beyond.
    const CellTable<std::int16_t> &CellX() const { return m_CellX; }
    const CellTable<std::int16_t> &CellY() const { return m_CellY; }

private:
    void drawStatementText(const QString &text, int firstColumn);
    void blankStatementCells(int firstColumn, int lastColumn);
    // Rules again the parts of the grid lines inside the rectangle (twips), as DrawGridLines
    // has them.
    void ruleWithin(int x, int y, int width, int height);
    // Redraws the bracket if the rectangle (twips) came near it.
    void keepBracket(int x, int y, int width, int height);
    void drawRule(const BoardRule &rule);
    // Redraws the rules the rectangle (twips) came near.
    void keepRules(int x, int y, int width, int height);
    void fillCellPlaces();

    BoardControls m_controls;
    CellTable<std::int16_t> m_CellX {};
    CellTable<std::int16_t> m_CellY {};
    const std::array<QImage, 10> &m_Image8;
    GridGeometry m_geometry;
    std::vector<BoardRule> m_rules; // drawn under the products written so far
    StatementPlace m_statement;
    int m_dividendLength = 1; // digits of the dividend last drawn: the English bar's length
};

} // namespace repartix
