// SPDX-License-Identifier: GPL-3.0-or-later
// The start button on whatever was typed into the two entry boxes. Input: dividend "/" divisor
// "/" and then bytes that are the random draws of a fallback problem.
#include "core/exercisestart.h"
#include "core/problemrules.h"
#include "fuzz/boardfit.h"
#include "fuzz/scratchfolder.h"

#include <string_view>

using namespace repartix;
using namespace repartix::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    std::string_view input(reinterpret_cast<const char *>(data), size);
    const std::size_t firstSlash = input.find('/');
    const std::string_view typedDividend = input.substr(0, firstSlash);
    input.remove_prefix(firstSlash == std::string_view::npos ? input.size() : firstSlash + 1);
    const std::size_t secondSlash = input.find('/');
    const std::string_view typedDivisor = input.substr(0, secondSlash);
    input.remove_prefix(secondSlash == std::string_view::npos ? input.size() : secondSlash + 1);

    // Draws from 0 to just under 1, and 1.0 itself for a byte of 255 (counted as the largest).
    std::size_t next = 0;
    const RandomDraw random = [&] {
        if (next >= input.size())
            return 0.5;
        const auto byte = static_cast<unsigned char>(input[next++]);
        return byte == 255 ? 1.0 : byte / 255.0;
    };

    Exercise exercise;
    exercise.ErrorCount = 5;
    exercise.CellsFilled = 3;
    const ExerciseProblem started = StartExercise(typedDividend, typedDivisor, random, exercise);

    const bool acceptable = CheckProblem(typedDividend, typedDivisor);
    require(started.Replaced == !acceptable, "only a refused problem is replaced");
    if (acceptable)
        require(started.Dividend == WithoutLeadingZeros(typedDividend)
                    && started.Divisor == WithoutLeadingZeros(typedDivisor),
                "an accepted problem is played without its leading zeros");
    require(CheckProblem(started.Dividend, started.Divisor), "the problem played is acceptable");
    require(exercise.ErrorCount == 0 && exercise.CellsFilled == 0, "the counters start at 0");
    requireSolutionFitsTheBoard(exercise, started.Dividend, started.Divisor);
    requireEveryMethodWritesIt(started.Dividend, started.Divisor);
    return 0;
}
