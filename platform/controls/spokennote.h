// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QString>
#include <QWidget>

namespace repartix {

// A message a screen reader speaks once, when it appears: an invisible notification over the
// place where the same words are drawn. Screen readers speak a notification that comes into view
// and leave it alone afterwards, where a changed description would be read again at every visit.
class SpokenNote : public QWidget
{
public:
    explicit SpokenNote(QWidget *parent);

    // Shows text over where, in the parent's pixels; a text already shown is not spoken again,
    // a new one is.
    void announce(const QString &text, const QRect &where);
    void withdraw();
};

} // namespace repartix
