// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/languagechoice.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

namespace repartix {

// The language set the run's texts come from: "idioma" beside the program, or the folder of a set
// in it ("idioma/fr"); "es" (the default) is "idioma" itself. Chosen once at start and handed to
// whatever reads a text file or needs the language's rules (the plural forms of counts). Copies
// share what they have told on standard error, so that wherever the run's set was handed, on any
// thread, a file that falls back is told once a run; another set tells its own.
class LanguageSet
{
public:
    explicit LanguageSet(QString programFolder, QString code = QLatin1String(DefaultLanguage));

    const QString &programFolder() const { return m_programFolder; }
    const QString &code() const { return m_code; }

    // The file that serves fileName ("ayuda.txt"): the set's own when it has one, otherwise the
    // one in "idioma" (which need not exist either).
    QString filePath(const QString &fileName) const;

    // The lines of fileName, as readTextLines reads them. Lines the set's file lacks (all of them
    // when it has no such file) are those of the same file in "idioma", and one line on standard
    // error says so, once for each file. Nothing when no file can be read.
    std::optional<QStringList> readFile(const QString &fileName) const;

    // For files of "key=text" lines, where a later key wins: the lines of the file in "idioma",
    // then those of the set's own, so that a key the set has is always its own and a key it lacks
    // is the Spanish one. A set without the file is told once on standard error, as above.
    // Nothing when no file can be read.
    std::optional<QStringList> readKeyFile(const QString &fileName) const;

    // The first count lines of readFile: a line no file has repeats the last one there was, and
    // all are empty when there was none.
    QStringList readFileRepeatingLast(const QString &fileName, int count) const;

private:
    struct Told;

    // Empty for the default set, which has no folder of its own.
    QString ownPath(const QString &fileName) const;
    QString spanishPath(const QString &fileName) const;
    void tellFallbackOnce(const QString &ownFile, const QString &line) const;

    QString m_programFolder;
    QString m_code;
    std::shared_ptr<Told> m_told;
};

} // namespace repartix
