// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>
#include <QtGlobal>

namespace repartix {

// No picture the program reads is wider or taller than this, in pixels.
inline constexpr int MaxPictureSide = 2048;

// Reads a GIF, BMP or JPEG picture (whatever the name says). A null image when the file is
// missing (silently), and with one line on standard error naming the file when it cannot be
// decoded, is not an ordinary file (see openReadableFile), or declares more than MaxPictureSide
// pixels a side or more than maxPixels in all: then refused before a pixel is decoded.
QImage LoadPicture(const QString &path, qint64 maxPixels = qint64(MaxPictureSide) * MaxPictureSide);

// A picture built into the program (a resource), read as the format named. No image plugin is
// asked: a reader left to find the format itself loads every plugin there is first (SVG, JPEG,
// GIF, ICO, ...), some milliseconds before the title window's first frame. A null image when it
// cannot be read.
QImage LoadBuiltInPicture(const QString &resource, const char *format);

// Writes the image as a BMP file, replacing one of the same name only once the new one is
// complete. False when it could not be written; the caller decides what that means.
bool SavePicture(const QImage &image, const QString &path);

} // namespace repartix
