// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointF>
#include <QRect>
#include <QSize>

class QWidget;

namespace repartix {

// The window design measures everything in twips; Qt measures in logical pixels. This is the one
// place where the two meet.
inline constexpr int TwipsPerPixel = 15;

// Whole pixels, truncated toward zero (a part pixel belongs to the pixel it starts in).
constexpr int twipsToPixels(double twips)
{
    return static_cast<int>(twips / TwipsPerPixel);
}

constexpr double pixelsToTwips(double pixels)
{
    return pixels * TwipsPerPixel;
}

inline QPointF pixelsToTwips(QPointF pixels)
{
    return pixels * TwipsPerPixel;
}

inline QRect twipsToPixels(int left, int top, int width, int height)
{
    return {twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height)};
}

// Places and sizes a control in its parent, all in twips.
void setGeometryTwips(QWidget &widget, int left, int top, int width, int height);
void moveTwips(QWidget &widget, int left, int top);
// A window or control that the user cannot resize.
void setFixedSizeTwips(QWidget &widget, int width, int height);
// The widget's size, in twips.
QSize sizeTwips(const QWidget &widget);

} // namespace repartix
