// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/problemrules.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace repartix {

// One problem of a teacher's list: digit texts that passed CheckProblem, leading zeros dropped.
struct ListedProblem
{
    std::string dividend;
    std::string divisor;
};

// What one line of a list holds.
struct ListLine
{
    enum class Kind {
        Empty, // blank, or a comment: its first non-blank character is "#"
        Problem, // an acceptable problem, in problem
        Refused, // anything else; reason says why, for a diagnostic line
    };
    Kind kind = Kind::Empty;
    ListedProblem problem;
    std::string reason;
    ProblemRefusal why = ProblemRefusal::None; // of a refused line
};

// Reads one line of UTF-8 text: dividend and divisor separated by blanks (spaces, tabs,
// no-break spaces), ":", "/" or "÷", each symbol with or without blanks around it, and blanks
// before and after the line. A number may have its thousands marked with dots ("12.345"); a
// "#" starts a comment that runs to the end of the line. The problem is accepted by
// CheckProblem, as the start button would.
ListLine ParseListLine(std::string_view line);

// A line that was refused, numbered from 1 as an editor shows it.
struct RefusedLine
{
    int lineNumber = 0;
    std::string reason; // in English, for standard error
    ProblemRefusal why = ProblemRefusal::NotTwoNumbers;
};

// The acceptable problems of a list in file order, handed out one after the other and from the
// first again after the last.
class ProblemList
{
public:
    ProblemList() = default;
    // The lines of the file in order, UTF-8.
    explicit ProblemList(const std::vector<std::string> &lines);

    bool empty() const { return m_problems.empty(); }
    const std::vector<ListedProblem> &problems() const { return m_problems; }
    const std::vector<RefusedLine> &refusedLines() const { return m_refused; }

    // The problem after the one handed out last; the first one on the first call and after the
    // last one. Only for a list that is not empty.
    const ListedProblem &next();

private:
    std::vector<ListedProblem> m_problems;
    std::vector<RefusedLine> m_refused;
    std::size_t m_next = 0;
};

// Writes the next problem of the list into both texts digit by digit, as NewDividend and
// NewDivisor do: each digit reaches digitStep with its statement-row cell (dividend from column
// 0, divisor from column 10) before it joins its text. An empty list leaves both texts as they
// are.
void TakeListedProblem(ProblemList &list, std::string &dividend, std::string &divisor,
                       const DigitStep &digitStep);

} // namespace repartix
