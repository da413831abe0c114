// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/storage/replacefile.h"

#include "platform/storage/fileio.h"

#include <QFileInfo>
#include <QIODevice>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace repartix {

namespace {

// Writes straight to an open file and keeps the system's error number of a write that failed:
// its words are the system's own, as every other line on standard error, where Qt's file
// classes would give a translated "unknown error".
class DescriptorDevice : public QIODevice
{
public:
    explicit DescriptorDevice(int fd) : m_fd(fd)
    {
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }
    int failure() const { return m_failure; }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 size) override
    {
        if (m_failure != 0)
            return -1;
        if (!fileio::writeAll(m_fd, QByteArray::fromRawData(data, qsizetype(size)))) {
            m_failure = errno;
            setErrorString(fileio::reason(m_failure));
            return -1;
        }
        return size;
    }

private:
    int m_fd;
    int m_failure = 0;
};

} // namespace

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
    QByteArray temporary = fileio::nameBytes(target.absolutePath() + QStringLiteral("/.saving-")
                                             + target.fileName() + QStringLiteral("-XXXXXX.tmp"));
    const int fd = ::mkostemps(temporary.data(), 4, O_CLOEXEC);
    if (fd < 0)
        return fail(fileio::reason(errno));
    auto failRemoving = [&](int why) {
        ::close(fd);
        ::unlink(temporary.constData());
        return fail(why != 0 ? fileio::reason(why) : QStringLiteral("nothing written"));
    };
    // As an ordinary new file would be, not private like a temporary one.
    if (::fchmod(fd, S_IRUSR | S_IWUSR | S_IRGRP | S_IROTH) != 0)
        return failRemoving(errno);
    {
        DescriptorDevice device(fd);
        if (!write(device))
            return failRemoving(device.failure());
    }
    // On the disk before it takes the name: a machine that stops then finds the old file or the
    // whole new one.
    if (!fileio::flushed(fd))
        return failRemoving(errno);
    // rename(2) replaces the name itself, whatever it named, in one step.
    if (std::rename(temporary.constData(), fileio::nameBytes(target.absoluteFilePath()).constData())
        != 0)
        return failRemoving(errno);
    ::close(fd);
    return true;
}

} // namespace repartix
