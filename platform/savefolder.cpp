// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/savefolder.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QRandomGenerator>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace repartix {

namespace {

// Hidden, so that no listing, browse list or emptying ever takes one for a picture.
const QString UnfinishedPrefix = QStringLiteral(".saving-");
// removeUnfinishedSaves takes a name as unfinished only when it has both this prefix and this
// suffix.
const QString UnfinishedSuffix = QStringLiteral(".tmp");

// Names reach the system in the file-name encoding that Qt uses for local paths.
QByteArray nameBytes(const QString &name)
{
    return QFile::encodeName(name);
}

// A plain name is a single entry in this folder: with no slash it cannot reach outside it, and "."
// or ".." would name the folder itself or its parent.
bool isPlainName(const QString &name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && name != QLatin1String(".")
        && name != QLatin1String("..");
}

QString reason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Device and inode name the file; size and modification time in nanoseconds tell whether it
// changed since. E.g. a time of 5 s and 20 ns gives 5000000020.
FileIdentity identityOf(const struct stat &info)
{
    return {quint64(info.st_dev), quint64(info.st_ino), qint64(info.st_size),
            qint64(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec};
}

// Loops over partial writes and retries on EINTR. A write of zero bytes is reported as ENOSPC, so
// on false errno always holds a reason for the caller's message.
bool writeAll(int fd, const QByteArray &bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            if (written == 0)
                errno = ENOSPC;
            return false;
        }
        done += written;
    }
    return true;
}

// On the disk, where the file system can tell; one that cannot sync is taken as it is.
bool flushed(int fd)
{
    // Any sync error other than EINVAL fails, with errno set.
    return ::fdatasync(fd) == 0 || errno == EINVAL;
}

