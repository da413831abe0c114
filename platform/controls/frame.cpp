// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls/frame.h"

#include <QPainter>

namespace repartix {

void paintFrame(QPainter &painter, const QRect &rect, QColor colour, int thicknessPixels,
                QColor edgeColour)
{
    const int t = thicknessPixels;
    const QRect &r = rect;
    painter.fillRect(QRect(r.left(), r.top(), r.width(), t), colour);
    // bottom() is top + height - 1, so bottom - t + 1 starts t rows from the end; the strips
    // overlap at the corners.
    painter.fillRect(QRect(r.left(), r.bottom() - t + 1, r.width(), t), colour);
    painter.fillRect(QRect(r.left(), r.top(), t, r.height()), colour);
    painter.fillRect(QRect(r.right() - t + 1, r.top(), t, r.height()), colour);
    // At least 3 pixels are needed so that the outer and inner edge lines leave colour between
    // them.
    if (!edgeColour.isValid() || t < 3)
        return;
    paintFrame(painter, r, edgeColour, 1);
    // Moving in by t - 1 on each side puts the second 1-pixel frame on the frame's innermost
    // pixels.
    paintFrame(painter, r.adjusted(t - 1, t - 1, 1 - t, 1 - t), edgeColour, 1);
}

} // namespace repartix
