// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/storage/languagefiles.h"

#include "core/languagechoice.h"
#include "platform/storage/files.h"
#include "platform/support/diagnostics.h"

#include <QMutex>
#include <QMutexLocker>
#include <QSet>

namespace repartix {

// The writer reads the result texts on its thread while the window reads its own.
struct LanguageSet::Told
{
    // Guards files, since readers on two threads may report at once.
    QMutex mutex;
    // Own-language paths already reported; copies of the set share it through m_told, so a
    // fallback is reported once for all of them.
    QSet<QString> files;
};

LanguageSet::LanguageSet(QString programFolder, QString code)
    : m_programFolder(std::move(programFolder))
    , m_code(std::move(code))
    , m_told(std::make_shared<Told>())
{ }

QString LanguageSet::spanishPath(const QString &fileName) const
{
    return m_programFolder + QStringLiteral("/idioma/") + fileName;
}

QString LanguageSet::ownPath(const QString &fileName) const
{
    // The default language has no folder of its own; the empty path makes the readers use only the
    // file in idioma.
    if (m_code == QLatin1String(DefaultLanguage))
        return {};
    return m_programFolder + QStringLiteral("/idioma/") + m_code + u'/' + fileName;
}

void LanguageSet::tellFallbackOnce(const QString &ownFile, const QString &line) const
{
    {
        // The check and the insert happen under one lock so two threads cannot both report the
        // same file; the report itself is made after the lock is released.
        QMutexLocker lock(&m_told->mutex);
        if (m_told->files.contains(ownFile))
            return;
        m_told->files.insert(ownFile);
    }
    reportProblem(line);
}

QString LanguageSet::filePath(const QString &fileName) const
{
    const QString own = ownPath(fileName);
    // Only existence decides here; an own file with too few lines is still chosen.
    return !own.isEmpty() && fileExists(own) ? own : spanishPath(fileName);
}

std::optional<QStringList> LanguageSet::readFile(const QString &fileName) const
{
    const QString own = ownPath(fileName);
    const QString fallback = spanishPath(fileName);
    if (own.isEmpty())
        return readTextLines(fallback);

    // A hidden file or anything but an ordinary file counts as missing, just like an unreadable
    // one.
    std::optional<QStringList> lines = fileExists(own) ? readTextLines(own) : std::nullopt;
    if (!lines) {
        tellFallbackOnce(own, QStringLiteral("%1: missing, %2 instead").arg(own, fallback));
        return readTextLines(fallback);
    }
    const QStringList spanish = readTextLines(fallback).value_or(QStringList());
    if (lines->size() < spanish.size()) {
        tellFallbackOnce(own,
                         QStringLiteral("%1: %2 of %3 lines, the rest from %4")
                             .arg(own)
                             .arg(lines->size())
                             .arg(spanish.size())
                             .arg(fallback));
        *lines += spanish.mid(lines->size());
    }
    return lines;
}

std::optional<QStringList> LanguageSet::readKeyFile(const QString &fileName) const
{
    const QString own = ownPath(fileName);
    const QString fallback = spanishPath(fileName);
    // Read before the own file is even looked at, because it is returned alone or joined to the
    // own lines.
    std::optional<QStringList> spanish = readTextLines(fallback);
    if (own.isEmpty())
        return spanish;
    std::optional<QStringList> lines = fileExists(own) ? readTextLines(own) : std::nullopt;
    if (!lines) {
        tellFallbackOnce(own, QStringLiteral("%1: missing, %2 instead").arg(own, fallback));
        return spanish;
    }
    // The fallback lines come first and the own lines after them, so 2 and 3 lines give 5; when
    // the fallback cannot be read, the own lines are returned alone.
    if (spanish)
        *lines = *spanish + *lines;
    return lines;
}

QStringList LanguageSet::readFileRepeatingLast(const QString &fileName, int count) const
{
    // When neither file can be read, this gives count empty strings.
    return repeatingLast(readFile(fileName).value_or(QStringList()), count);
}

} // namespace repartix
