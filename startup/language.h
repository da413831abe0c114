// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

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

} // namespace repartix
