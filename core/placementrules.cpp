// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/placementrules.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace repartix {

namespace {

constexpr std::int16_t MaxErrorCount = std::numeric_limits<std::int16_t>::max();

// Nearest whole twip, a half to the even neighbour (the default rounding mode), then the cell
// index by truncating division. Empty when the position is no 32-bit number at all.
std::optional<int> cellIndex(double position, int cellSize)
{
    const double rounded = std::nearbyint(position);
    if (!(rounded >= std::numeric_limits<std::int32_t>::min()
          && rounded <= std::numeric_limits<std::int32_t>::max()))
        return std::nullopt;
    return static_cast<std::int32_t>(rounded) / cellSize;
}

// The school's way becomes the board's: its digits expected, its count to fill.
void takeOtherWay(Exercise &exercise)
{
    exercise.ExpectedDigit = exercise.OtherWayDigit;
    exercise.CellsToFill = exercise.OtherWayCellsToFill;
    for (auto &row : exercise.OtherWayDigit)
        row.fill(NoDigit);
    exercise.Way = ZeroWay::School;
}

} // namespace

PlacementOutcome JudgePlacement(double X, double Y, int CellWidth, int CellHeight,
                                Exercise &exercise)
{
    const std::optional<int> column = cellIndex(X, CellWidth);
    const std::optional<int> row = cellIndex(Y, CellHeight);
    // The board never delivers such a press; refusing it keeps every table access in range.
    if (!column || !row || !insideTables(*row, *column))
        return {};

    PlacementOutcome outcome;
    outcome.Row = *row;
    outcome.Column = *column;
    outcome.ClickX = *column * CellWidth;
    outcome.ClickY = *row * CellHeight;
    exercise.ClickX = outcome.ClickX;
    exercise.ClickY = outcome.ClickY;

    if (outcome.Row == exercise.StatementRow)
        return outcome; // the statement row takes no digit

    const int r = outcome.Row;
    const int c = outcome.Column;
    const std::uint8_t digit = exercise.SelectedDigit;
    bool right = exercise.ExpectedDigit[r][c] == digit;
    if (exercise.Way == ZeroWay::Open) {
        // The first digit that only one way takes there decides the way; until then both are right.
        const bool rightOtherWay = exercise.OtherWayDigit[r][c] == digit;
        if (right && !rightOtherWay)
            exercise.Way = ZeroWay::Design;
        else if (!right && rightOtherWay) {
            takeOtherWay(exercise);
            right = true;
        }
    }
    const bool optional = !right && exercise.OptionalDigit[r][c] == digit;
    if (!right && !optional) {
        if (exercise.ErrorCount < MaxErrorCount)
            ++exercise.ErrorCount;
        exercise.MarkedWrong[r][c] = true;
        outcome.Verdict = PlacementVerdict::WrongDigit;
        return outcome;
    }

    // A wrong mark stays for the rest of the exercise, so every later right digit shows corrected.
    outcome.Verdict = exercise.MarkedWrong[r][c] ? PlacementVerdict::CorrectedDigit
                                                 : PlacementVerdict::RightDigit;
    if (!exercise.CellFilled[r][c] && !optional) {
        ++exercise.CellsFilled;
        outcome.NewlyFilled = true;
        // Only cells both ways take are filled while the way is open, so once as many are
        // filled as the other way takes, the other way is complete.
        if (exercise.Way == ZeroWay::Open && exercise.CellsFilled == exercise.OtherWayCellsToFill)
            takeOtherWay(exercise);
        outcome.Completed = exercise.CellsFilled == exercise.CellsToFill;
    }
    exercise.CellFilled[r][c] = true;
    return outcome;
}

} // namespace repartix
