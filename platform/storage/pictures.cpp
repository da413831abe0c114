// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/storage/pictures.h"

#include "platform/storage/readablefile.h"
#include "platform/support/diagnostics.h"

#include <QImageReader>
#include <QSaveFile>
#include <memory>

namespace repartix {

QImage LoadPicture(const QString &path, qint64 maxPixels)
{
    const std::unique_ptr<QFile> file = openReadableFile(path);
    if (!file)
        return {};
    QImageReader reader(file.get());
    reader.setDecideFormatFromContent(true);
    // A few bytes can declare millions of pixels: the size is read from the header, before any
    // pixel is decoded.
    const QSize size = reader.size();
    const qint64 pixels = qint64(size.width()) * size.height();
    if (size.width() > MaxPictureSide || size.height() > MaxPictureSide || pixels > maxPixels) {
        reportProblem(QStringLiteral("%1: %2 x %3 pixels, more than a picture of the program may "
                                     "have; not read")
                          .arg(path)
                          .arg(size.width())
                          .arg(size.height()));
        return {};
    }
    // Also for a format whose header gives no size, or lies about it.
    reader.setAllocationLimit(int(MaxPictureSide * MaxPictureSide * 4 / (1024 * 1024)));
    QImage picture = reader.read();
    if (picture.isNull())
        reportProblem(QStringLiteral("%1: not a picture that can be read").arg(path));
    return picture;
}

bool SavePicture(const QImage &image, const QString &path)
{
    if (image.isNull())
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (!image.save(&file, "BMP")) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace repartix
