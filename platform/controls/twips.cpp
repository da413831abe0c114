// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls/twips.h"

#include <QWidget>

namespace repartix {

// Each value is truncated separately, so left 10 and width 10 twips both give 0 pixels.
void setGeometryTwips(QWidget &widget, int left, int top, int width, int height)
{
    widget.setGeometry(twipsToPixels(left, top, width, height));
}

void moveTwips(QWidget &widget, int left, int top)
{
    widget.move(twipsToPixels(left), twipsToPixels(top));
}

void setFixedSizeTwips(QWidget &widget, int width, int height)
{
    widget.setFixedSize(twipsToPixels(width), twipsToPixels(height));
}

QSize sizeTwips(const QWidget &widget)
{
    // Always a multiple of 15, e.g. 30×20 pixels gives 450×300 twips.
    return widget.size() * TwipsPerPixel;
}

} // namespace repartix
