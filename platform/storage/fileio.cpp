// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/storage/fileio.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace repartix::fileio {

QByteArray nameBytes(const QString &name)
{
    return QFile::encodeName(name);
}

bool isPlainName(const QString &name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && name != QLatin1String(".")
        && name != QLatin1String("..");
}

QString reason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

FileIdentity identityOf(const struct stat &info)
{
    // The modification time as one nanosecond count: seconds times 1e9 plus the nanosecond part,
    // so 2 s and 5 ns give 2000000005.
    return {quint64(info.st_dev), quint64(info.st_ino), qint64(info.st_size),
            qint64(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec};
}

bool writeAll(int fd, const QByteArray &bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (written < 0 && errno == EINTR)
            continue;
        // A write that takes no bytes at all counts as a full disk, so the caller still finds a
        // reason in errno; a partial write goes on from where it stopped.
        if (written <= 0) {
            if (written == 0)
                errno = ENOSPC;
            return false;
        }
        done += written;
    }
    return true;
}

bool flushed(int fd)
{
    // EINVAL means the descriptor cannot be synced at all, and such a file is taken as flushed.
    return ::fdatasync(fd) == 0 || errno == EINVAL;
}

} // namespace repartix::fileio
