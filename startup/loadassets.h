// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/storage/languagefiles.h"
#include "ui/loadedassets.h"

#include <QStringList>
#include <optional>
#include <string>

namespace repartix {

// The notes that explain a wrong digit, the help's and the notebook's words for the kinds of
// mistake, the title window's lines and the set's method: every "key=text" line of
// "explicaciones.txt" in the language set, key by key over the Spanish file's (see
// LanguageSet::readKeyFile). Read once, before the title window's first frame, and handed on to
// LoadAssets. A missing file or key keeps the built-in Spanish text, told in one line on standard
// error.
NoteTexts ReadNoteTexts(const LanguageSet &language);

// The title window's lines in words: the titulo.* keys of texts (the built-in Spanish where the
// files have none).
QStringList TitleWords(const NoteTexts &texts);

// Reads the four digit styles from the folders beside the program, the button tooltips from
// "ayuda.txt" and the board's words for assistive technology from "accesible.txt", in the language
// set; takes the notes (ReadNoteTexts) and the method: the one requested ("--method") or the
// set's (see chooseMethod in startup/language.h).
// On a screen of pixelRatio device pixels a pixel (more than 1), each digit picture is taken from
// its denser file where there is one ("3@2x.gif" beside "3.gif"; "@3x" first from a ratio above 2).
// A file that is missing or unreadable leaves its picture or tooltip empty (the board's words
// and notes keep their Spanish defaults), the rest loads as usual, and one line on standard error
// names the file and what is wrong. Nothing is shown yet: the main window takes the result in its
// load sequence.
LoadedAssets LoadAssets(const LanguageSet &language, NoteTexts notes,
                        const std::optional<std::string> &requestedMethod = std::nullopt,
                        qreal pixelRatio = 1.0);

} // namespace repartix
