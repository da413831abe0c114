// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/storage/fileidentity.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace repartix {

// A complete picture under a temporary name in its folder, waiting for its name. Removed when
// destroyed without having been given one.
class PendingPicture
{
public:
    enum class Outcome { Published, NameTaken, Failed };

    PendingPicture(int folderFd, QString temporaryName, int fd, QByteArray bytes);
    PendingPicture(const PendingPicture &) = delete;
    PendingPicture &operator=(const PendingPicture &) = delete;
    ~PendingPicture();

    // Gives the picture the name, only if nothing at all (file, link, folder) has it: never
    // replaces anything. NameTaken leaves the picture pending for another name; whyNot says why
    // on Failed.
    Outcome publishAs(const QString &name, QString *whyNot);

    // What the published picture is (valid after Published).
    const FileIdentity &identity() const { return m_identity; }

private:
    Outcome writeInPlace(const QString &name, QString *whyNot);

    int m_folderFd;
    QString m_temporaryName;
    int m_fd;
    QByteArray m_bytes;
    FileIdentity m_identity;
    bool m_published = false;
};

} // namespace repartix
