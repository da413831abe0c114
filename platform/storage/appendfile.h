// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

namespace repartix {

struct AppendResult
{
    bool written = false;
    QString error; // why not, for a diagnostic line; empty when written
    bool lockTimedOut = false; // another program held the file's lock past the time limit
};

// Adds one whole line at the end of folder/fileName with a single write, so that two programs
// appending at once never mix their lines; firstLine goes before it in the same write when the
// file is new or empty. A file whose last byte is not a line end (edited by hand) gets a CR LF
// before the line, so the line starts on a line of its own; what the file held stays as it was,
// byte for byte. The folder is made when missing. Nothing is written through a link: a folder or
// file that is a symbolic link, a file with a second hard link, or anything but an ordinary file
// is refused. The file's lock is waited for at most lockLimitMs milliseconds (-1: as long as it
// takes); nothing is written when the time runs out. A write the disk takes only part of (a full
// disk) is cut back to the file's old length.
AppendResult appendLine(const QString &folder, const QString &fileName, const QByteArray &line,
                        const QByteArray &firstLine, int lockLimitMs = -1);

} // namespace repartix
