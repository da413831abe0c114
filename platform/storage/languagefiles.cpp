// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/storage/languagefiles.h"

#include "core/languagechoice.h"
#include "platform/storage/files.h"
#include "platform/support/diagnostics.h"

#include <QMutex>
#include <QMutexLocker>
#include <QSet>

namespace repartix {

namespace {

// The notebook reads its texts on a worker thread while the window reads its own.
QMutex languageMutex;
QString chosenLanguage = QLatin1String(DefaultLanguage);
QSet<QString> reportedFallbacks;

QString defaultPath(const QString &programFolder, const QString &fileName)
{
    return programFolder + QStringLiteral("/idioma/") + fileName;
}

// Empty for the default set, which has no folder of its own.
QString setPath(const QString &programFolder, const QString &fileName)
{
    const QString language = textLanguage();
    if (language == QLatin1String(DefaultLanguage))
        return {};
    return programFolder + QStringLiteral("/idioma/") + language + u'/' + fileName;
}

void reportFallbackOnce(const QString &setFile, const QString &line)
{
    {
        QMutexLocker lock(&languageMutex);
        if (reportedFallbacks.contains(setFile))
            return;
        reportedFallbacks.insert(setFile);
    }
    reportProblem(line);
}

} // namespace

void setTextLanguage(const QString &code)
{
    QMutexLocker lock(&languageMutex);
    chosenLanguage = code;
    reportedFallbacks.clear();
}

QString textLanguage()
{
    QMutexLocker lock(&languageMutex);
    return chosenLanguage;
}

QString languageFilePath(const QString &programFolder, const QString &fileName)
{
    const QString own = setPath(programFolder, fileName);
    return !own.isEmpty() && fileExists(own) ? own : defaultPath(programFolder, fileName);
}

std::optional<QStringList> readLanguageFile(const QString &programFolder, const QString &fileName)
{
    const QString own = setPath(programFolder, fileName);
    const QString fallback = defaultPath(programFolder, fileName);
    if (own.isEmpty())
        return readTextLines(fallback);

    std::optional<QStringList> lines = fileExists(own) ? readTextLines(own) : std::nullopt;
    if (!lines) {
        reportFallbackOnce(own, QStringLiteral("%1: missing, %2 instead").arg(own, fallback));
        return readTextLines(fallback);
    }
    const QStringList spanish = readTextLines(fallback).value_or(QStringList());
    if (lines->size() < spanish.size()) {
        reportFallbackOnce(own,
                           QStringLiteral("%1: %2 of %3 lines, the rest from %4")
                               .arg(own)
                               .arg(lines->size())
                               .arg(spanish.size())
                               .arg(fallback));
        *lines += spanish.mid(lines->size());
    }
    return lines;
}

std::optional<QStringList> readLanguageKeyFile(const QString &programFolder,
                                               const QString &fileName)
{
    const QString own = setPath(programFolder, fileName);
    const QString fallback = defaultPath(programFolder, fileName);
    std::optional<QStringList> spanish = readTextLines(fallback);
    if (own.isEmpty())
        return spanish;
    std::optional<QStringList> lines = fileExists(own) ? readTextLines(own) : std::nullopt;
    if (!lines) {
        reportFallbackOnce(own, QStringLiteral("%1: missing, %2 instead").arg(own, fallback));
        return spanish;
    }
    if (spanish)
        *lines = *spanish + *lines;
    return lines;
}

QStringList readLanguageFileRepeatingLast(const QString &programFolder, const QString &fileName,
                                          int count)
{
    return repeatingLast(readLanguageFile(programFolder, fileName).value_or(QStringList()), count);
}

} // namespace repartix
