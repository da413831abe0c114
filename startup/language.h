// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/divisionguide.h"
#include "core/notetexts.h"
#include "platform/storage/languagefiles.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <string>

class QApplication;

namespace repartix {

// The language sets in the folder "idioma" of the program folder, "es" (the default, "idioma"
// itself) among them, in text order: every sub-folder named as a language code is one.
QStringList availableLanguages(const QString &programFolder);

// The set the run's texts come from. A requested code ("--language") that names a set, in any
// spelling of it ("pt_BR"), is that set; an unknown one lists the sets there are on standard error
// and gives the default. Without a request: the first of the desktop's languages
// (QLocale::uiLanguages, which follows LANGUAGE, then LC_ALL, LC_MESSAGES and LANG) that has a
// set, by the rule of core/languagechoice.h.
QString chooseTextLanguage(const QString &programFolder,
                           const std::optional<std::string> &requested);

// Loads Qt's own texts (the entry boxes' context menu, standard buttons) in the set's language,
// or in the nearest one Qt has (Spanish for Galician and Basque, Brazil's for Portugal's), and
// installs them in the application.
void installQtTexts(QApplication &application, const QString &language);

// The method the run's divisions are written in. The set names the one its country's schools
// teach first with the key "metodo" of its "explicaciones.txt" (texts, read key by key, so that a
// set without the key has the Spanish file's; the abbreviated method where neither has it). A
// requested name ("--method") that names a method overrides it; an unknown name, asked for or in
// the file, lists the methods there are on standard error and is not used.
DivisionMethod chooseMethod(const LanguageSet &language, const NoteTexts &texts,
                            const std::optional<std::string> &requested);

} // namespace repartix
