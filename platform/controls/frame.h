// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QRect>

class QPainter;

namespace repartix {

// A rectangular frame thicknessPixels wide, lying inside rect (pixels), in one solid colour.
void paintFrame(QPainter &painter, const QRect &rect, QColor colour, int thicknessPixels);

} // namespace repartix
