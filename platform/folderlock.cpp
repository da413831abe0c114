// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/folderlock.h"

namespace repartix {

// The lock lives in the folder itself under one fixed name, so every copy using the same folder
// contends for the same file.
FolderLock::FolderLock(const QString &folder) : m_lock(folder + QLatin1Char('/') + fileName())
{
    // A copy may keep its folder for hours: only a dead owner makes the lock stale, never age.
    m_lock.setStaleLockTime(0);
}

QString FolderLock::fileName()
{
    return QStringLiteral(".repartix.lock");
}

// Makes one attempt and never waits, since the timeout is 0. Every failing path writes to whyNot,
// so it must not be null. A held lock names the owner's process and host when the lock file can be
// read.
FolderLock::Outcome FolderLock::tryTake(QString *whyNot)
{
    if (m_lock.tryLock(0))
        return Outcome::Taken;
    switch (m_lock.error()) {
    case QLockFile::LockFailedError: {
        qint64 pid = 0;
        QString host;
        QString application;
        if (m_lock.getLockInfo(&pid, &host, &application))
            *whyNot = QStringLiteral("it is in use by another running copy (process %1 on %2)")
                          .arg(pid)
                          .arg(host);
        else
            *whyNot = QStringLiteral("it is in use by another running copy");
        return Outcome::HeldByLiveCopy;
    }
    case QLockFile::PermissionError:
        *whyNot = QStringLiteral("it cannot be written");
        return Outcome::Failed;
    default:
        *whyNot = QStringLiteral("its lock could not be taken");
        return Outcome::Failed;
    }
}

} // namespace repartix
