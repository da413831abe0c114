// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QImage>

namespace repartix::test {

// The k-th division's picture (1 <= k <= 32767): its number is in the first pixel, and a
// gradient along the bottom row shows a flipped or channel-swapped read-back.
inline QImage numberedPicture(int k, QSize size = QSize(20, 10))
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor((k * 19) % 256, 255 - (k * 19) % 256, 128));
    image.setPixel(0, 0, qRgb(k / 256, k % 256, 7));
    for (int x = 1; x < image.width(); ++x)
        image.setPixelColor(x, image.height() - 1, QColor(x * 12 % 256, 0, 255 - x * 12 % 256));
    return image;
}

// The number a picture made by numberedPicture() carries; 0 for any other picture.
inline int numberOf(const QImage &picture)
{
    if (picture.isNull())
        return 0;
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    const QRgb first = image.pixel(0, 0);
    const int k = qRed(first) * 256 + qGreen(first);
    if (qBlue(first) != 7 || k < 1 || image != numberedPicture(k, image.size()))
        return 0;
    return k;
}

} // namespace repartix::test
