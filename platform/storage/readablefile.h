// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFile>
#include <QString>
#include <memory>

namespace repartix {

// Opens a file the program reads, for ordinary blocking reads, without ever waiting in the open
// itself: a named pipe, socket, device or folder in the file's place (found on the open file, so
// nothing can be swapped in between) gives one line on standard error and counts as missing, as
// a file that is not there does (silently: the caller knows what a missing file means). Links
// are followed, to an ordinary file only.
std::unique_ptr<QFile> openReadableFile(const QString &path);

} // namespace repartix
