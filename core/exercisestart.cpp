// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/exercisestart.h"

#include "core/layout.h"

namespace repartix {

ExerciseProblem StartExercise(std::string_view dividend, std::string_view divisor,
                              const RandomDraw &random, Exercise &exercise, DivisionMethod method)
{
    exercise.ErrorCount = 0;
    exercise.CellsFilled = 0;
    exercise.CellsToFill = 0;

    ExerciseProblem problem;
    if (CheckProblem(dividend, divisor, method)) {
        // The layout lines rows up under the digits, so a leading zero must not count as one.
        problem.Dividend = WithoutLeadingZeros(dividend);
        problem.Divisor = WithoutLeadingZeros(divisor);
    } else {
        NewFallbackProblem(problem.Dividend, problem.Divisor, random);
        problem.Replaced = true;
    }

    ClearBoard(exercise, [](int, int) {});
    LayOutDivision(problem.Dividend, problem.Divisor, exercise, method);
    return problem;
}

} // namespace repartix
