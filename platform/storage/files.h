// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace repartix {

// True for an ordinary file that is not hidden (a link to such a file counts as one).
bool fileExists(const QString &path);

// Deletes the file; a symbolic link is removed as a link, never its target.
bool deleteFile(const QString &path);

// The names of the ordinary, non-hidden files directly in the folder (links to files included),
// in ascending text order, without sub-folders. Empty when the folder is missing, cannot be read,
// or is itself a symbolic link (whose files belong to another folder).
QStringList listFiles(const QString &folder);

// The lines of a text file, with CR LF, LF or CR line ends. UTF-16 (little or big endian) when
// the file starts with its byte-order mark; otherwise UTF-8, with or without a byte-order mark,
// or Windows-1252 when the bytes are not valid UTF-8. Nothing when the file cannot be opened.
// Only the first 64 KiB of a file are read, more than a text of a few lines ever needs; a longer
// file loses the line the limit falls in and gives one line on standard error with the bytes not
// read. A pipe, device or folder in the file's place is not read (see openReadableFile).
std::optional<QStringList> readTextLines(const QString &path);

} // namespace repartix

namespace repartix {

// The first count lines of a text file as its reader sees them: a line the file does not have
// repeats the last one it had, and all are empty when the file has none or cannot be read.
QStringList readTextLinesRepeatingLast(const QString &path, int count);

// The first count of the lines: a line past the end repeats the last one, all are empty when
// there is none.
QStringList repeatingLast(const QStringList &lines, int count);

} // namespace repartix
