// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls/accessiblerole.h"

#include <QAccessibleWidget>
#include <QVariant>
#include <QWidget>

namespace repartix {

namespace {

// The role travels with the widget itself, so nothing outlives it and no table needs keeping.
constexpr char RoleProperty[] = "repartixAccessibleRole";

QAccessibleInterface *roleFactory(const QString &, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    const QVariant role = object->property(RoleProperty);
    if (!role.isValid())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget *>(object),
                                 static_cast<QAccessible::Role>(role.toInt()));
}

} // namespace

void setAccessibleRole(QWidget &widget, QAccessible::Role role)
{
    // Qt adds a factory once however often it is installed.
    QAccessible::installFactory(roleFactory);
    widget.setProperty(RoleProperty, static_cast<int>(role));
}

} // namespace repartix
