// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/window/resulttexts.h"

#include "platform/storage/languagefiles.h"

namespace repartix {

QStringList readResultTexts(const LanguageSet &language)
{
    return language.readFileRepeatingLast(QStringLiteral("mensajebienmal.txt"), 3);
}

QString resultMessage(const QStringList &texts, std::int16_t ErrorCount)
{
    return ErrorCount != 0 ? texts.value(1) + QString::number(ErrorCount) : texts.value(0);
}

} // namespace repartix
