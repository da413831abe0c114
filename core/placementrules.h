// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/exercise.h"

namespace repartix {

enum class PlacementVerdict {
    Ignored, // the press fell on the statement row
    WrongDigit, // the selected digit is not the one expected (always so on a NoDigit cell)
    RightDigit, // expected digit, cell not marked wrong in this exercise
    CorrectedDigit // expected digit, cell marked wrong earlier in this exercise
};

struct PlacementOutcome
{
    PlacementVerdict Verdict = PlacementVerdict::Ignored;
    int Row = 0;
    int Column = 0;
    int ClickX = 0; // Column x CellWidth, twips
    int ClickY = 0; // Row x CellHeight, twips
    bool NewlyFilled = false; // the cell got its right digit for the first time
    bool Completed = false; // CellsFilled now equals CellsToFill; implies NewlyFilled
};

// Judges a press at (X, Y), twips from the board's top-left corner, with SelectedDigit.
// Updates the tables, the counters and ClickX/ClickY; touches nothing else. A digit of
// OptionalDigit is right and fills its cell without counting. While Way is Open a digit of either
// way is right, and the first one only one way takes there (or the school's way complete) decides
// the way: the school's then replaces ExpectedDigit and CellsToFill. CellWidth and
// CellHeight are positive. A press whose cell lies outside the tables is Ignored without touching
// anything, ClickX/ClickY included, and its outcome carries only the verdict.
PlacementOutcome JudgePlacement(double X, double Y, int CellWidth, int CellHeight,
                                Exercise &exercise);

} // namespace repartix
