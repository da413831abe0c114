// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/controls/drawnnote.h"

#include <QHash>
#include <QImage>
#include <QWidget>

namespace repartix {

enum class RasterOp {
    SrcCopy, // the picture replaces the rectangle's pixels
    SrcAnd // bitwise AND: white leaves the surface as it is, dark strokes darken it
};

// A drawing surface with a persistent image at one pixel per 15 twips. Everything is drawn into
// the image, and the paint event only shows it, so covering the window loses nothing. On a screen
// of more than one device pixel a pixel, everything is drawn a second time into an image at the
// screen's density, which is what the paint event shows: the pictures are stretched from their
// own pixels to the device's, not blown up from the image's, so they stay sharp.
// Mouse events are reported in twips from the surface's top-left corner; a disabled surface
// reports none.
class PictureBox : public QWidget
{
    Q_OBJECT

public:
    explicit PictureBox(QWidget *parent = nullptr);

    int Width() const { return m_widthTwips; } // twips
    int Height() const { return m_heightTwips; } // twips
    void setWidth(int twips);
    void setHeight(int twips);
    void Move(int leftTwips, int topTwips);

    // Draws the picture stretched into the rectangle (twips). A null picture paints nothing.
    void PaintPicture(const QImage &picture, int x, int y, int width, int height, RasterOp op);

    // A solid line, both end points included, clipped to the surface. A line drawWidth pixels
    // wide (1 or more) is centred on the given one, and its square ends reach as far past the end
    // points as its sides reach past the line, so two lines that meet make a closed corner.
    void Line(int x1, int y1, int x2, int y2, QRgb colour = qRgb(0, 0, 0), int drawWidth = 1);

    // The picture becomes the whole content: drawn unscaled from the top-left on white.
    void setPicture(const QImage &picture);

    // At one pixel per 15 twips, whatever the screen: what is saved.
    const QImage &image() const { return m_image; }
    // What the screen shows, at its device pixel ratio (the image itself at a ratio of 1).
    const QImage &screenImage() const { return m_screen.isNull() ? m_image : m_screen; }

    // A frame drawn over the rectangle (twips) on screen only: it never enters the image, so a
    // saved picture never shows it. thicknessPixels lies inside the rectangle; a valid edgeColour
    // draws its outermost and innermost pixels (see paintFrame).
    void showOverlayFrame(int x, int y, int width, int height, QColor colour, int thicknessPixels,
                          QColor edgeColour = {});

    // A note in the rectangle (twips) with the given cells (twips) tinted, on screen only like
    // the frame: neither ever enters the image. An empty text and no cells take it away.
    void showOverlayNote(const QRect &areaTwips, const QString &text,
                         const QList<QRect> &tintedTwips);
    const DrawnNote &overlayNote() const { return m_note; } // pixels

signals:
    void mouseDown(QPointF twips);
    void mouseMove(QPointF twips);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void resizeImage();
    const QImage &scaled(const QImage &picture, QSize size);
    // The screen's image made again, from the saved one, when the ratio is no longer its own.
    void followScreenRatio();

    int m_widthTwips = 0;
    int m_heightTwips = 0;
    QImage m_image;
    QImage m_screen; // null while the screen has one device pixel a pixel
    QRect m_overlayRect; // pixels
    QColor m_overlayColour;
    QColor m_overlayEdge;
    int m_overlayThickness = 0;
    DrawnNote m_note; // pixels
    // Stretched copies of the few pictures painted over and over (blank cell, digits).
    QHash<QPair<qint64, quint64>, QImage> m_scaledCache;
};

} // namespace repartix
