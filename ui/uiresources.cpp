// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/uiresources.h"

// Q_INIT_RESOURCE cannot stand inside a namespace.
static void initUiResourceFile()
{
    Q_INIT_RESOURCE(ui);
}

namespace repartix {

void registerUiResources()
{
    static const bool registered = (initUiResourceFile(), true);
    Q_UNUSED(registered);
}

QIcon windowIcon()
{
    registerUiResources();
    // Bitmaps in the common sizes: cheaper at start-up than rendering the SVG.
    QIcon icon;
    for (const int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/ui/repartix-%1.png").arg(size), QSize(size, size));
    return icon;
}

} // namespace repartix
