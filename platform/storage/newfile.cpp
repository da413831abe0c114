// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/storage/newfile.h"

#include "platform/storage/fileio.h"
#include "platform/storage/publishfile.h"

#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace repartix {

using namespace fileio;

// The folder is held open by descriptor from the existence test to the final name, so every step
// happens in the same folder even if its path is renamed meanwhile. The early test only spares a
// useless write, because publishAs checks the name again when it gives it.
bool writeNewFile(const QString &path, const QByteArray &bytes, QString *whyNot)
{
    const QFileInfo target(path);
    const QString name = target.fileName();
    if (!isPlainName(name)) {
        *whyNot = QStringLiteral("not a file name");
        return false;
    }
    const int folder = ::open(QFile::encodeName(target.absolutePath()).constData(),
                              O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) {
        *whyNot = reason(errno);
        return false;
    }
    // Said before anything is written, so that nothing is left to clean up.
    if (::faccessat(folder, nameBytes(name).constData(), F_OK, AT_SYMLINK_NOFOLLOW) == 0) {
        ::close(folder);
        *whyNot = QStringLiteral("it exists already, and is never written over");
        return false;
    }
    QString temporary;
    int fd = -1;
    // Each try draws a name: ".saving-", then a 64-bit random number in base 36, then ".tmp".
    // O_EXCL turns a name already there into EEXIST and another draw. Any other error ends the
    // loop at once, and there are at most 100 tries.
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = QStringLiteral(".saving-")
            + QString::number(QRandomGenerator::global()->generate64(), 36)
            + QStringLiteral(".tmp");
        fd = ::openat(folder, nameBytes(temporary).constData(),
                      O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    // errno is still that of the last openat here, and it is put into words before close can
    // change it.
    if (fd < 0) {
        *whyNot = reason(errno);
        ::close(folder);
        return false;
    }
    if (!writeAll(fd, bytes) || !flushed(fd)) {
        *whyNot = reason(errno);
        ::close(fd);
        ::unlinkat(folder, nameBytes(temporary).constData(), 0);
        ::close(folder);
        return false;
    }
    // PendingPicture lives in the inner block so that its destructor runs before folder is closed,
    // since it closes the file and removes the temporary name through folder.
    bool published = false;
    {
        // Takes the file descriptor; removes the temporary file unless it was given the name.
        PendingPicture pending(folder, temporary, fd, bytes);
        switch (pending.publishAs(name, whyNot)) {
        case PendingPicture::Outcome::Published:
            published = true;
            break;
        // Something took the name between the early test and publishAs.
        case PendingPicture::Outcome::NameTaken:
            *whyNot = QStringLiteral("it exists already, and is never written over");
            break;
        case PendingPicture::Outcome::Failed:
            break;
        }
    }
    ::close(folder);
    return published;
}

} // namespace repartix
