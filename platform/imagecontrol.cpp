// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/imagecontrol.h"

#include "platform/twips.h"

#include <QMouseEvent>
#include <QPainter>

namespace repartix {

// Mouse tracking delivers moves with no button held, so mouseMoved fires on plain hover.
ImageControl::ImageControl(QWidget *parent) : QWidget(parent)
{
    setMouseTracking(true);
}

void ImageControl::setPicture(const QImage &picture)
{
    m_picture = picture;
    update();
}

// Each setter stores its twips and reapplies the whole rectangle, so changing one side keeps the
// others.
void ImageControl::setWidth(int twips)
{
    m_widthTwips = twips;
    applyGeometry();
}

void ImageControl::setHeight(int twips)
{
    m_heightTwips = twips;
    applyGeometry();
}

void ImageControl::Move(int leftTwips, int topTwips)
{
    m_leftTwips = leftTwips;
    m_topTwips = topTwips;
    applyGeometry();
}

// The pixel geometry comes only from here, from all four twips values converted together.
void ImageControl::applyGeometry()
{
    setGeometry(twipsToPixels(m_leftTwips, m_topTwips, m_widthTwips, m_heightTwips));
}

// A null picture leaves the control unpainted; otherwise the picture is stretched, smoothed, over
// the whole control.
void ImageControl::paintEvent(QPaintEvent *)
{
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect(), m_picture);
}

void ImageControl::mousePressEvent(QMouseEvent *event)
{
    // An ignored press goes on to the parent widget, so a control that is not clickable does not
    // swallow clicks.
    if (!m_clickable) {
        event->ignore();
        return;
    }
    event->accept();
}

void ImageControl::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_clickable) {
        event->ignore();
        return;
    }
    // A click is a press and a release over the control, as with a button.
    if (rect().contains(event->position().toPoint()))
        emit clicked();
}

// Emitted on every move, clickable or not, with the position converted back to twips.
void ImageControl::mouseMoveEvent(QMouseEvent *event)
{
    emit mouseMoved(pixelsToTwips(event->position()));
}

} // namespace repartix
