// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/sound/soundcues.h"
#include "tests/support/testfiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

namespace repartix::test {

// A program folder of its own for one test: a copy of the shipped asset tree, or nothing.
class ProgramFolder
{
public:
    enum Assets { WithAssets, WithoutAssets };

    explicit ProgramFolder(Assets assets = WithAssets)
    {
        if (assets == WithAssets)
            copyTree(QStringLiteral(REPARTIX_ASSETS_DIR), m_dir.path());
    }

    bool isValid() const { return m_dir.isValid(); }
    QString path() const { return m_dir.path(); }
    QString file(const QString &relative) const
    {
        return m_dir.path() + QLatin1Char('/') + relative;
    }

    [[nodiscard]] bool write(const QString &relative, const QByteArray &bytes) const
    {
        return writeFile(file(relative), bytes);
    }

private:
    static void copyTree(const QString &from, const QString &to)
    {
        QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString source = it.next();
            const QString relative = QDir(from).relativeFilePath(source);
            if (!relative.contains(QLatin1Char('/')))
                continue; // only the asset folders, not the build script beside them
            const QString target = to + QLatin1Char('/') + relative;
            QDir().mkpath(QFileInfo(target).path());
            QFile::copy(source, target);
        }
    }

    QTemporaryDir m_dir;
};

// Records the cues instead of playing them.
class RecordingSounds : public SoundCues
{
public:
    void play(const QString &fileName) override { played.append(fileName); }
    QStringList takePlayed() { return std::exchange(played, {}); }

    QStringList played;
};

} // namespace repartix::test
