// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/uiresources.h"

#include "platform/controls/sizedicon.h"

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
    // Bitmaps in the common sizes, each decoded only when a size near it is drawn: cheaper at
    // start-up than rendering the SVG or decoding all six.
    std::vector<SizedPictureFile> files;
    for (const int size : {16, 32, 48, 64, 128, 256})
        files.push_back({size, QStringLiteral(":/ui/repartix-%1.png").arg(size)});
    return iconFromSizedFiles(std::move(files));
}

QString topButtonStyle()
{
    return QStringLiteral(
        "QPushButton { background: white; border: 1px solid #a0a0a0; border-radius: 3px; }"
        "QPushButton:pressed { background: #dde8ff; }"
        "QPushButton:focus { border: 2px solid #3070d0; }"
        "QPushButton:disabled { background: #f0f0f0; }");
}

} // namespace repartix
