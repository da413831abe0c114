// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/divisionguide.h"
#include "core/notetexts.h"
#include "core/placementrules.h"

#include <optional>

namespace repartix {

// What the notes of one exercise counted, for the record and the notebook.
struct NoteCounts
{
    MistakeCounts Mistakes {}; // wrong digits by kind
    int HelpAsked = 0;
    int WorkedSteps = 0; // notes shown at the third level
};

// The note in the margin through one exercise. Each cell climbs its own three levels: every
// wrong digit written there, and every request for help about it, shows the next level (the
// third then stays). It reads the judged placements and the tables; it changes no table, counter
// or verdict.
class NoteKeeper
{
public:
    // forms chooses the words of a count in the texts' language.
    explicit NoteKeeper(NoteTexts texts = {}, CountForms forms = {});

    // A new exercise: levels, counts and the note start afresh.
    void start(DivisionGuide guide);
    // No exercise: no note, nothing to help with.
    void stop();

    // The guide follows the way at a quotient 0 that the exercise took (the school's while open).
    // After JudgePlacement wrote digit: a wrong digit gets the note about its cell; a right
    // digit in the cell the note is about takes it away; once every written row has its last
    // digit, cells still empty get a note of their own. Returns the note now shown.
    const std::optional<Note> &afterPlacement(const PlacementOutcome &outcome, std::uint8_t digit,
                                              const Exercise &exercise);

    // Help: the note about the cell the method writes next (one level further if asked again);
    // nothing when no exercise runs. The cell the note is about is where the cursor goes.
    const std::optional<Note> &help(const Exercise &exercise);

    const std::optional<Note> &note() const { return m_note; }
    // How many notes were made this exercise: a note made again with the same words (a fourth
    // request for help about one cell) counts, a note kept does not. The window shows a note
    // anew, and a screen reader speaks it, when this grows.
    int notesMade() const { return m_notesMade; }
    const NoteCounts &counts() const { return m_counts; }
    const DivisionGuide &guide() const { return m_guide; }
    const NoteTexts &texts() const { return m_texts; }

private:
    NoteLevel nextLevel(BoardCell cell);
    const std::optional<Note> &made(Note note);

    NoteTexts m_texts;
    CountForms m_forms;
    DivisionGuide m_guide;
    bool m_running = false;
    CellTable<std::uint8_t> m_levels {}; // the last level shown per cell, 0 for none
    NoteCounts m_counts;
    std::optional<Note> m_note;
    int m_notesMade = 0;
};

// A rectangle of board cells, both ends included.
struct CellArea
{
    int Top = 0;
    int Left = 0;
    int Bottom = -1;
    int Right = -1;

    bool empty() const { return Bottom < Top || Right < Left; }
    bool operator==(const CellArea &) const = default;
};

// Where the note goes so that it covers no digit the child wrote: the largest rectangle of the
// free cells under the quotient (NoteTopRow..NoteBottomRow, NoteLeftColumn..NoteRightColumn) in
// which written has no cell, the wider, then the higher, then the further left of equal ones. The
// whole free area when nothing is written there; empty when every cell of it is.
CellArea NoteArea(const CellTable<bool> &written);

} // namespace repartix
