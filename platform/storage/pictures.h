// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>

namespace repartix {

// Reads a GIF, BMP or JPEG picture (whatever the name says). A null image when the file is
// missing or cannot be decoded.
QImage LoadPicture(const QString &path);

// Writes the image as a BMP file, replacing one of the same name only once the new one is
// complete. False when it could not be written; the caller decides what that means.
bool SavePicture(const QImage &image, const QString &path);

} // namespace repartix
