// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls/hiddenwindow.h"

#include <QBackingStore>
#include <QRegion>
#include <QWidget>

namespace repartix {

void prepareHiddenWindow(QWidget &window)
{
    Q_ASSERT(window.isWindow() && !window.isVisible());
    window.ensurePolished();
    window.winId();
    QBackingStore *store = window.backingStore();
    if (!store)
        return; // drawn another way on this platform: nothing to ready
    // The same size the first show gives it, so the show keeps this buffer; the show paints the
    // whole window again, so what is drawn here is never seen.
    store->resize(window.size());
    const QRegion whole(window.rect());
    store->beginPaint(whole);
    if (QPaintDevice *device = store->paintDevice())
        window.render(device, QPoint(), whole);
    store->endPaint();
}

} // namespace repartix
