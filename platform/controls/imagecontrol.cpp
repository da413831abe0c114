// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls/imagecontrol.h"

#include "platform/controls/twips.h"

#include <QAccessibleWidget>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace repartix {

namespace {

// Answers assistive technology from the control's current flags on every query, so a later
// setClickable or setChecked is reflected without making a new interface.
class ImageControlAccessible : public QAccessibleWidget
{
public:
    explicit ImageControlAccessible(ImageControl *image) : QAccessibleWidget(image) { }

    QAccessible::Role role() const override
    {
        // Choice is tested first, so a clickable choice is still read as a radio button.
        if (image().isChoice())
            return QAccessible::RadioButton;
        return image().isClickable() ? QAccessible::Button : QAccessible::Graphic;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        // A control never given a state is neither checkable nor checked.
        state.checkable = image().isChoice();
        state.checked = image().isChoice() && image().isChecked();
        return state;
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        // Only a clickable control offers the press action, placed ahead of the widget's own
        // actions.
        if (image().isClickable())
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString &name) override
    {
        // A press on a control that is not clickable goes to the base class's handling.
        if (name == pressAction() && image().isClickable())
            emit image().clicked();
        else
            QAccessibleWidget::doAction(name);
    }

private:
    ImageControl &image() const { return *static_cast<ImageControl *>(widget()); }
};

// Returns null for every other class name and for objects that fail the cast.
QAccessibleInterface *imageControlFactory(const QString &className, QObject *object)
{
    if (className != QLatin1String(ImageControl::staticMetaObject.className()))
        return nullptr;
    auto *image = qobject_cast<ImageControl *>(object);
    return image ? new ImageControlAccessible(image) : nullptr;
}

} // namespace

ImageControl::ImageControl(QWidget *parent) : QWidget(parent)
{
    // Installed before the control can be queried, so the first query from assistive technology
    // already finds this interface.
    QAccessible::installFactory(imageControlFactory);
    // Tracking lets mouseMoved be emitted without a button held down.
    setMouseTracking(true);
}

void ImageControl::setChecked(bool checked)
{
    // Returns early only once the control is already a choice in the same state, so a first
    // setChecked(false) still goes through and changes the role from Button or Graphic to
    // RadioButton.
    if (m_choice && checked == m_checked)
        return;
    m_choice = true;
    m_checked = checked;
    if (QAccessible::isActive()) {
        // Only the checked flag is marked as changed; assistive technology reads the new value
        // through state().
        QAccessible::State changed;
        changed.checked = true;
        QAccessibleStateChangeEvent event(this, changed);
        QAccessible::updateAccessibility(&event);
    }
}

void ImageControl::setPicture(const QImage &picture)
{
    m_picture = picture;
    update();
}

void ImageControl::setWidth(int twips)
{
    // Geometry is rebuilt from all four stored values, so changing one keeps the others.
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
    // Each value is truncated on its own, e.g. left 150, top 300, width 449 twips gives x 10, y 20
    // and width 29 pixels.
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
    // Paints nothing at all when there is no picture or the look is Undrawn.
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
    // For a width of 40 the margin is 5, so the digit is 30 pixels wide (three quarters), moved 2
    // pixels up and left; the shadow sits 4 pixels down and right of it. The max keeps a margin of
    // 1 below a width of 8.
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
    // Ignored so the press goes on to the parent.
    if (!m_clickable) {
        event->ignore();
        return;
    }
    // Accepted so the parent does not get this press too.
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
    // The position is scaled from the control's own pixels, whether or not it is clickable, e.g.
    // (10, 2.5) becomes (150, 37.5).
    emit mouseMoved(pixelsToTwips(event->position()));
}

} // namespace repartix
