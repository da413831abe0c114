// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/boardcursor.h"
#include "core/placementrules.h"

#include <QString>
#include <cstdint>

class QKeyEvent;

namespace repartix {

// Play without a mouse: a cursor cell on the board, moved by the arrow keys; a digit key writes
// that digit into the cursor's cell. It keeps the cursor and what each cell shows, and tells the
// window only where the cursor stands, which digit goes where and which cell's words changed.
class KeyboardPlay
{
public:
    // What keyboard play asks of the window it is part of.
    class Window
    {
    public:
        // Marks the cursor's cell on the board.
        virtual void showCursorAt(int row, int column) = 0;
        // Picks the digit on the palette and writes it into the cell, as a press there would.
        virtual void placeDigitAt(int digit, int row, int column) = 0;
        // The cursor has moved to the cell (and a screen reader goes there with it).
        virtual void cursorMovedTo(int row, int column) = 0;
        // What the cell holds has changed: its words are to be told anew.
        virtual void cellChanged(int row, int column) = 0;

    protected:
        ~Window() = default;
    };

    explicit KeyboardPlay(Window &window) : m_window(window) { }

    // A key pressed on the board; true when it stops there (every key but Tab and Backtab).
    bool keyPress(const QKeyEvent &event);

    // At every start of an exercise: the marks cleared, the cursor home.
    void start();

    // After every judged press, by mouse or key: the cursor moves to its cell and tells it.
    void recordPlacement(const PlacementOutcome &outcome, std::uint8_t digit);

    // Help sends the cursor to a cell, shown from then on.
    void placeCursor(int row, int column);

    // The words of the cells, in the child's language.
    void setCellWords(CellWords words) { m_cellWords = std::move(words); }

    // What a written cell holds and where it is, in those words: "3 correcta", "fila 2,
    // columna 11". Rows CursorTopRow..CursorBottomRow, columns CursorLeftColumn..CursorRightColumn.
    QString cellName(int row, int column) const;
    QString cellPlace(int row, int column) const;

    const BoardCursor &cursor() const { return m_cursor; }

private:
    void moveTo(BoardCursor cursor);
    void showCursor();
    void drawCursor(); // on screen only, once shown

    Window &m_window;
    BoardCursor m_cursor;
    bool m_cursorShown = false; // from the first key on the board, for the rest of the run
    CellMarks m_marks {}; // what each cell shows, for a screen reader
    CellWords m_cellWords;
};

} // namespace repartix
