// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/loadedassets.h"

#include <QStringList>

class QString;

namespace repartix {

// Reads the four digit styles from the folders beside the program, the button tooltips from
// "ayuda.txt", the board's words for assistive technology from "accesible.txt" and the notes that
// explain a wrong digit from "explicaciones.txt", all in the chosen language set (see
// platform/storage/languagefiles.h).
// A file that is missing or unreadable leaves its picture or tooltip empty (the board's words
// and notes keep their Spanish defaults), the rest loads as usual, and one line on standard error
// names the file and what is wrong. Nothing is shown yet: the main window takes the result in its
// load sequence.
LoadedAssets LoadAssets(const QString &programFolder);

// The title window's lines in words, the titulo.* keys of "explicaciones.txt" in the chosen set
// (key by key from the Spanish file, the built-in Spanish where neither has one). Read before the
// title window's first frame; it says nothing on standard error, as LoadAssets names what is
// missing.
QStringList ReadTitleWords(const QString &programFolder);

} // namespace repartix
