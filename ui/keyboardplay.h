// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/boardcursor.h"
#include "core/divisioninprogress.h"
#include "core/placementrules.h"

#include <QString>
#include <cstdint>

class QKeyEvent;

namespace repartix {

// Play without a mouse: a cursor cell on the board, moved by the arrow keys, Home and End along
// the division's cells of its row, Space to the next cell the method writes; a digit key writes
// that digit into the cursor's cell, and F2 tells where the cursor is. The division keeps the
// cursor and what each cell shows; this turns keys into its steps and tells the window where the
// cursor stands, which digit goes where and which cell's words changed.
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
        // The problem and a cell in a screen reader's words: "9876 entre 7", "vacía, cociente".
        virtual QString problemWords() const = 0;
        virtual QString cellWords(int row, int column) const = 0;
        // Words a screen reader speaks once, now.
        virtual void speak(const QString &words) = 0;

    protected:
        ~Window() = default;
    };

    KeyboardPlay(Window &window, DivisionInProgress &division)
        : m_window(window), m_division(division)
    { }

    // A key pressed on the board; true when it stops there (every key but Tab and Backtab).
    bool keyPress(const QKeyEvent &event);

    // At every start of an exercise: the cursor, home again, drawn and told.
    void start();

    // After every judged press, by mouse or key: the cell's new words told, the cursor drawn
    // where the division put it.
    void placementJudged(const PlacementOutcome &outcome);

    // Help has sent the cursor to a cell: shown from then on.
    void cursorSent();
    // The board has the keyboard back: the frame again, if it was shown.
    void redrawCursor() { drawCursor(); }

    // The words of the cells, in the child's language.
    void setCellWords(CellWords words) { m_cellWords = std::move(words); }
    // A left division's missing digits are shown: the cells that were empty say they hold them.
    void setSolutionShown(bool shown) { m_solutionShown = shown; }

    // A saved division is shown on a board of rows rows: the cursor reads it, apart from the
    // division's own cursor, from where it stood. Paging on keeps its place.
    void browse(int rows);
    void stopBrowsing() { m_browseRows = 0; }
    // The cell the keys are on: the browsed division's while one is shown.
    BoardCursor cursor() const;

    // Where the cursor is, as F2 tells it: the problem, the quotient digit the division is at,
    // the cell and its job, what is left to do in it, its place; over a division that is over
    // (finished, left, or a saved one shown), the division, the cell and its place.
    QString whereWords() const;

    // What a written cell holds and where it is, in those words: "3 correcta", "fila 2,
    // columna 11". Rows CursorTopRow..CursorBottomRow, columns CursorLeftColumn..CursorRightColumn.
    QString cellName(int row, int column) const;
    QString cellPlace(int row, int column) const;

private:
    void cursorMoved();
    void showCursor();
    void drawCursor(); // on screen only, once shown
    void browsedRowEdge(bool last);

    Window &m_window;
    DivisionInProgress &m_division;
    bool m_cursorShown = false; // from the first key on the board, for the rest of the run
    CellWords m_cellWords;
    bool m_solutionShown = false;
    BoardCursor m_browseCursor;
    int m_browseRows = 0; // the browsed board's rows; 0 while no saved division is shown
};

} // namespace repartix
