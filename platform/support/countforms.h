// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

class QString;

namespace repartix {

// The forms of a count in a language set ("es", "fr", "pt-BR"), by the Unicode CLDR's plural
// rules through ICU's message format: given "{n, plural, one {# vez} other {# veces}}" (UTF-8)
// and a count, the form the language uses for that count, # written as the number. Where the
// language counts 0 as one (French, Brazilian Portuguese) the "one" form is taken for 0 too. A
// message ICU cannot read comes back unchanged. Apostrophes are plain letters, as in the rest of
// the language files ("l'unité"), never ICU's quotes. Safe to call from any thread.
std::function<std::string(std::string_view message, std::int64_t n)>
countFormsFor(const QString &languageCode);

} // namespace repartix
