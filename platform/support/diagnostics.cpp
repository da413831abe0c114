// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/support/diagnostics.h"

#include <QDebug>
#include <QString>

namespace repartix {

void reportProblem(const QString &line)
{
    // Through Qt's message handler: one plain line on standard error, and tests can expect it.
    qWarning().noquote() << QStringLiteral("repartix: ") + line;
}

QString printableValue(const QString &value, int maxCharacters)
{
    QString kept = value.left(maxCharacters);
    if (!kept.isEmpty() && kept.back().isHighSurrogate())
        kept.chop(1); // never half a character

    QString shown;
    shown.reserve(kept.size());
    for (const QChar c : kept) {
        const char16_t code = c.unicode();
        // Format characters (QChar::Other_Format) include the right-to-left overrides and the
        // invisible marks; surrogates stay, being parts of ordinary characters.
        const bool escape = c.category() == QChar::Other_Control
            || c.category() == QChar::Other_Format || c.category() == QChar::Separator_Line
            || c.category() == QChar::Separator_Paragraph;
        if (!escape)
            shown += c;
        else if (code < 0x100)
            shown += QStringLiteral("\\x%1").arg(int(code), 2, 16, QLatin1Char('0'));
        else
            shown += QStringLiteral("\\u%1").arg(int(code), 4, 16, QLatin1Char('0'));
    }
    if (kept.size() < value.size())
        shown += QStringLiteral("... (%1 characters)").arg(value.size());
    return shown;
}

} // namespace repartix
