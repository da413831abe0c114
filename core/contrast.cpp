// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/contrast.h"

#include <algorithm>
#include <cmath>

namespace repartix {

namespace {

// One sRGB channel back to linear light.
double linear(int channel)
{
    // The channel is clamped to 0..255 first, so any int gives a value in 0..1; below 0.04045 the
    // sRGB curve is a straight line, above it a power of 2.4.
    const double c = std::clamp(channel, 0, 255) / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(Rgb colour)
{
    return 0.2126 * linear(colour.red) + 0.7152 * linear(colour.green)
        + 0.0722 * linear(colour.blue);
}

} // namespace

double ContrastRatio(Rgb first, Rgb second)
{
    const double a = luminance(first);
    const double b = luminance(second);
    // The 0.05 keeps the ratio finite on black: white against black gives (1 + 0.05) / (0 + 0.05)
    // = 21, and equal colours give 1.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

Rgb ReadableTextColour(Rgb background)
{
    constexpr Rgb Black {0, 0, 0};
    constexpr Rgb White {255, 255, 255};
    // A tie goes to white.
    return ContrastRatio(background, White) >= ContrastRatio(background, Black) ? White : Black;
}

} // namespace repartix
