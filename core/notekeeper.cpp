// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/notekeeper.h"

#include <algorithm>

namespace repartix {

NoteKeeper::NoteKeeper(NoteTexts texts) : m_texts(std::move(texts)) { }

void NoteKeeper::start(DivisionGuide guide)
{
    m_guide = std::move(guide);
    m_running = true;
    m_levels = {};
    m_counts = {};
    m_note.reset();
}

void NoteKeeper::stop()
{
    m_running = false;
    m_note.reset();
}

NoteLevel NoteKeeper::nextLevel(BoardCell cell)
{
    std::uint8_t &level = m_levels[cell.Row][cell.Column];
    level = static_cast<std::uint8_t>(std::min(3, level + 1));
    return static_cast<NoteLevel>(level);
}

const std::optional<Note> &NoteKeeper::afterPlacement(const PlacementOutcome &outcome,
                                                      std::uint8_t digit, const Exercise &exercise)
{
    if (!m_running || outcome.Verdict == PlacementVerdict::Ignored
        || !insideTables(outcome.Row, outcome.Column))
        return m_note;
    m_guide.follow(exercise.Way);
    const BoardCell cell {outcome.Row, outcome.Column};

    if (outcome.Verdict == PlacementVerdict::WrongDigit) {
        if (const auto kind = m_guide.classify(cell.Row, cell.Column, digit))
            ++m_counts.Mistakes[static_cast<std::size_t>(*kind)];
        const NoteLevel level = nextLevel(cell);
        if (level == NoteLevel::WorkedStep && m_guide.job(cell.Row, cell.Column) != CellJob::None)
            ++m_counts.WorkedSteps;
        m_note = CellNote(m_guide, cell, level, digit, exercise.CellFilled, m_texts);
        return m_note;
    }

    if (m_note) {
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
    if (!missing.empty() && (!m_note || outcome.NewlyFilled))
        m_note = MissingCellsNote(missing, m_texts);
    return m_note;
}

const std::optional<Note> &NoteKeeper::help(const Exercise &exercise)
{
    if (!m_running)
        return m_note;
    ++m_counts.HelpAsked;
    m_guide.follow(exercise.Way);
    const std::optional<BoardCell> next = m_guide.nextCell(exercise.CellFilled);
    if (!next) {
        Note done;
        done.Text = NoteText(m_texts, "ayuda.fin");
        m_note = done;
        return m_note;
    }
    const NoteLevel level = nextLevel(*next);
    if (level == NoteLevel::WorkedStep)
        ++m_counts.WorkedSteps;
    m_note = CellNote(m_guide, *next, level, std::nullopt, exercise.CellFilled, m_texts);
    return m_note;
}

} // namespace repartix
