// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/storage/fileidentity.h"

#include <QByteArray>
#include <QString>

struct stat;

// The small steps of the system calls that the save folder and the publishing of a file share.
namespace repartix::fileio {

QByteArray nameBytes(const QString &name);
// A file name without '/', and neither "." nor "..".
bool isPlainName(const QString &name);
// The system's words for the error number.
QString reason(int error);
FileIdentity identityOf(const struct stat &info);
// Writes every byte, again after an interruption; errno says why on false.
bool writeAll(int fd, const QByteArray &bytes);
// On the disk, where the file system can tell; one that cannot sync is taken as it is.
bool flushed(int fd);

} // namespace repartix::fileio
