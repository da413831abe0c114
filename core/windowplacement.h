// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace repartix {

struct WindowPosition
{
    int Left = 0; // twips
    int Top = 0; // twips
};

// Centres a window of the given outer size on the screen, all in twips: each difference is
// rounded to whole twips (a half to the even neighbour), halved truncating toward zero, and the
// top lifted by raise. A window larger than the screen gets a negative position.
WindowPosition PlaceWindow(double screenWidth, double screenHeight, double windowWidth,
                           double windowHeight, int raise = 0);

} // namespace repartix
