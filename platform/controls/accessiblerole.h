// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>

class QWidget;

namespace repartix {

// Gives a widget the role assistive technology reads it as, in place of Qt's own: a top-level
// plain widget is otherwise a "filler" and a framed panel a "frame", which screen readers take
// for a window of its own, one that is never active, and so they ignore what happens inside it.
// Called before anything asks for the widget's accessible interface (Qt keeps the first one).
void setAccessibleRole(QWidget &widget, QAccessible::Role role);

} // namespace repartix
