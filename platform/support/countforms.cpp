// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/support/countforms.h"

#include <QString>
#include <unicode/fmtable.h>
#include <unicode/locid.h>
#include <unicode/msgfmt.h>
#include <unicode/unistr.h>

namespace repartix {

std::function<std::string(std::string_view message, std::int64_t n)>
countFormsFor(const QString &languageCode)
{
    // ICU names a region with an underscore ("pt_BR", "es_419"), and its "pt" is Brazil's, whose
    // rules differ from Portugal's at 0: the set "pt" is Portugal's.
    const std::string locale = languageCode == QLatin1String("pt")
        ? std::string("pt_PT")
        : QString(languageCode).replace(u'-', u'_').toStdString();
    return [locale](std::string_view message, std::int64_t n) {
        std::string pattern(message);
        // Doubled, an apostrophe is itself to ICU; alone it could start a quotation.
        for (std::size_t at = pattern.find('\''); at != std::string::npos;
             at = pattern.find('\'', at + 2))
            pattern.insert(at, 1, '\'');
        UErrorCode status = U_ZERO_ERROR;
        // A format a call: they are few (a note, a notebook page) and this keeps threads apart.
        const icu::MessageFormat format(icu::UnicodeString::fromUTF8(pattern),
                                        icu::Locale(locale.c_str()), status);
        const icu::UnicodeString name(u"n");
        const icu::Formattable count(static_cast<int64_t>(n));
        icu::UnicodeString result;
        // Only the count is given: other names in the forms ({l}) come back as written.
        format.format(&name, &count, 1, result, status);
        if (U_FAILURE(status))
            return std::string(message);
        std::string text;
        return result.toUTF8String(text);
    };
}

} // namespace repartix
