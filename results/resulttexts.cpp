// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/resulttexts.h"

#include "platform/files.h"

namespace repartix {

std::array<QString, 3> readResultTexts(const QString &programFolder)
{
    std::array<QString, 3> texts;
    const auto lines = readTextLines(programFolder + QStringLiteral("/idioma/mensajebienmal.txt"));
    if (!lines)
        return texts;
    // last starts empty and keeps the most recent line read, so each slot past the file's end
    // repeats it: two lines A and B give A, B, B, and a file of no lines gives three empty texts.
    QString last;
    for (int i = 0; i < int(texts.size()); ++i) {
        if (i < lines->size())
            last = lines->at(i);
        texts[i] = last;
    }
    return texts;
}

QString resultMessage(const std::array<QString, 3> &texts, std::int16_t ErrorCount)
{
    // No space is added, so texts[1] must carry its own, as in "Errores: " with 3 giving "Errores:
    // 3".
    return ErrorCount != 0 ? texts[1] + QString::number(ErrorCount) : texts[0];
}

} // namespace repartix
