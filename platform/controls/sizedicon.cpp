// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls/sizedicon.h"

#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <iterator>
#include <map>

namespace repartix {

namespace {

// Files are sorted by size once; each is decoded only when a request first reaches it, and the
// result is kept per path.
class SizedFilesIconEngine : public QIconEngine
{
public:
    explicit SizedFilesIconEngine(std::vector<SizedPictureFile> files) : m_files(std::move(files))
    {
        // Ascending order lets pictureFor take the first file at least as large as wanted as the
        // smallest such file.
        std::sort(
            m_files.begin(), m_files.end(),
            [](const SizedPictureFile &a, const SizedPictureFile &b) { return a.size < b.size; });
    }

    // The copy carries the pixmaps already read.
    QIconEngine *clone() const override { return new SizedFilesIconEngine(*this); }

    // Sizes come from the declared list, so a file that cannot be read is still listed.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (const SizedPictureFile &file : m_files)
            sizes.append(QSize(file.size, file.size));
        return sizes;
    }

    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        const QPixmap picture = pixmap(size, mode, state);
        return picture.isNull() ? QSize() : picture.size();
    }

    // The same picture in every mode and state: a window icon has no others.
    QPixmap pixmap(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        // The larger side of the request chooses the file. A larger picture is shrunk keeping its
        // aspect, and a smaller one is never enlarged: with files of 16 and 32, a request of 20×20
        // reads 32 and scales it to 20, while 40×40 returns the 32 as it is.
        const QPixmap picture = pictureFor(std::max(size.width(), size.height()));
        if (picture.isNull()
            || (picture.width() <= size.width() && picture.height() <= size.height()))
            return picture;
        return picture.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        // Asks for device pixels: a 16-pixel rect at ratio 2 asks for 32.
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        QPixmap picture = pixmap(rect.size() * ratio, mode, state);
        picture.setDevicePixelRatio(ratio);
        // Centred in logical pixels, e.g. 16 shown in a rect 20 wide is offset by 2.
        const QSize shown = picture.deviceIndependentSize().toSize();
        painter->drawPixmap(QRect(rect.topLeft()
                                      + QPoint((rect.width() - shown.width()) / 2,
                                               (rect.height() - shown.height()) / 2),
                                  shown),
                            picture);
    }

private:
    // The picture of the smallest file at least as large as wanted, else of the largest below;
    // a file that cannot be read gives way to the next one in that order.
    QPixmap pictureFor(int wanted)
    {
        // With sizes 16, 32 and 48 and 40 wanted, the order tried is 48, then 32, then 16.
        const auto firstLarger
            = std::find_if(m_files.begin(), m_files.end(),
                           [wanted](const SizedPictureFile &file) { return file.size >= wanted; });
        std::vector<const SizedPictureFile *> order;
        for (auto it = firstLarger; it != m_files.end(); ++it)
            order.push_back(&*it);
        for (auto it = std::make_reverse_iterator(firstLarger); it != m_files.rend(); ++it)
            order.push_back(&*it);
        for (const SizedPictureFile *file : order) {
            auto cached = m_pixmaps.find(file->path);
            if (cached == m_pixmaps.end()) {
                const QImage image = QImageReader(file->path).read();
                // A failed read caches a null pixmap, so that file is never read again.
                cached = m_pixmaps.emplace(file->path, QPixmap::fromImage(image)).first;
            }
            if (!cached->second.isNull())
                return cached->second;
        }
        // Null when there are no files or none can be read.
        return {};
    }

    std::vector<SizedPictureFile> m_files;
    std::map<QString, QPixmap> m_pixmaps; // by path; a null one for a file that cannot be read
};

} // namespace

QIcon iconFromSizedFiles(std::vector<SizedPictureFile> files)
{
    // The QIcon takes ownership of the engine.
    return QIcon(new SizedFilesIconEngine(std::move(files)));
}

} // namespace repartix
