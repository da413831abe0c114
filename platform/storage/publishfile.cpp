// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/storage/publishfile.h"

#include "platform/storage/fileio.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace repartix {

using namespace fileio;

// Takes ownership of fd, which the destructor closes. folderFd is only borrowed and must stay open
// as long as this object does. bytes are kept for writeInPlace.
PendingPicture::PendingPicture(int folderFd, QString temporaryName, int fd, QByteArray bytes)
    : m_folderFd(folderFd)
    , m_temporaryName(std::move(temporaryName))
    , m_fd(fd)
    , m_bytes(std::move(bytes))
{ }

PendingPicture::~PendingPicture()
{
    ::close(m_fd);
    // After a rename the temporary name is gone, and after a hard link it was already removed.
    // After writeInPlace m_published stays false, so the temporary copy is removed here.
    if (!m_published)
        ::unlinkat(m_folderFd, nameBytes(m_temporaryName).constData(), 0);
}

PendingPicture::Outcome PendingPicture::publishAs(const QString &name, QString *whyNot)
{
    if (m_published || !isPlainName(name)) {
        *whyNot = QStringLiteral("not a plain name");
        return Outcome::Failed;
    }
    const QByteArray from = nameBytes(m_temporaryName);
    const QByteArray to = nameBytes(name);
    // The descriptor is examined before the name is given. A rename or hard link keeps the very
    // same file, so this stat also describes the published one.
    struct stat info = {};
    if (::fstat(m_fd, &info) != 0) {
        *whyNot = reason(errno);
        return Outcome::Failed;
    }
    // RENAME_NOREPLACE makes the rename fail with EEXIST when anything has the name, instead of
    // replacing it.
    if (::renameat2(m_folderFd, from.constData(), m_folderFd, to.constData(), RENAME_NOREPLACE)
        == 0) {
        m_published = true;
    } else if (errno == EEXIST) {
        return Outcome::NameTaken;
    } else if (errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP) {
        // A file system without the no-replace rename: a hard link is just as exclusive.
        if (::linkat(m_folderFd, from.constData(), m_folderFd, to.constData(), 0) == 0) {
            m_published = true;
            ::unlinkat(m_folderFd, from.constData(), 0);
        } else if (errno == EEXIST) {
            // Like the rename's EEXIST, this leaves whyNot unset and the temporary file in place,
            // so another name can be tried.
            return Outcome::NameTaken;
        } else if (errno == EPERM || errno == EOPNOTSUPP || errno == ENOSYS) {
            return writeInPlace(name, whyNot);
        } else {
            *whyNot = reason(errno);
            return Outcome::Failed;
        }
    } else {
        *whyNot = reason(errno);
        return Outcome::Failed;
    }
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
    if (fd < 0) {
        if (errno == EEXIST)
            return Outcome::NameTaken;
        *whyNot = reason(errno);
        return Outcome::Failed;
    }
    struct stat info = {};
    // The file written here is a new one, so its identity comes from this descriptor rather than
    // m_fd. errno is put into words before close and unlinkat can change it.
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
