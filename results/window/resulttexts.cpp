// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/window/resulttexts.h"

#include "core/digits.h"
#include "core/notetexts.h"
#include "platform/storage/languagefiles.h"
#include "platform/support/countforms.h"

namespace repartix {

QStringList readResultTexts(const LanguageSet &language)
{
    return language.readFileRepeatingLast(QStringLiteral("mensajebienmal.txt"), 3);
}

QString resultMessage(const QStringList &texts, std::int16_t ErrorCount)
{
    return ErrorCount != 0 ? texts.value(1) + QString::number(ErrorCount) : texts.value(0);
}

QString resultSpokenName(const LanguageSet &language, const ResultProblem &problem,
                         std::int16_t ErrorCount)
{
    const QString message = resultMessage(readResultTexts(language), ErrorCount);
    // The file is read again in full because readResultTexts keeps only three lines; indices 3 and
    // 4 are the spoken templates. A missing file gives an empty list, so answer is empty and the
    // shown message is returned.
    const QStringList lines
        = language.readFile(QStringLiteral("mensajebienmal.txt")).value_or(QStringList());
    const std::string answer = lines.value(3).trimmed().toStdString();
    const std::string dividend = problem.Dividend.toStdString();
    const std::string divisor = problem.Divisor.toStdString();
    // The check on a zero divisor keeps the division and remainder below from running with d of 0.
    if (answer.empty() || !isDigitText(dividend) || !isDigitText(divisor) || valueOf(divisor) == 0)
        return message;
    const std::int32_t D = valueOf(dividend);
    const std::int32_t d = valueOf(divisor);
    const CountForms forms = countFormsFor(language.code());
    // For dividend "17" and divisor "5", the keys get D 17, d 5, q 3 and n 2.
    QString said = QString::fromStdString(FillIn(answer,
                                                 {{"D", std::to_string(D)},
                                                  {"d", std::to_string(d)},
                                                  {"q", std::to_string(D / d)},
                                                  {"n", std::to_string(D % d)}},
                                                 forms));
    const std::string count = lines.value(4).trimmed().toStdString();
    if (ErrorCount == 0 || count.empty())
        return said + QLatin1Char(' ') + message;
    return said + QLatin1Char(' ')
        + QString::fromStdString(FillIn(count, {{"n", std::to_string(ErrorCount)}}, forms));
}

} // namespace repartix
