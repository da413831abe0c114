// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls/accessiblerole.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QWidget>

namespace repartix {

namespace {

QHash<const QObject *, QAccessible::Role> &roles()
{
    static QHash<const QObject *, QAccessible::Role> byWidget;
    return byWidget;
}

QAccessibleInterface *roleFactory(const QString &, QObject *object)
{
    const auto found = roles().constFind(object);
    if (found == roles().cend() || !object->isWidgetType())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget *>(object), *found);
}

} // namespace

void setAccessibleRole(QWidget &widget, QAccessible::Role role)
{
    QAccessible::installFactory(roleFactory);
    if (!roles().contains(&widget))
        QObject::connect(&widget, &QObject::destroyed,
                         [object = static_cast<QObject *>(&widget)] { roles().remove(object); });
    roles().insert(&widget, role);
}

} // namespace repartix
