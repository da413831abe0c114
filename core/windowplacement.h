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

// A rectangle on the desktop, twips.
struct TwipsRect
{
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
};

// A window that answers another without hiding its work (the result window beside the board):
// right of the owner when the screen's available area has room for it there, else left of it,
// level with the top of spare; where neither side has room, over spare, the part of the owner
// that holds nothing to read, from its top left. Always inside the screen where it fits; the
// same owner and screen give the same place every time.
WindowPosition PlaceBeside(const TwipsRect &screen, const TwipsRect &owner, const TwipsRect &spare,
                           int windowWidth, int windowHeight);

} // namespace repartix
