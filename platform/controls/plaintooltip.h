// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QString;
class QWidget;

namespace repartix {

// The text as a tooltip that shows it character for character. Qt takes a tooltip that looks
// like markup as rich text, and rich text loads the pictures it names: a language file holding
// <img src="/dev/zero"> would make the window read without end. Text Qt would show as it is
// stays unchanged.
QString plainToolTip(const QString &text);

// Sets widget's tooltip to plainToolTip(text).
void setPlainToolTip(QWidget &widget, const QString &text);

} // namespace repartix
