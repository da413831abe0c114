// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/divisionguide.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace repartix {

// One draw from a uniform generator on [0, 1). Handed in, so tests can script the draws.
using RandomDraw = std::function<double()>;

// Receives each random digit as soon as it is drawn, with its statement-row cell, before the digit
// joins the text: if the step throws, the text keeps the digits added before that one (its
// previous text when the first digit's step throws).
using DigitStep = std::function<void(int digit, int row, int column)>;

// True when both texts are 1 to 8 decimal digits and, read without leading zeros as numbers
// a and b, a > 1, b > 1 and b < a.
bool CheckProblem(std::string_view dividend, std::string_view divisor);

// Why the start button refuses a problem, in the order a child or a teacher would put it right.
enum class ProblemRefusal {
    None, // acceptable
    NotTwoNumbers, // not two numbers: a list line of another form, or a text with other signs
    TooManyDigits, // a number of more than 8 digits
    DividendTooSmall, // a dividend of 0 or 1, or none
    DivisorTooSmall, // a divisor of 0 or 1, or none
    DivisorNotLess, // a divisor equal to or greater than the dividend
    MisplacedDots, // a list line's number with dots that do not mark groups of three digits
};

// None exactly when CheckProblem accepts the texts. An empty text reads as 0, a text with
// anything but digits is NotTwoNumbers.
ProblemRefusal RefusalOf(std::string_view dividend, std::string_view divisor);

// The note key that tells the child or the teacher why ("aviso.divisor_pequeno"); empty for None.
std::string_view RefusalKey(ProblemRefusal why);

// The note key of a problem the start button refuses in a method because the board would need
// more than MaxBoardRows rows for it.
inline constexpr std::string_view TooManyRowsKey = "aviso.demasiadas_filas";

// True when the method writes the division within MaxBoardRows rows (always so for the
// abbreviated method). Meant for texts CheckProblem accepts.
bool FitsBoard(std::string_view dividend, std::string_view divisor, DivisionMethod method);

// CheckProblem and, for the method, FitsBoard.
bool CheckProblem(std::string_view dividend, std::string_view divisor, DivisionMethod method);

// "045" gives "45". Meant for texts that passed CheckProblem; a text of zeros only gives "0".
std::string WithoutLeadingZeros(std::string_view digits);

// Dividend 1000..9999, then divisor 2..9, each from its own draw. Here and in NewDividend and
// NewDivisor a draw of 1.0 or more counts as the largest value.
void NewFallbackProblem(std::string &dividend, std::string &divisor, const RandomDraw &random);

// A random dividend of 1 + DividendExtraDigits digits, first digit 1..9, built left to right on
// row 0 from column 0.
void NewDividend(std::string &dividend, int DividendExtraDigits, const RandomDraw &random,
                 const DigitStep &digitStep);

// A random divisor of DivisorDigits digits, built left to right on row 0 from column 10: first
// digit 1..9, or 2..9 for a one-digit divisor, so that with any random dividend the start button
// accepts it.
void NewDivisor(std::string &divisor, std::uint8_t DivisorDigits, const RandomDraw &random,
                const DigitStep &digitStep);

// NewDividend then NewDivisor, both drawn again until the method's board fits the problem: a
// uniform draw among the problems that fit. The abbreviated method takes the first draw. After
// MaxProblemDraws draws the last one stays, which only a scripted generator ever reaches.
inline constexpr int MaxProblemDraws = 10000;
void NewProblem(std::string &dividend, std::string &divisor, int DividendExtraDigits,
                std::uint8_t DivisorDigits, DivisionMethod method, const RandomDraw &random,
                const DigitStep &digitStep);

// The longer-dividend and longer-divisor buttons: one number drawn again (NewDividend or
// NewDivisor), the other kept, until the method's board fits the two. A pair the start button
// refuses anyway (the kept text typed by the child, a divisor not less) keeps the first draw.
// When MaxKeptDraws draws in a row do not fit, the kept number leaves hardly any that do, and the
// whole problem is drawn anew (NewProblem).
inline constexpr int MaxKeptDraws = 100;
enum class DrawnNumber { Dividend, Divisor };
void NewNumber(DrawnNumber drawn, std::string &dividend, std::string &divisor,
               int DividendExtraDigits, std::uint8_t DivisorDigits, DivisionMethod method,
               const RandomDraw &random, const DigitStep &digitStep);

// Step the setting; true when it wrapped round (dividend 7 -> 4, divisor 4 -> 1).
bool CycleDividendDigits(int &DividendExtraDigits);
bool CycleDivisorDigits(std::uint8_t &DivisorDigits);

} // namespace repartix
