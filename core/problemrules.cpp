// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/problemrules.h"

#include "core/digits.h"
#include "core/exercise.h"

namespace repartix {

namespace {

// The integer part of r x span, kept in 0..span - 1 so that a generator which lets a draw round
// up to 1.0 still gives a number in range.
int scaledDraw(const RandomDraw &random, int span)
{
    // For span 9 a draw of 0.5 gives 4.5, read as 4; the checks below keep the result in 0..span -
    // 1.
    const double scaled = random() * span;
    // Written negated so a NaN draw, which fails every comparison, falls to 0 along with negative
    // ones.
    if (!(scaled >= 0.0))
        return 0;
    // A draw of 1.0 with span 9 gives 9.0, kept as 8.
    if (scaled >= span)
        return span - 1;
    return static_cast<int>(scaled);
}

// A random number of count digits, the first 1..9, on row 0 from firstColumn.
void writeRandomDigits(std::string &text, int count, int firstColumn, const RandomDraw &random,
                       const DigitStep &digitStep)
{
    // Digit k = 0 leads and is drawn 1..9, so the number has exactly count digits with no leading
    // zero; the others are 0..9, and each goes to the step on row 0.
    writeDigitsStepped(
        text, count, firstColumn,
        [&random](int k) { return k == 0 ? scaledDraw(random, 9) + 1 : scaledDraw(random, 10); },
        [&digitStep](int digit, int column) { digitStep(digit, 0, column); });
}

} // namespace

bool CheckProblem(std::string_view dividend, std::string_view divisor)
{
    if (!isDigitText(dividend) || !isDigitText(divisor))
        return false;
    const std::int32_t a = valueOf(dividend);
    const std::int32_t b = valueOf(divisor);
    // For "12" and "5": 12 > 1, 5 > 1 and 5 < 12, so true; "5" and "5" fail b < a.
    return a > 1 && b > 1 && b < a;
}

ProblemRefusal RefusalOf(std::string_view dividend, std::string_view divisor)
{
    // all_of holds for an empty text, so an empty number passes here and is refused below by its
    // value, not as NotTwoNumbers.
    const auto digitsOnly = [](std::string_view text) {
        return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    if (!digitsOnly(dividend) || !digitsOnly(divisor))
        return ProblemRefusal::NotTwoNumbers;
    // The checks run in the enum's order and the first broken rule is reported: "9" and "20" pass
    // the digit, length and both size tests and end as DivisorNotLess.
    if (dividend.size() > MaxDigits || divisor.size() > MaxDigits)
        return ProblemRefusal::TooManyDigits;
    const std::int32_t a = valueOf(dividend);
    const std::int32_t b = valueOf(divisor);
    if (a <= 1)
        return ProblemRefusal::DividendTooSmall;
    if (b <= 1)
        return ProblemRefusal::DivisorTooSmall;
    if (b >= a)
        return ProblemRefusal::DivisorNotLess;
    return ProblemRefusal::None;
}

std::string_view RefusalKey(ProblemRefusal why)
{
    // The literals live for the whole program, so the returned views stay valid; None breaks out
    // to the empty view.
    switch (why) {
    case ProblemRefusal::NotTwoNumbers:
        return "aviso.no_son_dos_numeros";
    case ProblemRefusal::TooManyDigits:
        return "aviso.mas_de_8_cifras";
    case ProblemRefusal::DividendTooSmall:
        return "aviso.dividendo_pequeno";
    case ProblemRefusal::DivisorTooSmall:
        return "aviso.divisor_pequeno";
    case ProblemRefusal::DivisorNotLess:
        return "aviso.divisor_no_menor";
    case ProblemRefusal::MisplacedDots:
        return "aviso.puntos";
    case ProblemRefusal::None:
        break;
    }
    return {};
}

bool FitsBoard(std::string_view dividend, std::string_view divisor, DivisionMethod method)
{
    return RowsNeeded(dividend, divisor, method) <= MaxBoardRows;
}

bool CheckProblem(std::string_view dividend, std::string_view divisor, DivisionMethod method)
{
    // && stops at a refused pair, so FitsBoard only sees texts CheckProblem accepts, as its
    // contract asks.
    return CheckProblem(dividend, divisor) && FitsBoard(dividend, divisor, method);
}

std::string WithoutLeadingZeros(std::string_view digits)
{
    // "045" gives "45"; "000" finds no other digit and gives "0"; an empty text gives an empty
    // string.
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string_view::npos)
        return digits.empty() ? std::string() : std::string("0");
    return std::string(digits.substr(first));
}

void NewFallbackProblem(std::string &dividend, std::string &divisor, const RandomDraw &random)
{
    // One draw each, dividend first: 0..8999 + 1000 is 1000..9999, and 0..7 + 2 is 2..9.
    dividend = std::to_string(scaledDraw(random, 9000) + 1000);
    divisor = std::to_string(scaledDraw(random, 8) + 2);
}

void NewDividend(std::string &dividend, int DividendExtraDigits, const RandomDraw &random,
                 const DigitStep &digitStep)
{
    writeRandomDigits(dividend, 1 + DividendExtraDigits, 0, random, digitStep);
}

void NewDivisor(std::string &divisor, std::uint8_t DivisorDigits, const RandomDraw &random,
                const DigitStep &digitStep)
{
    // A divisor of 1 is the only random problem the start button refuses (every random dividend
    // has 5 digits or more), so a one-digit divisor is drawn from 2..9 alone: the distribution of
    // drawing until the start button accepts, in one draw.
    const bool oneDigit = DivisorDigits <= 1;
    writeDigitsStepped(
        divisor, DivisorDigits, DivisorColumn,
        [&random, oneDigit](int k) {
            if (k != 0)
                return scaledDraw(random, 10);
            // One digit: 0..7 + 2 gives 2..9; longer: 0..8 + 1 gives a leading 1..9.
            return oneDigit ? scaledDraw(random, 8) + 2 : scaledDraw(random, 9) + 1;
        },
        [&digitStep](int digit, int column) { digitStep(digit, 0, column); });
}

void NewProblem(std::string &dividend, std::string &divisor, int DividendExtraDigits,
                std::uint8_t DivisorDigits, DivisionMethod method, const RandomDraw &random,
                const DigitStep &digitStep)
{
    // Both numbers are redrawn each time, every digit reaching the step; if no pair fits, the last
    // pair drawn stays.
    for (int draw = 0; draw < MaxProblemDraws; ++draw) {
        NewDividend(dividend, DividendExtraDigits, random, digitStep);
        NewDivisor(divisor, DivisorDigits, random, digitStep);
        if (FitsBoard(dividend, divisor, method))
            return;
    }
}

void NewNumber(DrawnNumber drawn, std::string &dividend, std::string &divisor,
               int DividendExtraDigits, std::uint8_t DivisorDigits, DivisionMethod method,
               const RandomDraw &random, const DigitStep &digitStep)
{
    for (int draw = 0; draw < MaxKeptDraws; ++draw) {
        if (drawn == DrawnNumber::Dividend)
            NewDividend(dividend, DividendExtraDigits, random, digitStep);
        else
            NewDivisor(divisor, DivisorDigits, random, digitStep);
        // A pair CheckProblem refuses returns at once with that draw; only an acceptable pair that
        // does not fit is drawn again.
        if (!CheckProblem(dividend, divisor) || FitsBoard(dividend, divisor, method))
            return;
    }
    NewProblem(dividend, divisor, DividendExtraDigits, DivisorDigits, method, random, digitStep);
}

bool CycleDividendDigits(int &DividendExtraDigits)
{
    ++DividendExtraDigits;
    // With 8 digits at most, extra 7 becomes 8, nine digits is too many, and it wraps to 4: five
    // digits.
    if (1 + DividendExtraDigits > int(MaxDigits)) {
        DividendExtraDigits = 4;
        return true;
    }
    return false;
}

bool CycleDivisorDigits(std::uint8_t &DivisorDigits)
{
    ++DivisorDigits;
    if (DivisorDigits > 4) {
        DivisorDigits = 1;
        return true;
    }
    return false;
}

} // namespace repartix
