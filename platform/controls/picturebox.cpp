// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls/picturebox.h"

#include "platform/controls/frame.h"
#include "platform/controls/twips.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cstdlib>

namespace repartix {

namespace {
constexpr QRgb White = 0xffffffff;
constexpr qsizetype MaxCachedPictures = 256;
} // namespace

PictureBox::PictureBox(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
}

void PictureBox::setWidth(int twips)
{
    m_widthTwips = std::max(0, twips);
    resizeImage();
}

void PictureBox::setHeight(int twips)
{
    m_heightTwips = std::max(0, twips);
    resizeImage();
}

void PictureBox::Move(int leftTwips, int topTwips)
{
    moveTwips(*this, leftTwips, topTwips);
}

void PictureBox::resizeImage()
{
    const QSize pixels(twipsToPixels(m_widthTwips), twipsToPixels(m_heightTwips));
    resize(pixels);
    if (m_image.size() == pixels)
        return;
    // What was drawn stays, anchored at the top-left, as on a resized sheet of paper.
    QImage grown(pixels, QImage::Format_RGB32);
    grown.fill(White);
    const int keptWidth = std::min(m_image.width(), grown.width());
    const int keptHeight = std::min(m_image.height(), grown.height());
    for (int row = 0; row < keptHeight; ++row)
        std::copy_n(reinterpret_cast<const QRgb *>(m_image.constScanLine(row)), keptWidth,
                    reinterpret_cast<QRgb *>(grown.scanLine(row)));
    m_image = std::move(grown);
    update();
}

const QImage &PictureBox::scaled(const QImage &picture, QSize size)
{
    const auto key = qMakePair(picture.cacheKey(),
                               (quint64(quint32(size.width())) << 32) | quint32(size.height()));
    auto found = m_scaledCache.constFind(key);
    if (found != m_scaledCache.constEnd())
        return *found;
    if (m_scaledCache.size() >= MaxCachedPictures)
        m_scaledCache.clear();
    QImage stretched;
    if (picture.hasAlphaChannel()) {
        // See-through parts count as white, so under AND they leave the surface as it is.
        stretched = QImage(picture.size(), QImage::Format_RGB32);
        stretched.fill(White);
        QPainter(&stretched).drawImage(0, 0, picture);
    } else {
        stretched = picture.convertToFormat(QImage::Format_RGB32);
    }
    if (stretched.size() != size)
        stretched = stretched.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return *m_scaledCache.insert(key, std::move(stretched));
}

void PictureBox::PaintPicture(const QImage &picture, int x, int y, int width, int height,
                              RasterOp op)
{
    if (picture.isNull() || width <= 0 || height <= 0)
        return;
    const QRect target = twipsToPixels(x, y, width, height);
    if (target.isEmpty())
        return;
    const QImage &source = scaled(picture, target.size());
    const QRect visible = target.intersected(m_image.rect());
    if (visible.isEmpty())
        return;

    // Straight pixel loops: a whole board clear paints 441 cells, and this keeps it cheap.
    const int sourceLeft = visible.left() - target.left();
    const int sourceTop = visible.top() - target.top();
    for (int row = 0; row < visible.height(); ++row) {
        const auto *from
            = reinterpret_cast<const QRgb *>(source.constScanLine(sourceTop + row)) + sourceLeft;
        auto *to = reinterpret_cast<QRgb *>(m_image.scanLine(visible.top() + row)) + visible.left();
        if (op == RasterOp::SrcCopy) {
            std::copy_n(from, visible.width(), to);
        } else {
            for (int column = 0; column < visible.width(); ++column)
                to[column] &= from[column];
        }
    }
    update(visible);
}

void PictureBox::Line(int x1, int y1, int x2, int y2, QRgb colour, int drawWidth)
{
    QPoint from(twipsToPixels(x1), twipsToPixels(y1));
    QPoint to(twipsToPixels(x2), twipsToPixels(y2));
    const QRect bounds = m_image.rect();
    if (bounds.isEmpty())
        return;
    drawWidth = std::max(1, drawWidth);
    // An odd width is centred exactly; an even one has its extra pixel after the line.
    const int before = (drawWidth - 1) / 2;
    const int after = drawWidth / 2;
    // Both end points, whichever way round they are given (QRect::normalized would drop them).
    const QRect span(QPoint(std::min(from.x(), to.x()), std::min(from.y(), to.y())),
                     QPoint(std::max(from.x(), to.x()), std::max(from.y(), to.y())));
    const QRect covered = span.adjusted(-before, -before, after, after);
    if (from.y() == to.y() || from.x() == to.x()) {
        // The grid is made of these, ruled 441 times per board clear: write the pixels directly,
        // with one detach check for the whole line rather than one per pixel row.
        const QRect line = covered.intersected(bounds);
        uchar *const bits = line.isEmpty() ? nullptr : m_image.bits();
        const qsizetype stride = m_image.bytesPerLine();
        const QRgb opaque = colour | 0xff000000;
        for (int y = line.top(); y <= line.bottom() && bits; ++y)
            std::fill_n(reinterpret_cast<QRgb *>(bits + y * stride) + line.left(), line.width(),
                        opaque);
        update();
        return;
    }
    QPainter painter(&m_image);
    painter.setPen(QPen(QColor(colour), drawWidth, Qt::SolidLine, Qt::SquareCap));
    painter.drawLine(from, to);
    update(covered.adjusted(-1, -1, 1, 1));
}

void PictureBox::setPicture(const QImage &picture)
{
    m_image.fill(White);
    if (!picture.isNull()) {
        QPainter painter(&m_image);
        painter.drawImage(0, 0, picture);
    }
    update();
}

void PictureBox::showOverlayFrame(int x, int y, int width, int height, QColor colour,
                                  int thicknessPixels)
{
    const QRect frame = twipsToPixels(x, y, width, height);
    if (frame == m_overlayRect && colour == m_overlayColour
        && thicknessPixels == m_overlayThickness)
        return;
    update(m_overlayRect);
    m_overlayRect = frame;
    m_overlayColour = colour;
    m_overlayThickness = std::max(1, thicknessPixels);
    update(m_overlayRect);
}

void PictureBox::showOverlayNote(const QRect &areaTwips, const QString &text,
                                 const QList<QRect> &tintedTwips)
{
    PaperNote note;
    note.text = text;
    if (!text.isEmpty())
        note.area
            = twipsToPixels(areaTwips.x(), areaTwips.y(), areaTwips.width(), areaTwips.height());
    for (const QRect &cell : tintedTwips)
        note.tints.append(twipsToPixels(cell.x(), cell.y(), cell.width(), cell.height()));
    if (note.text == m_note.text && note.area == m_note.area && note.tints == m_note.tints)
        return;
    update(paperNoteBounds(m_note));
    m_note = std::move(note);
    update(paperNoteBounds(m_note));
}

void PictureBox::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.drawImage(event->rect(), m_image, event->rect());
    if (!m_note.isEmpty() && event->rect().intersects(paperNoteBounds(m_note))) {
        painter.setClipRect(event->rect());
        paintPaperNote(painter, m_note);
    }
    if (m_overlayRect.isEmpty() || !event->rect().intersects(m_overlayRect))
        return;
    paintFrame(painter, m_overlayRect, m_overlayColour, m_overlayThickness);
}

void PictureBox::mousePressEvent(QMouseEvent *event)
{
    emit mouseDown(pixelsToTwips(event->position()));
}

void PictureBox::mouseMoveEvent(QMouseEvent *event)
{
    emit mouseMove(pixelsToTwips(event->position()));
}

} // namespace repartix
