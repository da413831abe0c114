// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/windowplacement.h"

#include <cmath>

namespace repartix {

namespace {

// The difference in whole twips (a half to the even neighbour under the default rounding mode),
// halved toward zero.
int halfDifference(double screenSize, double windowSize)
{
    return static_cast<int>(std::lrint(screenSize - windowSize) / 2);
}

} // namespace

WindowPosition PlaceWindow(double screenWidth, double screenHeight, double windowWidth,
                           double windowHeight, int raise)
{
    return {halfDifference(screenWidth, windowWidth),
            halfDifference(screenHeight, windowHeight) - raise};
}

} // namespace repartix
