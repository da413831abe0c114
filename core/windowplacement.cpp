// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/windowplacement.h"

#include <algorithm>
#include <cmath>

namespace repartix {

namespace {

// The difference in whole twips (a half to the even neighbour under the default rounding mode),
// halved toward zero.
int halfDifference(double screenSize, double windowSize)
{
    // Rounds the difference to whole twips first, then halves with integer division, so an odd
    // difference loses its half toward zero on either side: screen 100 and window 107 give -7 / 2
    // = -3, not -4.
    return static_cast<int>(std::lrint(screenSize - windowSize) / 2);
}

} // namespace

WindowPosition PlaceWindow(double screenWidth, double screenHeight, double windowWidth,
                           double windowHeight, int raise)
{
    // Only the vertical offset takes raise, after the halving: a height difference of 10 with
    // raise 3 gives top 5 - 3 = 2.
    return {halfDifference(screenWidth, windowWidth),
            halfDifference(screenHeight, windowHeight) - raise};
}

WindowPosition PlaceBeside(const TwipsRect &screen, const TwipsRect &owner, const TwipsRect &spare,
                           int windowWidth, int windowHeight)
{
    // The screen's right and bottom edges are where the window may end at most, not its last twip.
    const int screenRight = screen.Left + screen.Width;
    const int screenBottom = screen.Top + screen.Height;
    const auto inside = [](int at, int low, int high) { return std::max(low, std::min(at, high)); };
    int left = spare.Left;
    int top = spare.Top;
    // The right side is tried first, so it wins when both sides have room: screen from 0 wide
    // 10000, owner at 2000 wide 4000, window 3000 gives 6000 + 3000 <= 10000 and left 6000.
    if (owner.Left + owner.Width + windowWidth <= screenRight)
        left = owner.Left + owner.Width;
    else if (owner.Left - windowWidth >= screen.Left)
        left = owner.Left - windowWidth;
    // The max keeps the upper bound from falling below screen.Left for a window wider than the
    // screen, so such a window starts at the screen's left edge.
    left = inside(left, screen.Left, std::max(screen.Left, screenRight - windowWidth));
    // The side chosen never moves top from spare.Top; it is only kept inside the screen.
    top = inside(top, screen.Top, std::max(screen.Top, screenBottom - windowHeight));
    return {left, top};
}

} // namespace repartix
