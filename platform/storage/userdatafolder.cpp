// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/storage/userdatafolder.h"

#include <QStandardPaths>

namespace repartix {

QString perUserDataFolder()
{
    const QString userData = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (userData.isEmpty())
        return {};
    return userData + QStringLiteral("/repartix");
}

} // namespace repartix
