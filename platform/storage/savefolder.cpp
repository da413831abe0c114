// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/storage/savefolder.h"

#include "platform/storage/fileio.h"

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

using namespace fileio;

namespace {

// Hidden, so that no listing, browse list or emptying ever takes one for a picture.
const QString UnfinishedPrefix = QStringLiteral(".saving-");
// The temporary names writePicture makes start and end this way, and that is what
// removeUnfinishedSaves looks for.
const QString UnfinishedSuffix = QStringLiteral(".tmp");

// Reads exactly size bytes and retries a read cut short by a signal. An error, or an end of file
// before size bytes (a file that shrank), gives an empty array, as size 0 does.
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

// Encodes in memory so the whole file exists before anything is written. Empty for a null image or
// a failed encoding, which writePicture reports.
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
    const int fd
        = ::openat(parentFd, path.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd >= 0)
        return fd;
    // errno is kept before fstatat can change it. The entry is then examined without following it,
    // to tell a link or a non-folder apart from a real folder that could not be opened for another
    // reason.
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

SaveFolder::SaveFolder(QString path, int fd) : m_path(std::move(path)), m_fd(fd) { }

SaveFolder::SaveFolder(SaveFolder &&other) noexcept
    : m_path(std::move(other.m_path)), m_fd(std::exchange(other.m_fd, -1))
{ }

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

std::optional<SaveFolder> SaveFolder::open(const QString &path, QString *whyNot)
{
    // cleanPath drops a trailing '/', so lstat looks at the entry itself rather than through a
    // link to a folder.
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
    return SaveFolder(cleaned, fd);
}

std::optional<SaveFolder> SaveFolder::duplicate() const
{
    // The new descriptor names the same open folder, so the copy keeps this folder even if the
    // path changes, and it is closed on its own.
    const int fd = ::fcntl(m_fd, F_DUPFD_CLOEXEC, 0);
    if (fd < 0)
        return std::nullopt;
    return SaveFolder(m_path, fd);
}

bool SaveFolder::isStillAtItsPath() const
{
    struct stat atPath = {};
    struct stat held = {};
    // lstat makes a link at the path fail S_ISDIR. Device and inode together identify the folder,
    // so another folder made under the same name does not match.
    return ::lstat(nameBytes(m_path).constData(), &atPath) == 0 && ::fstat(m_fd, &held) == 0
        && S_ISDIR(atPath.st_mode) && atPath.st_dev == held.st_dev && atPath.st_ino == held.st_ino;
}

std::optional<SaveFolder> SaveFolder::createSubFolder(const QString &name, QString *whyNot) const
{
    if (!isPlainName(name)) {
        *whyNot = QStringLiteral("not a plain name");
        return std::nullopt;
    }
    const QByteArray bytes = nameBytes(name);
    // mkdirat fails with EEXIST when anything has the name, so an existing folder is never taken
    // as new. openFolderAt then refuses a link swapped in meanwhile.
    if (::mkdirat(m_fd, bytes.constData(), 0777) != 0) {
        *whyNot = reason(errno);
        return std::nullopt;
    }
    const int fd = openFolderAt(m_fd, bytes, whyNot);
    if (fd < 0)
        return std::nullopt;
    return SaveFolder(m_path + QLatin1Char('/') + name, fd);
}

bool SaveFolder::isFile(const QString &name) const
{
    struct stat info = {};
    // fstatat without flags follows a link, so a link to an ordinary file counts as a file.
    return isPlainName(name) && ::fstatat(m_fd, nameBytes(name).constData(), &info, 0) == 0
        && S_ISREG(info.st_mode);
}

bool SaveFolder::remove(const QString &name) const
{
    // Without AT_REMOVEDIR, unlinkat refuses a folder and removes a link itself, not its target.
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

QStringList SaveFolder::subFolderNames() const
{
    QStringList names;
    for (const QString &name : entryNames()) {
        struct stat info = {};
        // AT_SYMLINK_NOFOLLOW keeps links to folders out of the list.
        if (isPlainName(name)
            && ::fstatat(m_fd, nameBytes(name).constData(), &info, AT_SYMLINK_NOFOLLOW) == 0
            && S_ISDIR(info.st_mode))
            names.append(name);
    }
    return names;
}

bool SaveFolder::removeEmptySubFolder(const QString &name) const
{
    // AT_REMOVEDIR removes only an empty folder. A folder with entries, or anything that is not a
    // folder, makes it fail.
    return isPlainName(name) && ::unlinkat(m_fd, nameBytes(name).constData(), AT_REMOVEDIR) == 0;
}

QStringList SaveFolder::entryNames() const
{
    QStringList names;
    // fdopendir takes over the descriptor it is given and closedir closes it, so a duplicate is
    // listed and m_fd stays open. The duplicate shares m_fd's read position, which rewinddir
    // resets so that an earlier listing does not shorten this one.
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

void SaveFolder::removeUnfinishedSaves() const
{
    for (const QString &name : entryNames()) {
        if (name.startsWith(UnfinishedPrefix) && name.endsWith(UnfinishedSuffix))
            remove(name);
    }
}

std::unique_ptr<PendingPicture> SaveFolder::writePicture(const QImage &image, QString *whyNot) const
{
    QByteArray bytes = bmpBytes(image);
    if (bytes.isEmpty()) {
        *whyNot = QStringLiteral("the picture could not be encoded");
        return nullptr;
    }
    QString temporary;
    int fd = -1;
    // The same draw as writeNewFile: only EEXIST gives another try, at most 100, and any other
    // error ends the loop for whyNot.
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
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
    if (!writeAll(fd, bytes) || !flushed(fd)) {
        *whyNot = reason(errno);
        ::close(fd);
        ::unlinkat(m_fd, nameBytes(temporary).constData(), 0);
        return nullptr;
    }
    // The PendingPicture uses m_fd without owning it, so this folder must stay open until the
    // pending picture is destroyed.
    return std::make_unique<PendingPicture>(m_fd, temporary, fd, std::move(bytes));
}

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
    // O_NOFOLLOW refuses a link at the name. The file is read only when it is an ordinary file
    // with the identity given, so a file put there since gives a null image, as an empty read
    // does.
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && identityOf(info) == identity)
        bytes = readAll(fd, info.st_size);
    ::close(fd);
    return bytes.isEmpty() ? QImage() : QImage::fromData(bytes, "BMP");
}

} // namespace repartix
