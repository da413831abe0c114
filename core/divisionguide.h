// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/exercise.h"
#include "core/layout.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace repartix {

// What a cell of rows 1 and below is for in the written division.
enum class CellJob {
    None, // takes no digit
    QuotientDigit, // row 1 from column 10: how many times d fits into P
    RemainderDigit, // a digit of P - q x d: the first L digits of a partial-dividend row, or
                    // any digit of the final remainder row
    BroughtDownDigit // the last digit of a partial-dividend row: the dividend digit above it
};

// The kinds of wrong digit, in the order the record's columns and the notebook list them.
enum class MistakeKind {
    QuotientTooBig, // w x d is more than P
    QuotientTooSmall, // P - w x d is still d or more
    MissingQuotientZero, // P is less than d, so the digit is 0, and w is not
    Subtraction, // a digit of the remainder
    BroughtDown, // another digit than the dividend's in that column
    NoDigitHere // a cell that takes no digit
};
inline constexpr int MistakeKindCount = 6;
using MistakeCounts = std::array<int, MistakeKindCount>; // indexed by MistakeKind

struct BoardCell
{
    int Row = 0;
    int Column = 0;
    friend bool operator==(const BoardCell &, const BoardCell &) = default;
};

// A cell's job with the numbers of that job. Step is k, counted from 0: the k-th quotient digit
// and the subtraction that follows it.
struct CellFacts
{
    CellJob Job = CellJob::None;
    int Step = -1; // 0..n-1 for the three digit jobs, -1 for None
    std::int32_t Divisor = 0; // d
    std::int32_t Partial = 0; // P: the number divided at this step
    int QuotientDigit = 0; // q, 0..9
    std::int32_t Remainder = 0; // P - q x d
    std::string RemainderText; // the remainder as the board writes it, padded to L digits
    int Place = -1; // remainder digit: its index in RemainderText, 0 the leftmost
    int SourceColumn = -1; // brought-down digit: the dividend digit's column on row 0
    std::uint8_t Expected = NoDigit; // the digit this cell takes
};

// One laid-out division seen as the method writes it. Everything is computed once when it is
// made, so the questions a press asks (which job, which kind of mistake) are table look-ups.
class DivisionGuide
{
public:
    DivisionGuide() = default; // no division: every cell takes no digit
    // Texts that passed CheckProblem, without leading zeros, as the start button lays them out.
    DivisionGuide(std::string_view dividend, std::string_view divisor);

    CellFacts facts(int row, int column) const;
    CellJob job(int row, int column) const;

    // The kind of mistake of digit w (0..9) in the cell; nothing when w is its digit.
    std::optional<MistakeKind> classify(int row, int column, std::uint8_t w) const;

    // Every cell that takes a digit, in the order the method writes them: quotient digit k,
    // then its remainder from the units leftwards (the subtraction is done from the right), then
    // the digit brought down, then quotient digit k + 1 ...
    const std::vector<BoardCell> &writingOrder() const { return m_order; }

    // The first cell of the writing order that is not filled; nothing when all are.
    std::optional<BoardCell> nextCell(const CellTable<bool> &filled) const;

    // The cells a note about this cell points at: for a quotient digit the digits of P and of
    // the divisor, for a remainder digit those of P, the quotient digit and the divisor, for a
    // brought-down digit the dividend digit. Empty for a cell that takes no digit.
    std::vector<BoardCell> cellsToTint(int row, int column) const;

    // Once the last cell of every written row (quotient, partial dividends, remainder) is filled,
    // the cells still empty, in writing order; empty before that moment and after completion.
    std::vector<BoardCell> missingCells(const CellTable<bool> &filled) const;

private:
    struct Step
    {
        std::int32_t Partial = 0;
        int QuotientDigit = 0;
        std::string RemainderText;
        std::vector<BoardCell> PartialCells; // where P stands on the board
    };
    struct Role
    {
        CellJob Job = CellJob::None;
        std::int8_t Step = -1;
        std::int8_t Place = -1; // remainder: index in the text; brought down: unused
    };

    std::int32_t m_divisor = 0;
    int m_divisorLength = 0;
    std::string m_dividend;
    std::vector<Step> m_steps;
    CellTable<Role> m_roles {};
    CellTable<std::uint8_t> m_expected {};
    std::vector<BoardCell> m_order;
    std::vector<BoardCell> m_rowEnds; // the last cell of every written row
};

} // namespace repartix
