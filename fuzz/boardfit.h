// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/boardcursor.h"
#include "core/exercise.h"
#include "core/exercisestart.h"
#include "fuzz/scratchfolder.h"

#include <charconv>
#include <string>
#include <string_view>

namespace repartix::fuzz {

// Every digit of the written solution of an exercise just started lies in a cell the child can
// write on, CellsToFill counts them, and the quotient on row 1 from column 10 is a / b.
inline void requireSolutionFitsTheBoard(const Exercise &exercise, std::string_view dividend,
                                        std::string_view divisor)
{
    int digits = 0;
    for (int row = 0; row < TableSize; ++row) {
        for (int column = 0; column < TableSize; ++column) {
            if (exercise.ExpectedDigit[row][column] == NoDigit)
                continue;
            ++digits;
            require(exercise.ExpectedDigit[row][column] <= 9, "an expected cell holds a digit");
            require(row != exercise.StatementRow && isCursorCell(row, column),
                    "every expected digit is on the written board");
            require(column != 8 && column != 9, "columns 8 and 9 stay empty");
        }
    }
    require(digits == exercise.CellsToFill, "CellsToFill counts the expected digits");

    long a = 0, b = 0;
    std::from_chars(dividend.data(), dividend.data() + dividend.size(), a);
    std::from_chars(divisor.data(), divisor.data() + divisor.size(), b);
    std::string quotient;
    for (int column = 10; column < TableSize && exercise.ExpectedDigit[1][column] != NoDigit;
         ++column)
        quotient.push_back(char('0' + exercise.ExpectedDigit[1][column]));
    require(quotient == std::to_string(a / b), "the quotient row reads a / b");
}

// The problem laid out as the start button would, with no random draw needed.
inline void requireFitsTheBoard(const std::string &dividend, const std::string &divisor)
{
    Exercise exercise;
    const ExerciseProblem started = StartExercise(
        dividend, divisor, [] { return 0.0; }, exercise);
    require(!started.Replaced, "an acceptable problem is played as it is");
    requireSolutionFitsTheBoard(exercise, started.Dividend, started.Divisor);
}

} // namespace repartix::fuzz
