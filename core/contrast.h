// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace repartix {

// A colour of 8 bits a channel, sRGB.
struct Rgb
{
    int red = 0; // 0..255
    int green = 0;
    int blue = 0;
};

// The contrast ratio of two colours as accessibility guidelines measure it: (lighter + 0.05) /
// (darker + 0.05) of their relative luminances, from 1 (the same) to 21 (black on white). Text
// of 4.5 or more reads well for most people with low vision or colour blindness.
double ContrastRatio(Rgb first, Rgb second);

// Black or white, whichever stands out more on the background.
Rgb ReadableTextColour(Rgb background);

} // namespace repartix
