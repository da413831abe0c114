// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/storage/userdatafolder.h"

#include <QDir>
#include <QStandardPaths>

namespace repartix {

QString perUserDataFolder()
{
    // The base-directory rules ignore a relative XDG_DATA_HOME; Qt would take it from the working
    // folder, and the record would land wherever the program was started from.
    const QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    if (!dataHome.isEmpty() && QDir::isRelativePath(dataHome)) {
        const QString home = QDir::homePath();
        return QDir::isAbsolutePath(home) ? home + QStringLiteral("/.local/share/repartix")
                                          : QString();
    }
    const QString userData = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (userData.isEmpty())
        return {};
    return userData + QStringLiteral("/repartix");
}

} // namespace repartix
