// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls/plaintooltip.h"

#include <QString>
#include <QTextDocument>
#include <QWidget>

namespace repartix {

QString plainToolTip(const QString &text)
{
    if (!Qt::mightBeRichText(text))
        return text;
    // Escaped into a paragraph: the same characters, none of them markup.
    return Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal);
}

void setPlainToolTip(QWidget &widget, const QString &text)
{
    widget.setToolTip(plainToolTip(text));
}

} // namespace repartix
