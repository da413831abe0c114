// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls/windowplacement.h"

#include "core/windowplacement.h"
#include "platform/controls/twips.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace repartix {

namespace {

// Watches the window until the window system has given it its frame, then places it again with
// its real outer size. A window the user has moved since keeps its place: only a change of the
// outer size leads to a new placement.
class FramePlacer : public QObject
{
public:
    FramePlacer(QWidget &window, int raiseTwips)
        : QObject(&window), m_window(window), m_raiseTwips(raiseTwips)
    {
        window.installEventFilter(this);
    }

    void place()
    {
        const QScreen *screen = m_window.screen();
        if (!screen)
            screen = QGuiApplication::primaryScreen();
        if (!screen)
            return;
        m_outer = m_window.frameGeometry().size();
        const QRect area = screen->geometry();
        const WindowPosition position = PlaceWindow(
            area.width() * TwipsPerPixel, area.height() * TwipsPerPixel,
            m_outer.width() * TwipsPerPixel, m_outer.height() * TwipsPerPixel, m_raiseTwips);
        QPoint topLeft
            = area.topLeft() + QPoint(twipsToPixels(position.Left), twipsToPixels(position.Top));

        // On a screen too small for the window its top left stays on the screen: that is where
        // the title bar and the close box are.
        const QRect available = screen->availableGeometry();
        topLeft.setX(
            std::clamp(topLeft.x(), available.left(),
                       std::max(available.left(), available.right() + 1 - m_outer.width())));
        topLeft.setY(
            std::clamp(topLeft.y(), available.top(),
                       std::max(available.top(), available.bottom() + 1 - m_outer.height())));
        m_window.move(topLeft);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Show:
            if (QWindow *handle = m_window.windowHandle(); handle && handle != m_watchedHandle) {
                m_watchedHandle = handle;
                handle->installEventFilter(this);
            }
            [[fallthrough]];
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Expose:
        case QEvent::UpdateRequest:
            if (m_window.isVisible() && m_window.frameGeometry().size() != m_outer)
                place();
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget &m_window;
    int m_raiseTwips;
    QSize m_outer;
    QWindow *m_watchedHandle = nullptr;
};

} // namespace

void placeWindow(QWidget &window, int raiseTwips)
{
    (new FramePlacer(window, raiseTwips))->place();
}

void placeWindowBeside(QWidget &window, const QWidget &owner, const QRect &spare)
{
    const QScreen *screen = owner.screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const auto twips = [](const QRect &pixels) {
        return TwipsRect {int(pixelsToTwips(pixels.x())), int(pixelsToTwips(pixels.y())),
                          int(pixelsToTwips(pixels.width())), int(pixelsToTwips(pixels.height()))};
    };
    const QSize size = window.frameGeometry().size();
    const WindowPosition position = PlaceBeside(
        twips(screen->availableGeometry()), twips(owner.frameGeometry()), twips(spare),
        int(pixelsToTwips(size.width())), int(pixelsToTwips(size.height())));
    window.move(twipsToPixels(position.Left), twipsToPixels(position.Top));
}

} // namespace repartix
