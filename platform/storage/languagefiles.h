// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace repartix {

// The program's texts come from "idioma" beside the program, or from the folder of a language
// set in it ("idioma/fr"). The set is chosen once at start, before any text is read, and serves
// the whole run, every window and thread alike: "es" (the default) is "idioma" itself.
void setTextLanguage(const QString &code);
QString textLanguage();

// The file that serves fileName ("ayuda.txt"): the chosen set's own when it has one, otherwise
// the one in "idioma" (which need not exist either).
QString languageFilePath(const QString &programFolder, const QString &fileName);

// The lines of fileName in the chosen set, as readTextLines reads them. Lines the set's file lacks
// (all of them when it has no such file) are those of the same file in "idioma", and one line on
// standard error says so, once a run for each file. Nothing when no file can be read.
std::optional<QStringList> readLanguageFile(const QString &programFolder, const QString &fileName);

// For files of "key=text" lines, where a later key wins: the lines of the file in "idioma", then
// those of the set's own, so that a key the set has is always its own and a key it lacks is the
// Spanish one. A set without the file is told once on standard error, as above. Nothing when no
// file can be read.
std::optional<QStringList> readLanguageKeyFile(const QString &programFolder,
                                               const QString &fileName);

// The first count lines of readLanguageFile: a line no file has repeats the last one there was,
// and all are empty when there was none.
QStringList readLanguageFileRepeatingLast(const QString &programFolder, const QString &fileName,
                                          int count);

} // namespace repartix
