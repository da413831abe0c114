// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/notekeeper.h"

#include <algorithm>
#include <string_view>

namespace repartix {

namespace {

// A required 0 written before the first other digit of a remainder: the zero a child leaves out
// because "it is worth nothing".
bool isLeadingZero(const CellFacts &facts)
{
    // The remainder's last digit is excluded, so a remainder of only zeros still keeps its final 0
    // as an ordinary digit; Place below 0 is checked before the size_t cast.
    if (facts.Job != CellJob::RemainderDigit || facts.Optional || facts.Place < 0
        || std::size_t(facts.Place) + 1 >= facts.RemainderText.size())
        return false;
    const auto upToIt = std::string_view(facts.RemainderText).substr(0, facts.Place + 1);
    // For RemainderText "012", Place 0 sees "0" and is a leading zero, while Place 1 sees "01" and
    // is not.
    return upToIt.find_first_not_of('0') == std::string_view::npos;
}

} // namespace

NoteKeeper::NoteKeeper(NoteTexts texts, CountForms forms)
    : m_texts(std::move(texts)), m_forms(std::move(forms))
{ }

// Must run before afterPlacement or help do anything; it clears every level, count and note of the
// previous exercise.
void NoteKeeper::start(DivisionGuide guide)
{
    m_guide = std::move(guide);
    m_running = true;
    m_levels = {};
    m_counts = {};
    m_note.reset();
    m_notesMade = 0;
}

// Levels and counts stay as they are; only the note shown is dropped.
void NoteKeeper::stop()
{
    m_running = false;
    m_note.reset();
}

// The reference returned is to m_note, so it changes with the next call that sets or resets it.
const std::optional<Note> &NoteKeeper::made(Note note)
{
    m_note = std::move(note);
    ++m_notesMade;
    return m_note;
}

NoteLevel NoteKeeper::nextLevel(BoardCell cell)
{
    std::uint8_t &level = m_levels[cell.Row][cell.Column];
    // Each call on one cell raises its level by one up to 3, so repeated mistakes or help on that
    // cell escalate and then stay at the top level.
    level = static_cast<std::uint8_t>(std::min(3, level + 1));
    return static_cast<NoteLevel>(level);
}

const std::optional<Note> &NoteKeeper::afterPlacement(const PlacementOutcome &outcome,
                                                      std::uint8_t digit, const Exercise &exercise)
{
    // Ignored placements, cells outside the tables, or a keeper not running leave the current note
    // untouched.
    if (!m_running || outcome.Verdict == PlacementVerdict::Ignored
        || !insideTables(outcome.Row, outcome.Column))
        return m_note;
    // The guide follows the way the child has chosen, so classify, job and missingCells answer for
    // that way.
    m_guide.follow(exercise.Way);
    const BoardCell cell {outcome.Row, outcome.Column};

    if (outcome.Verdict == PlacementVerdict::WrongDigit) {
        if (const auto kind = m_guide.classify(cell.Row, cell.Column, digit))
            ++m_counts.Mistakes[static_cast<std::size_t>(*kind)];
        const NoteLevel level = nextLevel(cell);
        // A worked step is counted only for a cell that has a job in the guide.
        if (level == NoteLevel::WorkedStep && m_guide.job(cell.Row, cell.Column) != CellJob::None)
            ++m_counts.WorkedSteps;
        return made(CellNote(m_guide, cell, level, digit, exercise.CellFilled, m_texts, m_forms));
    }

    if (m_note) {
        // A note is answered when the child fills its own cell, or one of the cells it points to.
        const bool answered = m_note->About == cell
            || (m_note->PointsElsewhere
                && std::find(m_note->Cells.begin(), m_note->Cells.end(), cell)
                    != m_note->Cells.end());
        if (answered)
            m_note.reset();
    }
    if (outcome.Completed) {
        m_note.reset();
        return m_note;
    }
    const std::vector<BoardCell> missing = m_guide.missingCells(exercise.CellFilled);
    // With a note still showing, a missing-cells note replaces it only when this placement newly
    // filled a cell.
    if (!missing.empty() && (!m_note || outcome.NewlyFilled)) {
        const bool leadingZero = std::any_of(missing.begin(), missing.end(), [&](BoardCell empty) {
            return isLeadingZero(m_guide.facts(empty.Row, empty.Column));
        });
        made(MissingCellsNote(missing, m_texts, m_forms, leadingZero));
    }
    return m_note;
}

const std::optional<Note> &NoteKeeper::help(const Exercise &exercise)
{
    if (!m_running)
        return m_note;
    ++m_counts.HelpAsked;
    m_guide.follow(exercise.Way);
    const std::optional<BoardCell> next = m_guide.nextCell(exercise.CellFilled);
    // With nothing left to fill, help gives the closing text instead of a cell note.
    if (!next) {
        Note done;
        done.Text = NoteText(m_texts, "ayuda.fin");
        return made(std::move(done));
    }
    const NoteLevel level = nextLevel(*next);
    // Asked for again after the worked step, the worked step is shown again, and counted again.
    if (level == NoteLevel::WorkedStep)
        ++m_counts.WorkedSteps;
    return made(
        CellNote(m_guide, *next, level, std::nullopt, exercise.CellFilled, m_texts, m_forms));
}

CellArea NoteArea(const CellTable<bool> &written)
{
    CellArea best;
    int bestCells = 0;
    const auto freeOfDigits = [&written](int top, int left, int bottom, int right) {
        for (int row = top; row <= bottom; ++row)
            for (int column = left; column <= right; ++column)
                if (written[row][column])
                    return false;
        return true;
    };
    // Seven rows by eight columns: every rectangle is tried.
    for (int top = NoteTopRow; top <= NoteBottomRow; ++top)
        for (int left = NoteLeftColumn; left <= NoteRightColumn; ++left)
            for (int bottom = top; bottom <= NoteBottomRow; ++bottom)
                for (int right = left; right <= NoteRightColumn; ++right) {
                    const int cells = (bottom - top + 1) * (right - left + 1);
                    // Among equal areas the wider rectangle wins; with the same width too, the
                    // first found in scan order stays. If every cell holds a digit, the default
                    // CellArea is returned.
                    const bool better = cells > bestCells
                        || (cells == bestCells && right - left > best.Right - best.Left);
                    // The emptiness check runs only for candidates that would improve on the best
                    // so far.
                    if (better && freeOfDigits(top, left, bottom, right)) {
                        best = {top, left, bottom, right};
                        bestCells = cells;
                    }
                }
    return best;
}

} // namespace repartix
