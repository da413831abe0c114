// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>

namespace repartix {

// Rows and columns of every board table are 0..20, whatever part the visible board shows.
inline constexpr int TableSize = 21;

// The column right of the bracket: the divisor's first digit on row 0, the quotient's on row 1
// (the English layout has its divisor left of the bracket: see StatementPlace).
inline constexpr int DivisorColumn = 10;

// The free cells under the quotient, which no division writes on (rows 2 to 8, columns 10 to 17):
// the note in the margin goes there.
inline constexpr int NoteTopRow = 2;
inline constexpr int NoteBottomRow = 8;
inline constexpr int NoteLeftColumn = DivisorColumn;
inline constexpr int NoteRightColumn = 17;

// Held by an ExpectedDigit cell that expects nothing; no palette digit (0..9) equals it.
inline constexpr std::uint8_t NoDigit = 25;

// At a quotient digit 0 the abbreviated method has two right ways: the design's writes the
// partial dividend again one row lower, the school's brings the next dividend digit down beside it.
enum class ZeroWay : std::uint8_t {
    Single, // the division is written one way only
    Open, // both ways are right until a digit that only one of them takes is written
    Design,
    School
};

// Indexed [row][column].
template<typename T> using CellTable = std::array<std::array<T, TableSize>, TableSize>;

constexpr bool insideTables(int row, int column)
{
    return row >= 0 && row < TableSize && column >= 0 && column < TableSize;
}

// The board tables, the counters of the running exercise and the two digit-count settings.
// Row StatementRow is the statement row. It is row 0 (dividend from column 0, divisor from column
// 10) but in the English layout; the quotient goes on row 1 from column 10, the partial dividends
// and the remainder on rows 1, 2, ... under the dividend. Columns 8 and 9 never hold a digit.
struct Exercise
{
    Exercise();

    CellTable<std::uint8_t> ExpectedDigit; // 0..9, or NoDigit
    // A digit accepted there but never required (a leading zero of a written difference); NoDigit
    // where the cell holds a required digit or none.
    CellTable<std::uint8_t> OptionalDigit;
    // While Way is Open, the school's way beside ExpectedDigit and CellsToFill, which hold the
    // design's; the judge swaps them in when the child takes the school's way.
    CellTable<std::uint8_t> OtherWayDigit;
    int OtherWayCellsToFill = 0;
    ZeroWay Way = ZeroWay::Single;
    CellTable<bool> MarkedWrong {}; // a wrong digit was placed here in this exercise
    CellTable<bool> CellFilled {}; // the right digit is in; not counted again

    int CellsToFill = 0;
    std::uint8_t CellsFilled = 0;
    int StatementRow = 0; // the row that takes no digit: set by the layout of each division
    std::int16_t ErrorCount = 0; // stays at 32767 once it gets there
    std::uint8_t SelectedDigit = 0;
    int DividendExtraDigits = 4; // 4..7: a random dividend has 1 + this many digits
    std::uint8_t DivisorDigits = 1; // 1..4

    // Left and top, in twips, of the cell of the latest press on the board.
    int ClickX = 0;
    int ClickY = 0;
};

// Table half of ClearBoard. Visits the cells row by row, rows 0..20 and within a row columns
// 0..20; for each cell it resets ExpectedDigit, OptionalDigit, OtherWayDigit, MarkedWrong and
// CellFilled, then hands the cell to paintCell(row, column) in the same visit. The division then
// has one way; every counter stays untouched.
template<typename CellStep> void ClearBoard(Exercise &exercise, CellStep &&paintCell)
{
    for (int row = 0; row < TableSize; ++row) {
        for (int column = 0; column < TableSize; ++column) {
            exercise.ExpectedDigit[row][column] = NoDigit;
            exercise.OptionalDigit[row][column] = NoDigit;
            exercise.OtherWayDigit[row][column] = NoDigit;
            exercise.MarkedWrong[row][column] = false;
            exercise.CellFilled[row][column] = false;
            paintCell(row, column);
        }
    }
    exercise.Way = ZeroWay::Single;
}

} // namespace repartix
