// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/boardcursor.h"

#include <algorithm>

namespace repartix {

BoardCursor MoveCursor(BoardCursor cursor, CursorStep step, int bottomRow, int statementRow)
{
    const auto moveRow = [&](int by) {
        int row = cursor.Row + by;
        if (row == statementRow)
            row += by;
        if (isCursorCell(row, cursor.Column, bottomRow, statementRow))
            cursor.Row = row;
    };
    switch (step) {
    case CursorStep::Up:
        moveRow(-1);
        break;
    case CursorStep::Down:
        moveRow(1);
        break;
    case CursorStep::Left:
        cursor.Column = std::max(CursorLeftColumn, cursor.Column - 1);
        break;
    case CursorStep::Right:
        cursor.Column = std::min(CursorRightColumn, cursor.Column + 1);
        break;
    }
    return cursor;
}

void RecordPlacement(CellMarks &marks, const PlacementOutcome &outcome, std::uint8_t digit)
{
    if (outcome.Verdict == PlacementVerdict::Ignored || !insideTables(outcome.Row, outcome.Column))
        return;
    marks[outcome.Row][outcome.Column] = CellMark {digit, outcome.Verdict};
}

std::string CellName(const CellMark &mark, const CellWords &words)
{
    switch (mark.Verdict) {
    case PlacementVerdict::Ignored:
        return words.Empty;
    case PlacementVerdict::WrongDigit:
        return std::to_string(mark.Digit) + ' ' + words.Wrong;
    case PlacementVerdict::RightDigit:
        return std::to_string(mark.Digit) + ' ' + words.Right;
    case PlacementVerdict::CorrectedDigit:
        return std::to_string(mark.Digit) + ' ' + words.Corrected;
    }
    return words.Empty;
}

std::string CellJobWords(const DivisionGuide &guide, int row, int column, const CellWords &words)
{
    const CellFacts facts = guide.facts(row, column);
    switch (facts.Job) {
    case CellJob::None:
        break;
    case CellJob::QuotientDigit:
        return words.Quotient;
    case CellJob::RemainderDigit:
        // Written subtractions write a difference at every step; only the last one is what is
        // left over.
        return WritesProducts(guide.method()) && !facts.LastStep ? words.Difference
                                                                 : words.Remainder;
    case CellJob::BroughtDownDigit:
        return words.BroughtDown;
    case CellJob::ProductDigit:
        return words.Product;
    }
    return {};
}

std::string CellPlace(int row, int column, const CellWords &words)
{
    return words.Row + ' ' + std::to_string(row + 1) + ", " + words.Column + ' '
        + std::to_string(column + 1);
}

} // namespace repartix
