// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRgb>

namespace repartix::ink {

// The division bracket's dark blue: on the board, over the entry boxes, and in the notebook for a
// division without a wrong digit.
inline constexpr QRgb BracketBlue = qRgb(0, 0, 192);

} // namespace repartix::ink
