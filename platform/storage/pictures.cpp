// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/storage/pictures.h"

#include "platform/storage/readablefile.h"
#include "platform/support/diagnostics.h"

#include <QImageReader>
#include <QSaveFile>
#include <memory>

namespace repartix {

namespace {

bool tooLarge(QSize size, qint64 maxPixels)
{
    return size.width() > MaxPictureSide || size.height() > MaxPictureSide
        || qint64(size.width()) * size.height() > maxPixels;
}

void reportTooLarge(const QString &path, QSize size)
{
    reportProblem(QStringLiteral("%1: %2 x %3 pixels, more than a picture of the program may "
                                 "have; not read")
                      .arg(path)
                      .arg(size.width())
                      .arg(size.height()));
}

} // namespace

QImage LoadPicture(const QString &path, qint64 maxPixels)
{
    const std::unique_ptr<QFile> file = openReadableFile(path);
    if (!file)
        return {};
    QImageReader reader(file.get());
    reader.setDecideFormatFromContent(true);
    // A few bytes can declare millions of pixels: the size is read from the header, before any
    // pixel is decoded.
    if (const QSize size = reader.size(); tooLarge(size, maxPixels)) {
        reportTooLarge(path, size);
        return {};
    }
    // A GIF's first frame may give a size other than its screen's, which the picture gets: the
    // result is checked again (the toolkit's own allocation limit bounds the decoding; its
    // setter is for the whole process, so it stays as it is).
    QImage picture = reader.read();
    if (picture.isNull()) {
        reportProblem(QStringLiteral("%1: not a picture that can be read").arg(path));
        return {};
    }
    if (tooLarge(picture.size(), maxPixels)) {
        reportTooLarge(path, picture.size());
        return {};
    }
    return picture;
}

QImage LoadBuiltInPicture(const QString &resource, const char *format)
{
    QImageReader reader(resource, format);
    reader.setAutoDetectImageFormat(false);
    return reader.read();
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
