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

// The division a result window answers, as it was written on the board.
struct ResultProblem
{
    QString Dividend;
    QString Divisor;
};

// What a screen reader says as the result window opens: the division told in full, from line 4
// of mensajebienmal.txt ("{D} entre {d} es {q} y sobran {n}.", n the remainder), then the praise
// (line 1) or the count of wrong digits (line 5, "Cifras equivocadas: {n}"). Without line 4, or
// without a problem of digits, it is the message shown.
QString resultSpokenName(const LanguageSet &language, const ResultProblem &problem,
                         std::int16_t ErrorCount);

} // namespace repartix
