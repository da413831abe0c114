// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/divisionguide.h"
#include "core/notetexts.h"
#include "platform/storage/languagefiles.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <string>
#include <vector>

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

// The desktop's languages in its order of preference (QLocale::uiLanguages, which follows
// LANGUAGE, then LC_ALL, LC_MESSAGES and LANG), as core/languagechoice.h reads them.
std::vector<std::string> desktopLanguages();

// The method the run's divisions are written in. The set names the one its schools teach first
// with the key "metodo" of its "explicaciones.txt", and where the countries that speak it teach
// different ones, a country's with "metodo.<country>" ("metodo.MX=casita"), the country the
// desktop's languages name (see desktopCountry in core/languagechoice.h). The texts are read key
// by key, so that a set without a key has the Spanish file's; the abbreviated method where
// neither has "metodo". A requested name ("--method") that names a method overrides them; an
// unknown name, asked for or in the file, lists the methods there are on standard error and is
// not used.
DivisionMethod chooseMethod(const LanguageSet &language, const NoteTexts &texts,
                            const std::optional<std::string> &requested,
                            const std::vector<std::string> &desktop = desktopLanguages());

} // namespace repartix
