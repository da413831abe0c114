// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/storage/folderlock.h"

#include "platform/storage/readablefile.h"

#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <cerrno>
#include <limits>
#include <memory>
#include <optional>
#include <signal.h>

namespace repartix {

namespace {

// What a lock file says of its owner: process, program name, host name, machine and boot ids,
// one a line.
struct Owner
{
    qint64 pid = 0;
    QByteArray host;
    QByteArray machineId;
    QByteArray bootId;
};

std::optional<Owner> ownerOf(const QString &lockPath)
{
    const std::unique_ptr<QFile> file = openReadableFile(lockPath);
    if (!file)
        return std::nullopt;
    const QList<QByteArray> lines = file->read(4096).split('\n');
    Owner owner;
    bool ok = false;
    owner.pid = lines.value(0).toLongLong(&ok);
    // A number no process can have is no owner: cut to a pid_t, 4294967296 would be process 0,
    // which always "exists", and the folder would stay in use for ever.
    if (!ok || owner.pid <= 0 || owner.pid > std::numeric_limits<pid_t>::max())
        return std::nullopt;
    owner.host = lines.value(2);
    owner.machineId = lines.value(3);
    owner.bootId = lines.value(4);
    return owner;
}

// Whether the owner may still be running. The toolkit's own test also wants the process's
// program name to match, which fails for a renamed program or a process of another user, and
// would hand a live copy's folder to the next one; here only a process that is gone, or a
// machine that has restarted since, counts as dead.
bool mayBeAlive(const Owner &owner)
{
    const QByteArray machine = QSysInfo::machineUniqueId();
    const bool sameMachine = !owner.machineId.isEmpty() && !machine.isEmpty()
        ? owner.machineId == machine
        : owner.host.isEmpty() || owner.host == QSysInfo::machineHostName().toUtf8();
    if (!sameMachine)
        return true;
    if (!owner.bootId.isEmpty() && owner.bootId != QSysInfo::bootUniqueId())
        return false;
    return ::kill(pid_t(owner.pid), 0) == 0 || errno != ESRCH;
}

} // namespace

FolderLock::FolderLock(const QString &folder)
    : m_path(folder + QLatin1Char('/') + fileName()), m_lock(m_path)
{
    // A copy may keep its folder for hours: only a dead owner makes the lock stale, never age.
    m_lock.setStaleLockTime(0);
}

QString FolderLock::fileName()
{
    return QStringLiteral(".repartix.lock");
}

FolderLock::Outcome FolderLock::tryTake(QString *whyNot)
{
    // The toolkit reads the lock file too, with an open that would wait on a named pipe: what
    // is not an ordinary file is an unreadable lock, removed like an abandoned one (a folder
    // cannot be, and fails below).
    const QFileInfo entry(m_path);
    if ((entry.exists() || entry.isSymLink()) && !entry.isFile() && !entry.isDir())
        QFile::remove(m_path);
    const std::optional<Owner> owner = ownerOf(m_path);
    if (owner && mayBeAlive(*owner)) {
        *whyNot = QStringLiteral("it is in use by another running copy (process %1 on %2)")
                      .arg(owner->pid)
                      .arg(QString::fromUtf8(owner->host));
        return Outcome::HeldByLiveCopy;
    }
    // A lock that names no process is abandoned; the toolkit would keep it for ever, as it does
    // not go by age here. One a live copy has just made and not yet written stays: that copy
    // holds it locked, and the removal fails.
    if (!owner && entry.isFile())
        m_lock.removeStaleLockFile();
    if (m_lock.tryLock(0))
        return Outcome::Taken;
    switch (m_lock.error()) {
    case QLockFile::LockFailedError:
        *whyNot = QStringLiteral("it is in use by another running copy");
        return Outcome::HeldByLiveCopy;
    case QLockFile::PermissionError:
        *whyNot = QStringLiteral("it cannot be written");
        return Outcome::Failed;
    default:
        *whyNot = QStringLiteral("its lock could not be taken");
        return Outcome::Failed;
    }
}

} // namespace repartix
