// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace repartix {

// The most digits of a dividend or a divisor: what an entry box takes, and few enough that the
// value always fits a 32-bit number.
inline constexpr std::size_t MaxDigits = 8;

// True for a text of 1 to MaxDigits decimal digits.
constexpr bool isDigitText(std::string_view text)
{
    return !text.empty() && text.size() <= MaxDigits
        && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The value of a text of at most MaxDigits decimal digits, so it always fits; 0 for a text that
// does not start with a digit.
inline std::int32_t valueOf(std::string_view digits)
{
    std::int32_t value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

// digits with zeros in front up to length, as a remainder or a partial dividend fills every cell
// of its row; a text already that long comes back as it is.
inline std::string paddedWithZeros(std::string digits, std::size_t length)
{
    if (digits.size() < length)
        digits.insert(0, length - digits.size(), '0');
    return digits;
}

// Writes digits into text from the left, each one handed to step(digit, column) first and then
// appended, the first replacing what text held: a step that throws leaves the text with the
// digits before it (its previous text when the first step throws). digitAt(k) gives the k-th
// digit, 0..9.
template<typename DigitAt, typename Step>
void writeDigitsStepped(std::string &text, int count, int firstColumn, DigitAt &&digitAt,
                        Step &&step)
{
    for (int k = 0; k < count; ++k) {
        const int digit = digitAt(k);
        step(digit, firstColumn + k);
        if (k == 0)
            text.clear();
        text.push_back(static_cast<char>('0' + digit));
    }
}

} // namespace repartix
