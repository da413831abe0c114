// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/exercise.h"

#include <string>
#include <string_view>
#include <vector>

namespace repartix::test {

// A board as text: one line per row from row 0, one character per column from column 0, '.' for
// a cell that shows nothing. Each line ends after its last mark and the picture after its last
// marked row, so in a C++ raw string the statement row is the empty line right after R"(.
template<typename CellMark> std::string boardPicture(CellMark &&markOf)
{
    std::vector<std::string> lines;
    for (int row = 0; row < TableSize; ++row) {
        std::string line;
        for (int column = 0; column < TableSize; ++column)
            line.push_back(markOf(row, column));
        line.erase(line.find_last_not_of('.') + 1);
        lines.push_back(line);
    }
    while (!lines.empty() && lines.back().empty())
        lines.pop_back();
    std::string picture;
    for (const std::string &line : lines)
        picture += line + '\n';
    return picture;
}

inline std::string digitPicture(const CellTable<std::uint8_t> &digits)
{
    return boardPicture([&](int row, int column) {
        const std::uint8_t digit = digits[row][column];
        return digit == NoDigit ? '.' : static_cast<char>('0' + digit);
    });
}

// Expected digits from a picture as digitPicture draws it; CellsToFill counts them.
inline void setExpectedDigits(Exercise &exercise, std::string_view picture)
{
    int row = 0;
    int column = 0;
    for (const char mark : picture) {
        if (mark == '\n') {
            ++row;
            column = 0;
            continue;
        }
        if (mark >= '0' && mark <= '9') {
            exercise.ExpectedDigit.at(row).at(column) = static_cast<std::uint8_t>(mark - '0');
            ++exercise.CellsToFill;
        }
        ++column;
    }
}

inline std::string pictureMismatch(const std::string &expected, const std::string &actual)
{
    return "boards differ\nexpected:\n" + expected + "actual:\n" + actual;
}

} // namespace repartix::test
