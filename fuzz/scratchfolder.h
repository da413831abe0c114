// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QtGlobal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace repartix::fuzz {

// A temporary folder for the whole run: readers that take a path get the input as a file there.
// Removed when the fuzzer exits normally.
inline const QString &scratchFolder()
{
    static QTemporaryDir folder;
    if (!folder.isValid())
        std::abort();
    static const QString path = folder.path();
    return path;
}

// Replaces folder/name with a new file of exactly these bytes; aborts when it cannot, so that a
// run never reads a stale file and calls it the input. Removed first, not truncated: on ext4 a
// truncated file is flushed to the disk when closed, which slows a run a hundredfold.
inline QString writeScratchFile(const QString &relativePath, const QByteArray &bytes)
{
    const QString path = scratchFolder() + QLatin1Char('/') + relativePath;
    QFile::remove(path);
    QFile file(path);
    if (!file.open(QIODevice::NewOnly) || file.write(bytes) != bytes.size())
        std::abort();
    return path;
}

inline QByteArray inputBytes(const std::uint8_t *data, std::size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
}

// A property of the reader that does not hold is a crash: libFuzzer keeps the input.
inline void require(bool property, const char *what)
{
    if (!property) {
        std::fprintf(stderr, "property broken: %s\n", what);
        std::abort();
    }
}

// Lines on standard error are the readers' expected answer to bad files; a run of millions of
// inputs keeps them from drowning libFuzzer's own report. Counted for the targets that check
// them.
inline int &reportedLines()
{
    static int count = 0;
    return count;
}

inline void countMessage(QtMsgType, const QMessageLogContext &, const QString &)
{
    ++reportedLines();
}

inline void silenceReports()
{
    qInstallMessageHandler(countMessage);
}

} // namespace repartix::fuzz
