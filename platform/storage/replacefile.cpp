// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/storage/replacefile.h"

#include <QFileInfo>
#include <QTemporaryFile>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace repartix {

bool replaceFile(const QString &path, const std::function<bool(QIODevice &)> &write, QString *error)
{
    auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    const QFileInfo target(path);
    // Named as the save folder names an unfinished save: a dot name, which the folder listings
    // skip, and one that the next start removes should the program stop half way.
    QTemporaryFile temporary(target.absolutePath() + QStringLiteral("/.saving-") + target.fileName()
                             + QStringLiteral("-XXXXXX.tmp"));
    if (!temporary.open())
        return fail(temporary.errorString());
    // As an ordinary new file would be, not private like a temporary one.
    temporary.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner
                             | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    if (!write(temporary))
        return fail(temporary.error() != QFileDevice::NoError ? temporary.errorString()
                                                              : QStringLiteral("nothing written"));
    if (!temporary.flush() || temporary.error() != QFileDevice::NoError)
        return fail(temporary.errorString());
    // On the disk before it takes the name: a machine that stops then finds the old file or the
    // whole new one. A file system that cannot sync is taken as it is.
    if (::fdatasync(temporary.handle()) != 0 && errno != EINVAL)
        return fail(QString::fromLocal8Bit(std::strerror(errno)));
    // rename(2) replaces the name itself, whatever it named, in one step.
    if (std::rename(QFile::encodeName(temporary.fileName()).constData(),
                    QFile::encodeName(target.absoluteFilePath()).constData())
        != 0)
        return fail(QString::fromLocal8Bit(std::strerror(errno)));
    temporary.setAutoRemove(false);
    return true;
}

} // namespace repartix
