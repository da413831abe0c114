// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QString>
#include <QStringList>

namespace repartix::test {

// Everything in a folder tree, hidden entries and links included: a link as its target, a file
// as its bytes, a folder as "<folder>". Two equal states mean nothing was written, replaced,
// added or deleted there.
inline QMap<QString, QByteArray> folderState(const QString &folder)
{
    QMap<QString, QByteArray> state;
    const QDir dir(folder);
    const QStringList names = dir.entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &name : names) {
        const QFileInfo info(dir.filePath(name));
        if (info.isSymLink()) {
            state.insert(name, "-> " + QFile::encodeName(info.symLinkTarget()));
        } else if (info.isDir()) {
            state.insert(name, "<folder>");
            const auto inner = folderState(info.filePath());
            for (auto it = inner.begin(); it != inner.end(); ++it)
                state.insert(name + QLatin1Char('/') + it.key(), it.value());
        } else {
            QFile file(info.filePath());
            state.insert(name, file.open(QIODevice::ReadOnly) ? file.readAll() : "<unreadable>");
        }
    }
    return state;
}

// The entry names directly in a folder, hidden ones included.
inline QStringList allEntries(const QString &folder)
{
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// The entries a save cut short leaves: hidden temporary files.
inline QStringList unfinishedSaves(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral(".saving-*")},
                                  QDir::AllEntries | QDir::Hidden | QDir::System);
}

} // namespace repartix::test