// Reads exactly size bytes; an early end of file or an error gives an empty array, which
// readPicture takes as no picture, as it does a size of 0.
QByteArray readAll(int fd, qint64 size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    qint64 done = 0;
    while (done < size) {
        const ssize_t got = ::read(fd, bytes.data() + done, size_t(size - done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return {};
        done += got;
    }
    return bytes;
}

// Encodes into memory; empty for a null image or a failed encode, which writePicture reports.
QByteArray bmpBytes(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (image.isNull() || !buffer.open(QIODevice::WriteOnly))
        return {};
    QImageWriter writer(&buffer, "BMP");
    return writer.write(image) ? bytes : QByteArray();
}

// Opens the entry as a folder of its own; a link there is refused, not followed.
int openFolderAt(int parentFd, const QByteArray &path, QString *whyNot)
{
    // With O_NOFOLLOW a link as the last component fails here rather than being opened.
    const int fd
        = ::openat(parentFd, path.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd >= 0)
        return fd;
    // errno is kept before fstatat can change it; the second look at the entry only picks a
    // clearer message.
    const int error = errno;
    struct stat info = {};
    if (::fstatat(parentFd, path.constData(), &info, AT_SYMLINK_NOFOLLOW) == 0) {
        if (S_ISLNK(info.st_mode))
            *whyNot = QStringLiteral("it is a symbolic link");
        else if (!S_ISDIR(info.st_mode))
            *whyNot = QStringLiteral("it is not a folder");
        else
            *whyNot = reason(error);
    } else {
        *whyNot = reason(error);
    }
    return -1;
}

} // namespace

// Owns fd and closes it on destruction; a moved-from object holds -1 and closes nothing.
SaveFolder::SaveFolder(QString path, int fd) : m_path(std::move(path)), m_fd(fd) { }

SaveFolder::SaveFolder(SaveFolder &&other) noexcept
    : m_path(std::move(other.m_path)), m_fd(std::exchange(other.m_fd, -1))
{ }

// The object's own descriptor is closed before it takes the other's; moving onto itself changes
// nothing.
SaveFolder &SaveFolder::operator=(SaveFolder &&other) noexcept
{
    if (this != &other) {
        if (m_fd >= 0)
            ::close(m_fd);
        m_path = std::move(other.m_path);
        m_fd = std::exchange(other.m_fd, -1);
    }
    return *this;
}

SaveFolder::~SaveFolder()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

// Only a missing path is created; any other lstat failure falls through to openFolderAt, which
// gives the reason. EEXIST from mkdir, as when another creator wins the race, is accepted, and the
// folder found is opened like any other.
std::optional<SaveFolder> SaveFolder::open(const QString &path, QString *whyNot)
{
    const QString cleaned = QDir::cleanPath(path);
    const QByteArray bytes = nameBytes(cleaned);
    struct stat info = {};
    if (::lstat(bytes.constData(), &info) != 0 && errno == ENOENT) {
        // Only the missing parents are made; the folder itself must be new, or a real folder.
        QDir().mkpath(QFileInfo(cleaned).path());
        if (::mkdir(bytes.constData(), 0777) != 0 && errno != EEXIST) {
            *whyNot = reason(errno);
            return std::nullopt;
        }
    }
    const int fd = openFolderAt(AT_FDCWD, bytes, whyNot);
    if (fd < 0)
        return std::nullopt;
    // The cleaned path is kept, and sub-folder paths and isStillAtItsPath build on it.
    return SaveFolder(cleaned, fd);
}

// A second close-on-exec descriptor on the same folder, with the same path; nullopt when fcntl
// fails.
std::optional<SaveFolder> SaveFolder::duplicate() const
{
    const int fd = ::fcntl(m_fd, F_DUPFD_CLOEXEC, 0);
    if (fd < 0)
        return std::nullopt;
    return SaveFolder(m_path, fd);
}

// True only when the path still names a real folder, not a link, and it is the very one held, by
// device and inode; a folder renamed or replaced since it was opened gives false.
bool SaveFolder::isStillAtItsPath() const
{
    struct stat atPath = {};
    struct stat held = {};
    return ::lstat(nameBytes(m_path).constData(), &atPath) == 0 && ::fstat(m_fd, &held) == 0
        && S_ISDIR(atPath.st_mode) && atPath.st_dev == held.st_dev && atPath.st_ino == held.st_ino;
}

// mkdirat fails on a name that already exists, so the folder returned is always newly made; it is
// then opened through the held descriptor, not by path.
std::optional<SaveFolder> SaveFolder::createSubFolder(const QString &name, QString *whyNot) const
{
    if (!isPlainName(name)) {
        *whyNot = QStringLiteral("not a plain name");
        return std::nullopt;
    }
    const QByteArray bytes = nameBytes(name);
    if (::mkdirat(m_fd, bytes.constData(), 0777) != 0) {
        *whyNot = reason(errno);
        return std::nullopt;
    }
    const int fd = openFolderAt(m_fd, bytes, whyNot);
    if (fd < 0)
        return std::nullopt;
    return SaveFolder(m_path + QLatin1Char('/') + name, fd);
}

// Flags 0 follow a link at the name, so a link to a regular file counts as a file.
bool SaveFolder::isFile(const QString &name) const
{
    struct stat info = {};
    return isPlainName(name) && ::fstatat(m_fd, nameBytes(name).constData(), &info, 0) == 0
        && S_ISREG(info.st_mode);
}

// Without AT_REMOVEDIR only entries that are not folders can be removed.
bool SaveFolder::remove(const QString &name) const
{
    return isPlainName(name) && ::unlinkat(m_fd, nameBytes(name).constData(), 0) == 0;
}

std::optional<SaveFolder> SaveFolder::openSubFolder(const QString &name, QString *whyNot) const
{
    if (!isPlainName(name)) {
        *whyNot = QStringLiteral("not a plain name");
        return std::nullopt;
    }
    const int fd = openFolderAt(m_fd, nameBytes(name), whyNot);
    if (fd < 0)
        return std::nullopt;
    return SaveFolder(m_path + QLatin1Char('/') + name, fd);
}

// Links are not followed, so a link to a folder is not listed; "." and ".." fail isPlainName.
QStringList SaveFolder::subFolderNames() const
{
    QStringList names;
    for (const QString &name : entryNames()) {
        struct stat info = {};
        if (isPlainName(name)
            && ::fstatat(m_fd, nameBytes(name).constData(), &info, AT_SYMLINK_NOFOLLOW) == 0
            && S_ISDIR(info.st_mode))
            names.append(name);
    }
    return names;
}

// The removal fails on a folder that still holds entries, so nothing inside is ever removed.
bool SaveFolder::removeEmptySubFolder(const QString &name) const
{
    return isPlainName(name) && ::unlinkat(m_fd, nameBytes(name).constData(), AT_REMOVEDIR) == 0;
}

// readdir needs a descriptor of its own, since closedir closes the one it was given and m_fd must
// stay open. The duplicate shares its read position with m_fd, hence the rewind, so that each
// listing starts at the first entry. Entries come in the file system's order.
QStringList SaveFolder::entryNames() const
{
    QStringList names;
    const int listFd = ::dup(m_fd);
    if (listFd < 0)
        return names;
    DIR *dir = ::fdopendir(listFd);
    if (!dir) {
        ::close(listFd);
        return names;
    }
    ::rewinddir(dir);
    while (const dirent *entry = ::readdir(dir))
        names.append(QFile::decodeName(entry->d_name));
    ::closedir(dir);
    return names;
}

// These are the hidden temporaries of writePicture left by saves that never finished; a name that
// cannot be removed is passed over.
void SaveFolder::removeUnfinishedSaves() const
{
    for (const QString &name : entryNames()) {
        if (name.startsWith(UnfinishedPrefix) && name.endsWith(UnfinishedSuffix))
            remove(name);
    }
}

// The picture is encoded, written under a random hidden name and synced before a PendingPicture is
// returned; it gets its real name only through publishAs. Up to 100 names are tried, and only a
// clash (EEXIST) leads to another try.
std::unique_ptr<PendingPicture> SaveFolder::writePicture(const QImage &image, QString *whyNot) const
{
    QByteArray bytes = bmpBytes(image);
    if (bytes.isEmpty()) {
        *whyNot = QStringLiteral("the picture could not be encoded");
        return nullptr;
    }
    QString temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        // A random 64-bit number in base 36, e.g. 35 written as "z".
        temporary = UnfinishedPrefix + QString::number(QRandomGenerator::global()->generate64(), 36)
            + UnfinishedSuffix;
        fd = ::openat(m_fd, nameBytes(temporary).constData(),
                      O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0) {
        *whyNot = reason(errno);
        return nullptr;
    }
    // A failed write or sync leaves no temporary behind; errno is read for the message before
    // close can change it.
    if (!writeAll(fd, bytes) || !flushed(fd)) {
        *whyNot = reason(errno);
        ::close(fd);
        ::unlinkat(m_fd, nameBytes(temporary).constData(), 0);
        return nullptr;
    }
    // The pending picture owns fd and the temporary but borrows this folder's descriptor, so this
    // folder must outlive it.
    return std::make_unique<PendingPicture>(m_fd, temporary, fd, std::move(bytes));
}

// Gives a picture only when the file is still the one identity describes, by device, inode, size
// and time; a file changed or replaced since gives a null image, as does any read or decode
// failure.
QImage SaveFolder::readPicture(const QString &name, const FileIdentity &identity) const
{
    if (!isPlainName(name))
        return {};
    // Non-blocking, so that a pipe put there in its place cannot hold the program up.
    const int fd = ::openat(m_fd, nameBytes(name).constData(),
                            O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return {};
    struct stat info = {};
    QByteArray bytes;
    // The check is made on the opened descriptor, so the file read is the file checked.
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && identityOf(info) == identity)
        bytes = readAll(fd, info.st_size);
    ::close(fd);
    return bytes.isEmpty() ? QImage() : QImage::fromData(bytes, "BMP");
}

PendingPicture::PendingPicture(int folderFd, QString temporaryName, int fd, QByteArray bytes)
    : m_folderFd(folderFd)
    , m_temporaryName(std::move(temporaryName))
    , m_fd(fd)
    , m_bytes(std::move(bytes))
{ }

// The temporary of a picture never published is removed here, including after writeInPlace, which
// leaves m_published false.
PendingPicture::~PendingPicture()
{
    ::close(m_fd);
    if (!m_published)
        ::unlinkat(m_folderFd, nameBytes(m_temporaryName).constData(), 0);
}

// Moves the temporary to name without ever replacing an existing file; NameTaken lets the caller
// try another name. The identity is read from the temporary's descriptor beforehand, since a
// rename or a link keeps the device, inode, size and time.
PendingPicture::Outcome PendingPicture::publishAs(const QString &name, QString *whyNot)
{
    if (m_published || !isPlainName(name)) {
        *whyNot = QStringLiteral("not a plain name");
        return Outcome::Failed;
    }
    const QByteArray from = nameBytes(m_temporaryName);
    const QByteArray to = nameBytes(name);
    struct stat info = {};
    if (::fstat(m_fd, &info) != 0) {
        *whyNot = reason(errno);
        return Outcome::Failed;
    }
    if (::renameat2(m_folderFd, from.constData(), m_folderFd, to.constData(), RENAME_NOREPLACE)
        == 0) {
        m_published = true;
    } else if (errno == EEXIST) {
        return Outcome::NameTaken;
    } else if (errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP) {
        // A file system without the no-replace rename: a hard link is just as exclusive.
        if (::linkat(m_folderFd, from.constData(), m_folderFd, to.constData(), 0) == 0) {
            // The link now holds the picture, so the temporary name is dropped; a failure to drop
            // it is ignored.
            m_published = true;
            ::unlinkat(m_folderFd, from.constData(), 0);
        } else if (errno == EEXIST) {
            return Outcome::NameTaken;
        } else if (errno == EPERM || errno == EOPNOTSUPP || errno == ENOSYS) {
            // These errors mean the file system has no hard links, so the bytes are written afresh
            // under the name.
            return writeInPlace(name, whyNot);
        } else {
            *whyNot = reason(errno);
            return Outcome::Failed;
        }
    } else {
        *whyNot = reason(errno);
        return Outcome::Failed;
    }
    // Set only when the move or link succeeded, as every failing path returns before this point.
    m_identity = identityOf(info);
    return Outcome::Published;
}

// Neither an exclusive rename nor hard links (some shared drives): the file is created under its
// name, exclusively, and written there. A write that fails removes the file it created.
PendingPicture::Outcome PendingPicture::writeInPlace(const QString &name, QString *whyNot)
{
    const QByteArray to = nameBytes(name);
    const int fd = ::openat(m_folderFd, to.constData(),
                            O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    // EEXIST means the name is taken, just as with the exclusive rename.
    if (fd < 0) {
        if (errno == EEXIST)
            return Outcome::NameTaken;
        *whyNot = reason(errno);
        return Outcome::Failed;
    }
    // The identity is read from the new file after its sync, since it is a different inode from
    // the temporary's.
    struct stat info = {};
    if (!writeAll(fd, m_bytes) || !flushed(fd) || ::fstat(fd, &info) != 0) {
        *whyNot = reason(errno);
        ::close(fd);
        ::unlinkat(m_folderFd, to.constData(), 0);
        return Outcome::Failed;
    }
    ::close(fd);
    m_identity = identityOf(info);
    return Outcome::Published;
}

} // namespace repartix
