// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/divisionguide.h"
#include "core/exercise.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace repartix {

// The intermediate texts of one laid-out division.
struct DivisionLayout
{
    std::string Quotient; // N / D without leading zeros
    std::string Remainder; // N mod D, padded with "0" in front to the divisor's length L
    // n - 1 texts of exactly L + 1 digits; item 0 is the last partial dividend of the division,
    // the last item the first one written under the dividend.
    std::vector<std::string> PartialDividends;
    int StartShift = 0; // 1 when the first partial dividend takes L + 1 dividend digits, else 2
};

// Writes the whole written solution of the method into ExpectedDigit (every row but the
// statement's, which it sets in StatementRow) and adds
// one to CellsToFill for every digit required; digits accepted but not required go into
// OptionalDigit, and a second right way into OtherWayDigit (see DivisionGuide::writeInto).
// Expects texts that passed CheckProblem with their leading zeros dropped, ClearBoard just run and
// CellsToFill at 0. The texts of the abbreviated method's layout come back whatever the method.
DivisionLayout LayOutDivision(std::string_view dividend, std::string_view divisor,
                              Exercise &exercise,
                              DivisionMethod method = DivisionMethod::Abbreviated);

// The partial dividends, computed backwards from the quotient and the padded remainder.
std::vector<std::string> BuildPartialDividends(std::string_view quotient,
                                               std::string_view remainder, std::int32_t divisor);

} // namespace repartix
