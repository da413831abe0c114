// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/boardcursor.h"
#include "core/exercise.h"
#include "core/exercisestart.h"
#include "core/notekeeper.h"
#include "core/placementrules.h"
#include "core/problemrules.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace repartix {

// A division as it ended, finished or left: the facts the record, the saved picture and the
// notebook take as they are, so that nobody gathers them again from the window.
struct DivisionSummary
{
    std::string Dividend; // as laid out, without leading zeros
    std::string Divisor;
    int DigitsToWrite = 0;
    std::int16_t WrongDigits = 0;
    NoteCounts Notes; // the mistakes by kind, the help asked and the worked steps shown
    DivisionMethod Method = DivisionMethod::Abbreviated;
    bool Left = false; // given up (the way out, or the window closed) before its last digit
};

// One division from its start to its end, without a window: the board's tables and counters, the
// note keeper, the way out's question and the keyboard cursor with what each cell shows. The
// window shows what it holds and hands it the presses; notes and help live exactly as long as the
// division does.
class DivisionInProgress
{
public:
    explicit DivisionInProgress(NoteTexts texts = {});

    // The written method every division from the next start on is laid out, judged and helped in.
    void setMethod(DivisionMethod method) { m_method = method; }
    DivisionMethod method() const { return m_method; }

    // The start button: the typed problem, or the one drawn in its place, laid out in the method
    // on cleared tables; the notes start afresh, the cursor goes home and the cells show nothing.
    ExerciseProblem start(std::string_view dividend, std::string_view divisor,
                          const RandomDraw &random);

    // A press at (x, y), twips from the board's corner, with the digit in hand: judged, shown in
    // the cell's marks, the note updated. Writing on cancels the way out's question; the press that
    // completes the division ends it.
    PlacementOutcome press(double x, double y, int cellWidth, int cellHeight);

    // The way out: a first press asks, a second one while the question is open leaves, however
    // long after. Writing a digit, or asking for help, answers it the other way.
    enum class LeaveStep { Nothing, Asked, Left };
    LeaveStep leavePress();
    bool leaveQuestionOpen() const { return m_leaveAsked; }
    // The division ends unfinished (left, or the window closed); what it counted stays readable.
    void leave();
    // The division started last as it stands: at its end, what it ended as.
    DivisionSummary summary() const;

    // The note key saying why the start button would not start these texts in the method: the
    // refusal's, or the board's rows, said the method's own way where its texts have one ("restas.
    // aviso.demasiadas_filas"). Empty when they start.
    std::string refusalKey(std::string_view dividend, std::string_view divisor) const;

    // After the way out, the cells the light solution fills: those the method requires, in the
    // way the child took (the school's at a quotient 0 still open), and the optional ones the
    // child wrote a wrong digit in. A right or corrected digit stays and is not among them; an
    // optional cell left empty stays empty.
    struct SolutionCell
    {
        int Row = 0;
        int Column = 0;
        std::uint8_t Digit = NoDigit; // the right digit
        std::uint8_t Written = NoDigit; // the wrong digit the child left there, or NoDigit
    };
    std::vector<SolutionCell> solutionToShow() const;

    // Help: the note about the cell the method writes next (notes().note()), the cursor sent
    // there; true when the cursor went. Nothing at all when no division runs.
    bool help();

    // The keyboard cursor, within the rows the division's board shows: one step, or straight to a
    // cell it may stand on.
    void moveCursor(CursorStep step) { m_cursor = MoveCursor(m_cursor, step, lastRow()); }
    bool placeCursor(int row, int column);
    // Home and End: the first or last cell of the division on the cursor's row.
    void cursorToRowEdge(bool last);
    // The cursor to the next cell the method writes, as help would send it, but with no note and
    // nothing counted; false when every cell is written or no division runs.
    bool cursorToNextCell();
    // The row of the problem, read and never written on.
    int statementRow() const { return m_exercise.StatementRow; }
    bool isCursorCell(int row, int column) const
    {
        return repartix::isCursorCell(row, column, lastRow());
    }
    // Rows of the board for the division started last, the statement row included: the method's
    // rows for it, never fewer than the abbreviated method's.
    int boardRows() const { return m_boardRows; }
    int lastRow() const { return m_boardRows - 1; }
    // The method's reading of the division started last (the way the child took followed).
    const DivisionGuide &guide() const { return m_notes.guide(); }

    // The notes' texts, for the words of a language set, and the forms of its counts.
    void setNoteTexts(NoteTexts texts, CountForms forms = {});

    // The window's load: no division, every table empty, a random problem of 1 + 4 digits by 1.
    void load();
    // The palette's digit, the one every press writes from now on.
    void selectDigit(std::uint8_t digit) { m_exercise.SelectedDigit = digit; }
    // The buttons that draw a longer random number, back to the shortest after the longest: true
    // when they went back, so that the longest number's cells are to be blanked.
    bool cycleDividendDigits() { return CycleDividendDigits(m_exercise.DividendExtraDigits); }
    bool cycleDivisorDigits() { return CycleDivisorDigits(m_exercise.DivisorDigits); }

    bool running() const { return m_running; }
    // Read only: every change goes through the functions above.
    const Exercise &exercise() const { return m_exercise; }
    const NoteKeeper &notes() const { return m_notes; }
    const BoardCursor &cursor() const { return m_cursor; }
    const CellMarks &marks() const { return m_marks; }

private:
    void end();

    Exercise m_exercise;
    NoteKeeper m_notes;
    BoardCursor m_cursor;
    CellMarks m_marks {};
    DivisionMethod m_method = DivisionMethod::Abbreviated;
    int m_boardRows = AbbreviatedRows;
    int m_dividendLength = 0; // digits of the problem on the statement row
    int m_divisorLength = 0;
    ExerciseProblem m_problem;
    bool m_left = false;
    bool m_running = false;
    bool m_leaveAsked = false;
};

} // namespace repartix
