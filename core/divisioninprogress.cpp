// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/divisioninprogress.h"

#include <algorithm>
#include <utility>

namespace repartix {

// Only the note keeper is built from the arguments; the method, board rows, cursor and flags start
// at their member defaults, so no division runs until start() is called.
DivisionInProgress::DivisionInProgress(NoteTexts texts) : m_notes(std::move(texts)) { }

void DivisionInProgress::setNoteTexts(NoteTexts texts, CountForms forms)
{
    // A freshly constructed keeper replaces the old one as a whole, so whatever the previous
    // keeper held goes with it.
    m_notes = NoteKeeper(std::move(texts), std::move(forms));
}

void DivisionInProgress::load()
{
    // ClearBoard leaves every counter alone, so CellsToFill is zeroed by hand next. The two
    // settings go back to a random dividend of 1 + 4 digits and a divisor of 1 digit.
    ClearBoard(m_exercise, [](int, int) {});
    m_exercise.CellsToFill = 0;
    m_exercise.DividendExtraDigits = 4;
    m_exercise.DivisorDigits = 1;
}

ExerciseProblem DivisionInProgress::start(std::string_view dividend, std::string_view divisor,
                                          const RandomDraw &random)
{
    // StartExercise may draw a fallback problem in place of the typed one (problem.Replaced).
    // m_problem keeps the problem actually laid out, which is what summary() reports.
    ExerciseProblem problem = StartExercise(dividend, divisor, random, m_exercise, m_method);
    m_problem = problem;
    // These flags are reset so that a previous division's leaving or open question does not carry
    // over.
    m_running = true;
    m_left = false;
    m_leaveAsked = false;
    // The guide reads the laid-out problem, never the typed texts, so it matches ExpectedDigit
    // even when a fallback was drawn.
    DivisionGuide guide(problem.Dividend, problem.Divisor, m_method);
    // lastRow() is m_boardRows - 1. A method needing fewer rows than AbbreviatedRows still gets
    // AbbreviatedRows rows.
    m_boardRows = std::max(AbbreviatedRows, guide.rowsNeeded());
    // Home is the first quotient digit, wherever the method writes it.
    m_cursor = {};
    // With an empty writing order the cursor stays at the default BoardCursor.
    if (!guide.writingOrder().empty())
        m_cursor = {guide.writingOrder().front().Row, guide.writingOrder().front().Column};
    // The local guide is moved into the keeper here, so it is read before this line. From now on
    // guide() reads the keeper's copy.
    m_notes.start(std::move(guide));
    m_marks = {};
    // These lengths are what cursorToRowEdge hands to RowEdge for the statement row.
    m_dividendLength = int(problem.Dividend.size());
    m_divisorLength = int(problem.Divisor.size());
    return problem;
}

PlacementOutcome DivisionInProgress::press(double x, double y, int cellWidth, int cellHeight)
{
    // A finished division's board still takes presses, judged as before; only its notes are over.
    const PlacementOutcome outcome = JudgePlacement(x, y, cellWidth, cellHeight, m_exercise);
    // An ignored press changes nothing, not even the open leave question.
    if (outcome.Verdict == PlacementVerdict::Ignored)
        return outcome;
    m_leaveAsked = false;
    RecordPlacement(m_marks, outcome, m_exercise.SelectedDigit);
    // The cursor follows a press only onto a cell it may stand on.
    if (isCursorCell(outcome.Row, outcome.Column))
        m_cursor = {outcome.Row, outcome.Column};
    m_notes.afterPlacement(outcome, m_exercise.SelectedDigit, m_exercise);
    // end() runs only for a running division, so completing the board after leaving does not stop
    // the notes a second time.
    if (outcome.Completed && m_running)
        end();
    return outcome;
}

DivisionInProgress::LeaveStep DivisionInProgress::leavePress()
{
    if (!m_running)
        return LeaveStep::Nothing;
    // The question stays open however many presses pass, unless press() or help() closes it.
    if (m_leaveAsked) {
        leave();
        return LeaveStep::Left;
    }
    m_leaveAsked = true;
    return LeaveStep::Asked;
}

void DivisionInProgress::leave()
{
    // Leaving an already finished division keeps Left false in its summary, but end() still runs.
    if (m_running)
        m_left = true;
    end();
}

DivisionSummary DivisionInProgress::summary() const
{
    // None of this is cleared by end(), so the summary still holds after a division finishes or is
    // left.
    return {m_problem.Dividend,
            m_problem.Divisor,
            m_exercise.CellsToFill,
            m_exercise.ErrorCount,
            m_notes.counts(),
            m_notes.guide().method(),
            m_left};
}

void DivisionInProgress::end()
{
    m_running = false;
    m_leaveAsked = false;
    m_notes.stop();
}

bool DivisionInProgress::help()
{
    if (!m_running)
        return false;
    // The help note takes the question's place: the question is no longer asked.
    m_leaveAsked = false;
    const std::optional<Note> &note = m_notes.help(m_exercise);
    // The cursor moves only when a note came back, its cell has a job, and placeCursor accepts it.
    // That refuses the statement row and cells past lastRow().
    return note && m_notes.guide().job(note->About.Row, note->About.Column) != CellJob::None
        && placeCursor(note->About.Row, note->About.Column);
}

bool DivisionInProgress::placeCursor(int row, int column)
{
    // Sent only to cells that are written on; the statement row is reached with the arrows.
    if (row == m_exercise.StatementRow || !isCursorCell(row, column))
        return false;
    m_cursor = {row, column};
    return true;
}

void DivisionInProgress::cursorToRowEdge(bool last)
{
    // The problem's digit counts let RowEdge find where the statement row's digits end.
    m_cursor = RowEdge(guide(), m_cursor, last, m_dividendLength, m_divisorLength);
}

bool DivisionInProgress::cursorToNextCell()
{
    if (!m_running)
        return false;
    // nextCell reads which cells already hold their right digit. An empty result means none is
    // left to write.
    const std::optional<BoardCell> next = guide().nextCell(m_exercise.CellFilled);
    return next && placeCursor(next->Row, next->Column);
}

std::string DivisionInProgress::refusalKey(std::string_view dividend,
                                           std::string_view divisor) const
{
    const ProblemRefusal why = RefusalOf(dividend, divisor);
    // A refused problem, or one that fits the board in this method, gets its refusal's own key.
    // Only a problem that is otherwise accepted but has too many rows goes on.
    if (why != ProblemRefusal::None || FitsBoard(dividend, divisor, m_method))
        return std::string(RefusalKey(why));
    // The method's name joined to the row key, as in "restas.aviso.demasiadas_filas" in the
    // header.
    std::string own = std::string(MethodName(m_method)) + '.' + std::string(TooManyRowsKey);
    // The plain key is the fallback when the loaded texts give the method's key no non-empty text.
    if (!NoteText(m_notes.texts(), own).empty())
        return own;
    return std::string(TooManyRowsKey);
}

std::vector<DivisionInProgress::SolutionCell> DivisionInProgress::solutionToShow() const
{
    std::vector<SolutionCell> cells;
    const DivisionGuide &way = guide();
    // Every cell of the 21 by 21 tables is scanned, not just the rows the board shows.
    for (int row = 0; row < TableSize; ++row) {
        for (int column = 0; column < TableSize; ++column) {
            const std::uint8_t digit = way.expected(row, column);
            const std::uint8_t written = m_marks[row][column].Digit;
            // Three kinds of cell are skipped: those that expect no digit, those already holding
            // their right digit, and optional cells the child left empty. An optional cell holding
            // a wrong digit is kept.
            if (digit == NoDigit || m_exercise.CellFilled[row][column]
                || (written == NoDigit && way.isOptional(row, column)))
                continue;
            // Written keeps the child's wrong digit, or NoDigit, so that it can be shown beside
            // the right one.
            cells.push_back({row, column, digit, written});
        }
    }
    return cells;
}

} // namespace repartix
