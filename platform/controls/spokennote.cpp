// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls/spokennote.h"

#include "platform/controls/accessiblerole.h"

namespace repartix {

SpokenNote::SpokenNote(QWidget *parent) : QWidget(parent)
{
    setAccessibleRole(*this, QAccessible::Notification);
    // Over the board, it paints nothing (a plain widget does not) and lets every press through.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void SpokenNote::announce(const QString &text, const QRect &where)
{
    if (!isHidden() && accessibleName() == text)
        return;
    // Hidden and shown again: coming into view is what a screen reader speaks.
    hide();
    setAccessibleName(text);
    setGeometry(where);
    show();
}

void SpokenNote::withdraw()
{
    hide();
    setAccessibleName({});
}

} // namespace repartix
