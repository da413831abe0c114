// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/layout.h"

#include "core/digits.h"

namespace repartix {

namespace {

// Lays the digits of text on one row from firstColumn rightwards, counting each one written.
// Cells outside the tables are skipped: valid problems never reach them, and nothing else may
// write past the tables.
void writeDigits(Exercise &exercise, int row, int firstColumn, std::string_view text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        const int column = firstColumn + static_cast<int>(i);
        if (!insideTables(row, column))
            continue;
        exercise.ExpectedDigit[row][column] = static_cast<std::uint8_t>(text[i] - '0');
        ++exercise.CellsToFill;
    }
}

} // namespace

DivisionLayout LayOutDivision(std::string_view dividend, std::string_view divisor,
                              Exercise &exercise, DivisionMethod method)
{
    const std::int32_t dividendValue = valueOf(dividend);
    const std::int32_t divisorValue = valueOf(divisor);
    const std::size_t divisorLength = divisor.size();

    DivisionLayout layout;
    layout.Quotient = std::to_string(dividendValue / divisorValue);
    layout.Remainder = paddedWithZeros(std::to_string(dividendValue % divisorValue), divisorLength);
    layout.PartialDividends
        = BuildPartialDividends(layout.Quotient, layout.Remainder, divisorValue);
    // Equal values give 2: the first partial dividend then takes only L digits.
    layout.StartShift = divisorValue > valueOf(dividend.substr(0, divisorLength)) ? 1 : 2;
    exercise.StatementRow = StatementPlaceOf(method, static_cast<int>(divisorLength)).Row;

    // Texts the start button would lay out are written by the method; others, which only a
    // caller bypassing the start button hands in, as far as the tables reach.
    if (isDigitText(dividend) && isDigitText(divisor) && divisorValue > 0
        && dividendValue >= divisorValue) {
        DivisionGuide(dividend, divisor, method).writeInto(exercise);
        return layout;
    }
    const int n = static_cast<int>(layout.Quotient.size());
    writeDigits(exercise, 1, DivisorColumn, layout.Quotient);

    // Item j sits on row n - 1 - j: the first partial dividend of the division is the last item.
    for (int j = 0; j < static_cast<int>(layout.PartialDividends.size()); ++j) {
        const int row = n - 1 - j;
        writeDigits(exercise, row, 1 + row - layout.StartShift, layout.PartialDividends[j]);
    }
    writeDigits(exercise, n, 1 + n - layout.StartShift, layout.Remainder);
    return layout;
}

std::vector<std::string> BuildPartialDividends(std::string_view quotient,
                                               std::string_view remainder, std::int32_t divisor)
{
    const std::size_t divisorLength = std::to_string(divisor).size();
    std::vector<std::string> partialDividends;
    if (quotient.empty())
        return partialDividends;

    // Walks back from the last step: each partial dividend is divisor x its quotient digit plus
    // the remainder of that step, and without its last digit it is the remainder of the step
    // before. The first quotient digit belongs to digits of the dividend itself and is not used.
    std::int64_t carried = valueOf(remainder);
    std::string_view unused = quotient;
    for (std::size_t i = 1; i < quotient.size(); ++i) {
        const int quotientDigit = unused.back() - '0';
        unused.remove_suffix(1);
        const std::int64_t value = carried + std::int64_t {divisor} * quotientDigit;
        partialDividends.push_back(paddedWithZeros(std::to_string(value), divisorLength + 1));
        carried = value / 10;
    }
    return partialDividends;
}

} // namespace repartix
