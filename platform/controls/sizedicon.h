// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QString>
#include <vector>

namespace repartix {

// One picture file drawn for one square size.
struct SizedPictureFile
{
    int size;
    QString path;
};

// An icon made of one picture file per size, each read only when a size near it is first asked
// for. QIcon::addFile would decode every file at once, and a window icon is mostly never drawn
// in more than one or two sizes.
QIcon iconFromSizedFiles(std::vector<SizedPictureFile> files);

} // namespace repartix
