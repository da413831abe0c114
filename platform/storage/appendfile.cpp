// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/storage/appendfile.h"

#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace repartix {

namespace {

// Closes the descriptor when it goes out of scope.
class Descriptor
{
public:
    explicit Descriptor(int fd) : m_fd(fd) { }
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;

    int get() const { return m_fd; }
    bool isOpen() const { return m_fd >= 0; }

private:
    int m_fd;
};

AppendResult failure(const QString &what, int error)
{
    QString why = QString::fromLocal8Bit(std::strerror(error));
    if (error == ELOOP)
        why = QStringLiteral("it is a symbolic link, which is not followed");
    return {false, what + QStringLiteral(": ") + why};
}

AppendResult failure(const QString &what, const QString &why)
{
    return {false, what + QStringLiteral(": ") + why};
}

// Takes the file's lock, waiting at most limitMs (-1: for ever). A file server that hangs or a
// program that keeps the lock must not hold the writer for good; the retries come seldom, since
// a lock is normally held for one short write.
bool takeLock(int fd, int limitMs, int *error)
{
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(limitMs);
    for (;;) {
        if (::flock(fd, limitMs < 0 ? LOCK_EX : LOCK_EX | LOCK_NB) == 0)
            return true;
        if (errno == EINTR)
            continue;
        if (errno != EWOULDBLOCK || Clock::now() >= deadline) {
            *error = errno;
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

} // namespace

AppendResult appendLine(const QString &folder, const QString &fileName, const QByteArray &line,
                        const QByteArray &firstLine, int lockLimitMs)
{
    const QFileInfo folderInfo(folder);
    if (!folderInfo.exists() && !folderInfo.isSymLink())
        QDir().mkpath(folder);

    const QByteArray folderPath = QFile::encodeName(folder);
    const Descriptor dir(
        ::open(folderPath.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!dir.isOpen()) {
        const int error = errno;
        return failure(folder, error == ENOTDIR && folderInfo.isSymLink() ? ELOOP : error);
    }

    // O_NONBLOCK keeps a named pipe in the file's place from blocking the open; it does nothing
    // to an ordinary file.
    const QString path = folder + QLatin1Char('/') + fileName;
    const Descriptor file(
        ::openat(dir.get(), QFile::encodeName(fileName).constData(),
                 O_RDWR | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666));
    if (!file.isOpen())
        return failure(path, errno);

    // Two programs finding the file empty at once would both write the first line.
    int lockError = 0;
    if (!takeLock(file.get(), lockLimitMs, &lockError)) {
        if (lockError != EWOULDBLOCK)
            return failure(path, lockError);
        AppendResult timedOut = failure(
            path, QStringLiteral("another program kept it locked for %1 ms").arg(lockLimitMs));
        timedOut.lockTimedOut = true;
        return timedOut;
    }

    struct stat status;
    if (::fstat(file.get(), &status) != 0)
        return failure(path, errno);
    if (!S_ISREG(status.st_mode))
        return failure(path, QStringLiteral("it is not an ordinary file"));
    if (status.st_nlink != 1)
        return failure(path, QStringLiteral("it has another hard link, which is not followed"));

    QByteArray bytes;
    if (status.st_size == 0) {
        bytes = firstLine;
    } else {
        char last = '\n';
        if (::pread(file.get(), &last, 1, status.st_size - 1) != 1)
            return failure(path, errno);
        if (last != '\n')
            bytes = QByteArrayLiteral("\r\n");
    }
    bytes += line;

    ssize_t written;
    do {
        written = ::write(file.get(), bytes.constData(), static_cast<size_t>(bytes.size()));
    } while (written < 0 && errno == EINTR);
    if (written < 0)
        return failure(path, errno);
    if (written != bytes.size()) {
        // A full disk takes part of a line: cut back to the file as it was, so that no torn line
        // stays and the next starts on a line of its own. The lock is still held.
        const int error = ::ftruncate(file.get(), status.st_size) == 0 ? 0 : errno;
        return failure(path,
                       error == 0 ? QStringLiteral("the disk took only part of the line, "
                                                   "which was taken out again")
                                  : QStringLiteral("the disk took only part of the line, "
                                                   "and it could not be taken out: ")
                               + QString::fromLocal8Bit(std::strerror(error)));
    }
    return {true, {}};
}

} // namespace repartix
