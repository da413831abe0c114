// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/boardcursor.h"

#include <algorithm>

namespace repartix {

// The cursor is taken by value and the moved copy is returned. Each step changes one coordinate by
// one and clamps it to its range, so a step past an edge gives back the same cell. The lower bound
// is the bottomRow passed in, not CursorBottomRow.
BoardCursor MoveCursor(BoardCursor cursor, CursorStep step, int bottomRow)
{
    switch (step) {
    case CursorStep::Up:
        cursor.Row = std::max(CursorTopRow, cursor.Row - 1);
        break;
    case CursorStep::Down:
        cursor.Row = std::min(bottomRow, cursor.Row + 1);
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

BoardCursor RowEdge(const DivisionGuide &guide, BoardCursor cursor, bool last, int dividendLength,
                    int divisorLength)
{
    const StatementPlace &statement = guide.statement();
    // On the statement row the edges come from the two number lengths, not from the guide. The
    // number with the smaller first column is the left one, so the same code serves both layouts.
    if (cursor.Row == statement.Row) {
        // The number on the left and the one on the right of the bracket, whichever they are.
        const bool dividendFirst = statement.FirstDividendColumn < statement.FirstDivisorColumn;
        const int leftLength = dividendFirst ? dividendLength : divisorLength;
        const int rightLength = dividendFirst ? divisorLength : dividendLength;
        // With the dividend from column 0 and the divisor from column 10, lengths 6 and 2: End
        // reaches 10 + 2 - 1 = 11 and Home reaches column 0. If the number on the chosen side has
        // length 0, the column stays.
        const int rightFirst = std::max(statement.FirstDividendColumn, statement.FirstDivisorColumn);
        if (last ? rightLength > 0 : leftLength > 0)
            cursor.Column = last ? rightFirst + rightLength - 1
                                 : std::min(statement.FirstDividendColumn,
                                            statement.FirstDivisorColumn);
        return cursor;
    }
    // A written row is scanned from column 0 rightward for Home, or from CursorRightColumn
    // leftward for End. The first cell whose job is not None wins. If the row has none, the loop
    // ends and the cursor does not move.
    for (int i = 0; i <= CursorRightColumn; ++i) {
        const int column = last ? CursorRightColumn - i : i;
        if (guide.job(cursor.Row, column) != CellJob::None) {
            cursor.Column = column;
            break;
        }
    }
    return cursor;
}

void RecordPlacement(CellMarks &marks, const PlacementOutcome &outcome, std::uint8_t digit)
{
    // Otherwise the cell's mark is overwritten, so the latest judged placement replaces any
    // earlier digit and verdict.
    if (outcome.Verdict == PlacementVerdict::Ignored || !insideTables(outcome.Row, outcome.Column))
        return;
    marks[outcome.Row][outcome.Column] = CellMark {digit, outcome.Verdict};
}

std::string CellName(const CellMark &mark, const CellWords &words, bool missing)
{
    // The missing flag matters only for an Ignored mark. std::to_string receives the uint8_t
    // promoted to int, so digit 3 reads as "3".
    switch (mark.Verdict) {
    case PlacementVerdict::Ignored:
        return missing ? words.Missing : words.Empty;
    case PlacementVerdict::WrongDigit:
        return std::to_string(mark.Digit) + ' ' + words.Wrong;
    case PlacementVerdict::RightDigit:
        return std::to_string(mark.Digit) + ' ' + words.Right;
    case PlacementVerdict::CorrectedDigit:
        return std::to_string(mark.Digit) + ' ' + words.Corrected;
    }
    // Reached only for a verdict outside the listed enumerators.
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
    // A None job, and any value not listed, gives an empty string.
    return {};
}

std::string StepWords(int step, const CellWords &words)
{
    // The step, counted from 0, indexes Ordinals. Outside them it falls back to the number step +
    // 1, so step 5 with four ordinals gives "6".
    const std::string ordinal = step >= 0 && std::size_t(step) < words.Ordinals.size()
        ? words.Ordinals[std::size_t(step)]
        : std::to_string(step + 1);
    std::string text = words.QuotientStep;
    // Only the first "{n}" is replaced. With Ordinals "primera", "segunda", step 1 turns "{n}
    // cifra del cociente" into "segunda cifra del cociente". A text without the placeholder gets
    // the ordinal in front of it.
    const std::size_t at = text.find("{n}");
    if (at == std::string::npos)
        return ordinal + ' ' + text;
    return text.replace(at, 3, ordinal);
}

std::string CellLeftWords(const DivisionGuide &guide, const CellMark &mark, bool filled, int row,
                          int column, const CellWords &words)
{
    // Nothing is left to do in a filled cell, in a cell the guide expects no digit for, or in an
    // optional one.
    if (filled || guide.expected(row, column) == NoDigit || guide.isOptional(row, column))
        return {};
    return mark.Verdict == PlacementVerdict::WrongDigit ? words.ToCorrect : words.ToWrite;
}

std::string CellPlace(int row, int column, const CellWords &words)
{
    return words.Row + ' ' + std::to_string(row + 1) + ", " + words.Column + ' '
        + std::to_string(column + 1);
}

} // namespace repartix
