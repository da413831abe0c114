// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <charconv>
#include <cstdint>
#include <string_view>

namespace repartix {

// The value of a text of at most 8 decimal digits, so it always fits; 0 for a text that does not
// start with a digit.
inline std::int32_t valueOf(std::string_view digits)
{
    std::int32_t value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

} // namespace repartix
