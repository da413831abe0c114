// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls/imagecontrol.h"

#include "platform/controls/twips.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace repartix {

ImageControl::ImageControl(QWidget *parent) : QWidget(parent)
{
    setMouseTracking(true);
}

void ImageControl::setPicture(const QImage &picture)
{
    m_picture = picture;
    update();
}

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

void ImageControl::applyGeometry()
{
    setGeometry(twipsToPixels(m_leftTwips, m_topTwips, m_widthTwips, m_heightTwips));
}

void ImageControl::setScreenLook(ScreenLook look)
{
    if (look == m_look)
        return;
    m_look = look;
    update();
}

void ImageControl::paintEvent(QPaintEvent *)
{
    if (m_picture.isNull() || m_look == ScreenLook::Undrawn)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (m_look == ScreenLook::Solid) {
        painter.drawImage(rect(), m_picture);
        return;
    }
    // Three quarters of the size, lifted off the paper: a soft shadow below and to the right,
    // the digit faded over it. Multiplying lets white parts leave the paper as it is.
    const int margin = std::max(1, width() / 8);
    const QRect digit = rect().adjusted(margin, margin, -margin, -margin).translated(-2, -2);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 40));
    painter.drawRoundedRect(digit.translated(4, 4), 4, 4);
    painter.setBrush(QColor(255, 255, 255, 200));
    painter.drawRoundedRect(digit, 4, 4);
    painter.setOpacity(0.45);
    painter.setCompositionMode(QPainter::CompositionMode_Multiply);
    painter.drawImage(digit, m_picture);
}

void ImageControl::mousePressEvent(QMouseEvent *event)
{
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

void ImageControl::mouseMoveEvent(QMouseEvent *event)
{
    emit mouseMoved(pixelsToTwips(event->position()));
}

} // namespace repartix
