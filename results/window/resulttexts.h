// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/storage/languagefiles.h"

#include <QString>
#include <QStringList>
#include <cstdint>

namespace repartix {

// Lines 1..3 of mensajebienmal.txt in the language set: the praise, the
// text put right before the error count, the closing button's caption. Always three texts: a line
// the file lacks repeats the last one it had; a missing file gives three empty texts.
QStringList readResultTexts(const LanguageSet &language);

// What the result window says about a division: the praise when ErrorCount is 0, otherwise the
// error text directly followed by the count.
QString resultMessage(const QStringList &texts, std::int16_t ErrorCount);

} // namespace repartix
