// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace repartix {

void setGeometryTwips(QWidget &widget, int left, int top, int width, int height)
{
    widget.setGeometry(twipsToPixels(left, top, width, height));
}

void moveTwips(QWidget &widget, int left, int top)
{
    widget.move(twipsToPixels(left), twipsToPixels(top));
}

QSize screenSizeTwips(const QWidget &widget)
{
    const QScreen *screen = widget.screen();
    // A widget not yet on a screen falls back to the primary one; with no screen at all the result
    // is an empty size.
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    const QSize pixels = screen->size();
    return {pixels.width() * TwipsPerPixel, pixels.height() * TwipsPerPixel};
}

QSize outerSizeTwips(const QWidget &window)
{
    // The frame geometry counts the window manager's border and title bar, so this is the window's
    // outer size.
    const QSize pixels = window.frameGeometry().size();
    return {pixels.width() * TwipsPerPixel, pixels.height() * TwipsPerPixel};
}

} // namespace repartix
