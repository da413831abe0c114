// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/form3.h"

#include "platform/controls/accessiblerole.h"
#include "platform/controls/twips.h"
#include "platform/controls/windowplacement.h"
#include "ui/loadedassets.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

static void initStartupResourceFile()
{
    Q_INIT_RESOURCE(startup);
}

namespace repartix {

Form3::Form3(std::function<void()> showMainWindow, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
    , m_showMainWindow(std::move(showMainWindow))
{
    initStartupResourceFile();
    setAccessibleRole(*this, QAccessible::Window);
    setObjectName(QStringLiteral("Form3"));
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSizeTwips(*this, ClientWidth, ClientHeight);
    setCursor(Qt::PointingHandCursor);
    // The built-in Spanish until the language file is read, while this window is up.
    setAccessibleName(AccessibleTexts {}.TitleWindow);
    setFocusPolicy(Qt::StrongFocus);
    m_picture = QImage(QStringLiteral(":/startup/title.png"));
}

void Form3::Form_Load()
{
    placeWindow(*this);
}

void Form3::Form_Click()
{
    if (m_showMainWindow)
        m_showMainWindow();
    close();
}

void Form3::paintEvent(QPaintEvent *)
{
    // Unscaled from the top-left: what does not fit is cut off.
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    painter.drawImage(0, 0, m_picture);
}

void Form3::mousePressEvent(QMouseEvent *)
{
    Form_Click();
}

void Form3::keyPressEvent(QKeyEvent *event)
{
    // For a child who cannot see where to click, the keys that press a button pass the title.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (!event->isAutoRepeat())
            Form_Click();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

} // namespace repartix
