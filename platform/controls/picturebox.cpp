// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls/picturebox.h"

#include "platform/controls/frame.h"
#include "platform/controls/twips.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace repartix {

namespace {

constexpr QRgb White = 0xffffffff;
constexpr qsizetype MaxCachedPictures = 256;

// The device pixels that cover these pixels at the ratio: rectangles that meet keep meeting,
// without a gap or an overlap, whatever the ratio.
QRect devicePixels(const QRect &pixels, qreal ratio)
{
    const auto device = [ratio](int pixel) { return int(std::floor(pixel * ratio + 1e-9)); };
    return {QPoint(device(pixels.left()), device(pixels.top())),
            QPoint(device(pixels.left() + pixels.width()) - 1,
                   device(pixels.top() + pixels.height()) - 1)};
}

// A white image of the size with as much of the drawing as fits, anchored at the top-left, as
// on a resized sheet of paper.
QImage grown(const QImage &drawing, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(White);
    image.setDevicePixelRatio(drawing.isNull() ? 1.0 : drawing.devicePixelRatio());
    const int keptWidth = std::min(drawing.width(), image.width());
    const int keptHeight = std::min(drawing.height(), image.height());
    for (int row = 0; row < keptHeight; ++row)
        std::copy_n(reinterpret_cast<const QRgb *>(drawing.constScanLine(row)), keptWidth,
                    reinterpret_cast<QRgb *>(image.scanLine(row)));
    return image;
}

// The source, of the target's size, onto the target (clipped); what it covered.
QRect blit(QImage &onto, const QImage &source, const QRect &target, RasterOp op)
{
    const QRect visible = target.intersected(onto.rect());
    if (visible.isEmpty())
        return {};
    // Straight pixel loops: a whole board clear paints 441 cells, and this keeps it cheap.
    const int sourceLeft = visible.left() - target.left();
    const int sourceTop = visible.top() - target.top();
    for (int row = 0; row < visible.height(); ++row) {
        const auto *from
            = reinterpret_cast<const QRgb *>(source.constScanLine(sourceTop + row)) + sourceLeft;
        auto *to = reinterpret_cast<QRgb *>(onto.scanLine(visible.top() + row)) + visible.left();
        if (op == RasterOp::SrcCopy) {
            std::copy_n(from, visible.width(), to);
        } else {
            for (int column = 0; column < visible.width(); ++column)
                to[column] &= from[column];
        }
    }
    return visible;
}

// The rectangle (clipped) in one opaque colour, with one detach check for all its rows.
void fill(QImage &image, const QRect &rect, QRgb colour)
{
    const QRect area = rect.intersected(image.rect());
    if (area.isEmpty())
        return;
    uchar *const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    const QRgb opaque = colour | 0xff000000;
    for (int y = area.top(); y <= area.bottom(); ++y)
        std::fill_n(reinterpret_cast<QRgb *>(bits + y * stride) + area.left(), area.width(),
                    opaque);
}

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
    followScreenRatio();
    if (m_image.size() == pixels)
        return;
    m_image = grown(m_image, pixels);
    if (!m_screen.isNull())
        m_screen
            = grown(m_screen, devicePixels(m_image.rect(), m_screen.devicePixelRatio()).size());
    update();
}

void PictureBox::followScreenRatio()
{
    const qreal ratio = devicePixelRatioF();
    if (qFuzzyCompare(ratio, 1.0)) {
        m_screen = QImage();
        return;
    }
    const QSize size = devicePixels(m_image.rect(), ratio).size();
    if (!m_screen.isNull() && m_screen.devicePixelRatio() == ratio && m_screen.size() == size)
        return;
    // Moved to a screen of another density: the saved image stretched until the cells are
    // painted again, rather than an empty board.
    m_screen = m_image.isNull()
        ? QImage(size, QImage::Format_RGB32)
        : m_image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
              .convertToFormat(QImage::Format_RGB32);
    if (m_image.isNull())
        m_screen.fill(White);
    m_screen.setDevicePixelRatio(ratio);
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
    followScreenRatio();
    const QRect visible = blit(m_image, scaled(picture, target.size()), target, op);
    if (visible.isEmpty())
        return;
    if (!m_screen.isNull()) {
        const QRect device = devicePixels(target, m_screen.devicePixelRatio());
        blit(m_screen, scaled(picture, device.size()), device, op);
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
    followScreenRatio();
    if (from.y() == to.y() || from.x() == to.x()) {
        // The grid is made of these, ruled 441 times per board clear: write the pixels directly.
        const QRect line = covered.intersected(bounds);
        fill(m_image, line, colour);
        if (!m_screen.isNull() && !line.isEmpty())
            fill(m_screen, devicePixels(line, m_screen.devicePixelRatio()), colour);
        update();
        return;
    }
    for (QImage *image : {&m_image, &m_screen}) {
        if (image->isNull())
            continue;
        // The screen's painter works in pixels too and draws at its density.
        QPainter painter(image);
        painter.setPen(QPen(QColor(colour), drawWidth, Qt::SolidLine, Qt::SquareCap));
        painter.drawLine(from, to);
    }
    update(covered.adjusted(-1, -1, 1, 1));
}

void PictureBox::setPicture(const QImage &picture)
{
    followScreenRatio();
    for (QImage *image : {&m_image, &m_screen}) {
        if (image->isNull())
            continue;
        image->fill(White);
        if (picture.isNull())
            continue;
        QPainter painter(image);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRect(QPoint(0, 0), picture.size()), picture);
    }
    update();
}

void PictureBox::showOverlayFrame(int x, int y, int width, int height, QColor colour,
                                  int thicknessPixels, QColor edgeColour)
{
    const QRect frame = twipsToPixels(x, y, width, height);
    if (frame == m_overlayRect && colour == m_overlayColour && edgeColour == m_overlayEdge
        && thicknessPixels == m_overlayThickness)
        return;
    update(m_overlayRect);
    m_overlayRect = frame;
    m_overlayColour = colour;
    m_overlayEdge = edgeColour;
    m_overlayThickness = std::max(1, thicknessPixels);
    update(m_overlayRect);
}

void PictureBox::showOverlayNote(const QRect &areaTwips, const QString &text,
                                 const QList<QRect> &tintedTwips)
{
    DrawnNote note;
    note.text = text;
    if (!text.isEmpty())
        note.area
            = twipsToPixels(areaTwips.x(), areaTwips.y(), areaTwips.width(), areaTwips.height());
    for (const QRect &cell : tintedTwips)
        note.tints.append(twipsToPixels(cell.x(), cell.y(), cell.width(), cell.height()));
    if (note.text == m_note.text && note.area == m_note.area && note.tints == m_note.tints)
        return;
    update(noteBounds(m_note));
    m_note = std::move(note);
    update(noteBounds(m_note));
}

void PictureBox::paintEvent(QPaintEvent *event)
{
    followScreenRatio();
    QPainter painter(this);
    if (m_screen.isNull())
        painter.drawImage(event->rect(), m_image, event->rect());
    else
        painter.drawImage(QRectF(event->rect()), m_screen,
                          QRectF(devicePixels(event->rect(), m_screen.devicePixelRatio())));
    if (!m_note.isEmpty() && event->rect().intersects(noteBounds(m_note))) {
        painter.setClipRect(event->rect());
        paintNote(painter, m_note);
    }
    if (m_overlayRect.isEmpty() || !event->rect().intersects(m_overlayRect))
        return;
    paintFrame(painter, m_overlayRect, m_overlayColour, m_overlayThickness, m_overlayEdge);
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
