// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/boardcursor.h"
#include "core/divisionguide.h"
#include "core/exercise.h"
#include "core/exercisestart.h"
#include "core/problemrules.h"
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

// Every method that has room for the problem writes it to the digit: its required cells lie on
// the rows it asks for, off the statement row; its quotient row reads a / b (leading zeros left
// out), and a remainder digit of the last step belongs to a % b. (A last quotient digit 0 writes
// no remainder of its own: the number brought down is left as it stands.)
inline void requireEveryMethodWritesIt(std::string_view dividend, std::string_view divisor)
{
    long a = 0, b = 0;
    std::from_chars(dividend.data(), dividend.data() + dividend.size(), a);
    std::from_chars(divisor.data(), divisor.data() + divisor.size(), b);
    for (const DivisionMethod method : AllMethods) {
        if (!FitsBoard(dividend, divisor, method))
            continue;
        const DivisionGuide guide(dividend, divisor, method);
        const StatementPlace &place = guide.statement();
        require(guide.rowsNeeded() <= MaxBoardRows, "a division that fits takes the board's rows");
        for (const BoardCell cell : guide.writingOrder()) {
            require(cell.Row != place.Row && cell.Row < guide.rowsNeeded() && cell.Column >= 0
                        && cell.Column < TableSize,
                    "every written cell is on the rows the division takes");
            require(guide.expected(cell.Row, cell.Column) <= 9
                        && !guide.isOptional(cell.Row, cell.Column),
                    "every cell in the writing order takes a required digit");
        }
        std::string quotient;
        for (int row = 0; row < TableSize; ++row) {
            for (int column = 0; column < TableSize; ++column) {
                const CellFacts facts = guide.facts(row, column);
                if (facts.Job == CellJob::QuotientDigit && row == place.QuotientRow
                    && facts.Expected != NoDigit)
                    quotient.push_back(char('0' + facts.Expected));
                if (facts.Job == CellJob::RemainderDigit && facts.LastStep)
                    require(facts.Remainder == a % b, "the last remainder is a % b");
            }
        }
        const std::size_t first = quotient.find_first_not_of('0');
        quotient = first == std::string::npos ? "0" : quotient.substr(first);
        require(quotient == std::to_string(a / b), "the quotient row reads a / b");
    }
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
