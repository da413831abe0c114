// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/replacefile.h"

#include <QFileInfo>
#include <QTemporaryFile>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace repartix {

bool replaceFile(const QString &path, const std::function<bool(QIODevice &)> &write, QString *error)
{
    auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    const QFileInfo target(path);
    // A dot name: the folder listings of this program skip it while it is being written.
    QTemporaryFile temporary(target.absolutePath() + QStringLiteral("/.") + target.fileName()
                             + QStringLiteral(".XXXXXX"));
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
    // rename(2) replaces the name itself, whatever it named, in one step.
    if (std::rename(QFile::encodeName(temporary.fileName()).constData(),
                    QFile::encodeName(target.absoluteFilePath()).constData())
        != 0)
        return fail(QString::fromLocal8Bit(std::strerror(errno)));
    temporary.setAutoRemove(false);
    return true;
}

} // namespace repartix
