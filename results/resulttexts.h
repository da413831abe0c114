// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <array>
#include <cstdint>

namespace repartix {

// Lines 1..3 of idioma/mensajebienmal.txt in the program folder: the praise, the text put right
// before the error count, the closing button's caption. A line the file lacks repeats the last
// one it had; a missing file gives three empty texts.
std::array<QString, 3> readResultTexts(const QString &programFolder);

// What the result window says about a division: the praise when ErrorCount is 0, otherwise the
// error text directly followed by the count.
QString resultMessage(const std::array<QString, 3> &texts, std::int16_t ErrorCount);

} // namespace repartix
