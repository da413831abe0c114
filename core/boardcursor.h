// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/divisionguide.h"
#include "core/exercise.h"
#include "core/placementrules.h"

#include <cstdint>
#include <string>
#include <vector>

namespace repartix {

// The cells the keyboard cursor can stand on: the statement row (row 0, row 1 in the English
// layout), read there and never written on, and every written row down to the last row the
// division's board shows, in every column of the board. CursorBottomRow is the last row of the
// abbreviated method's board; a division that needs more rows hands its own last row.
inline constexpr int CursorTopRow = 0;
inline constexpr int CursorBottomRow = AbbreviatedRows - 1;
inline constexpr int CursorLeftColumn = 0;
inline constexpr int CursorRightColumn = 17;

constexpr bool isCursorCell(int row, int column, int bottomRow = CursorBottomRow)
{
    return row >= CursorTopRow && row <= bottomRow && column >= CursorLeftColumn
        && column <= CursorRightColumn;
}

// The cell that the digit keys write into. Each exercise starts on the first quotient digit.
struct BoardCursor
{
    int Row = 1; // a written row down to the board's last one
    int Column = DivisorColumn; // CursorLeftColumn..CursorRightColumn
};

enum class CursorStep { Up, Down, Left, Right };

// One cell in the given direction; at an edge (bottomRow the last row) the cursor stays where it
// is.
BoardCursor MoveCursor(BoardCursor cursor, CursorStep step, int bottomRow = CursorBottomRow);

// The first or the last cell of the division on the cursor's row, as Home and End reach it: on a
// written row the leftmost or rightmost cell the method writes, on the statement row its leftmost
// or rightmost digit (lengths in digits). A row without such a cell
// keeps the cursor where it is.
BoardCursor RowEdge(const DivisionGuide &guide, BoardCursor cursor, bool last, int dividendLength,
                    int divisorLength);

// What a cell shows since the exercise started: the digit written there last and its verdict.
// Ignored with NoDigit for a cell nothing has been written into.
struct CellMark
{
    std::uint8_t Digit = NoDigit;
    PlacementVerdict Verdict = PlacementVerdict::Ignored;
};

using CellMarks = CellTable<CellMark>;

// Records a judged placement of digit; an Ignored outcome changes nothing.
void RecordPlacement(CellMarks &marks, const PlacementOutcome &outcome, std::uint8_t digit);

// The words that name a cell and its place, UTF-8, in the child's language.
struct CellWords
{
    std::string Row;
    std::string Column;
    std::string Empty;
    std::string Right;
    std::string Wrong;
    std::string Corrected;
    // A cell's job in the child's words.
    std::string Quotient; // "cociente"
    std::string Remainder; // "resto": the abbreviated method's remainders, the last difference
    std::string BroughtDown; // "cifra bajada"
    std::string Product; // "producto"
    std::string Difference; // "resta": a written difference with a number brought down beside
    std::string Missing; // "falta": an empty cell the note on missing digits counts
    std::string Solution; // "solución": a digit shown for a division left
    std::string QuotientStep; // "{n} cifra del cociente", {n} an ordinal
    std::vector<std::string> Ordinals; // "primera", "segunda", ... one for each quotient digit
    std::string ToWrite; // "por escribir": a cell that still takes its digit
    std::string ToCorrect; // "por corregir": a cell whose digit is wrong
};

// What a cell holds, as a screen reader says it: "vacía", "3 correcta"; an empty cell the note on
// missing digits counts is "falta".
std::string CellName(const CellMark &mark, const CellWords &words, bool missing = false);

// Which quotient digit the division is at, in those words: "segunda cifra del cociente" for step
// 1 (counted from 0).
std::string StepWords(int step, const CellWords &words);

// What the child still has to do in the cell: "por escribir" for an empty cell that takes a
// digit, "por corregir" for a wrong one; empty for a cell that is done or takes none.
std::string CellLeftWords(const DivisionGuide &guide, const CellMark &mark, bool filled, int row,
                          int column, const CellWords &words);

// What the method writes in the cell, in those words: "cociente", "producto"; empty for a cell
// that takes no digit.
std::string CellJobWords(const DivisionGuide &guide, int row, int column, const CellWords &words);

// Where a cell is: "fila 2, columna 11". Rows and columns are counted from 1, as a person counts
// them, so table row 1 is "fila 2".
std::string CellPlace(int row, int column, const CellWords &words);

} // namespace repartix
