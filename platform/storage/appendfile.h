// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

namespace repartix {

struct AppendResult
{
    bool written = false;
    QString error; // why not, for a diagnostic line; empty when written
};

// Adds one whole line at the end of folder/fileName with a single write, so that two programs
// appending at once never mix their lines; firstLine goes before it in the same write when the
// file is new or empty. A file whose last byte is not a line end (edited by hand) gets a CR LF
// before the line, so the line starts on a line of its own; what the file held stays as it was,
// byte for byte. The folder is made when missing. Nothing is written through a link: a folder or
// file that is a symbolic link, a file with a second hard link, or anything but an ordinary file
// is refused.
AppendResult appendLine(const QString &folder, const QString &fileName, const QByteArray &line,
                        const QByteArray &firstLine);

} // namespace repartix
