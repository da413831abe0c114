// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QRect>

class QPainter;

namespace repartix {

// A rectangular frame thicknessPixels wide, lying inside rect (pixels), in one solid colour; with
// a valid edgeColour (and 3 pixels or more), its outermost and innermost pixels are in that one.
void paintFrame(QPainter &painter, const QRect &rect, QColor colour, int thicknessPixels,
                QColor edgeColour = {});

} // namespace repartix
