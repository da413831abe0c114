// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/exercise.h"
#include "core/problemrules.h"

#include <string>
#include <string_view>

namespace repartix {

// The problem an exercise is played on, as the entry boxes show it from then on.
struct ExerciseProblem
{
    std::string Dividend;
    std::string Divisor;
    bool Replaced = false; // the typed problem was refused and a fallback problem drawn instead
};

// The rules of the start button, in their order: ErrorCount, CellsFilled and CellsToFill back to
// 0; the typed problem taken without its leading zeros when CheckProblem accepts it for the
// method, otherwise a fallback problem drawn (dividend first, always fitting); the board tables
// cleared; the whole written solution of the method laid out into ExpectedDigit. Painting is left
// to the caller: the tables and counters are all this touches.
ExerciseProblem StartExercise(std::string_view dividend, std::string_view divisor,
                              const RandomDraw &random, Exercise &exercise,
                              DivisionMethod method = DivisionMethod::Abbreviated);

} // namespace repartix
