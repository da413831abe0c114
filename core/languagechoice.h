// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace repartix {

// The language set of the program's own texts, today's files under "idioma" themselves: the
// Spanish of Spain. Every other set is a folder of that name under "idioma".
inline constexpr char DefaultLanguage[] = "es";

// Whether a language set is there, by its folder name ("pt-BR", "ca"); never asked for
// DefaultLanguage, which is always there.
using HasLanguageSet = std::function<bool(const std::string &code)>;

// The set to show for the desktop's languages, in the order of preference the desktop gives
// them ("pt-BR", "es_AR.UTF-8", "ca-ES@valencia", "C"): the first language with a set wins. For
// one language, a set of its language and region comes first ("pt-BR"), then the set of its
// language for a region group the region belongs to (Latin America and the Caribbean: "es-419"
// for "es-MX"), then the set of its language alone ("pt" for "pt-PT"). Spanish alone, or of a
// region with no set of its own (Spain), is DefaultLanguage. Letter case, "_" or "-", an encoding
// after "." and a variant after "@" do not matter. No language with a set: DefaultLanguage.
std::string chooseLanguage(const std::vector<std::string> &desktopLanguages,
                           const HasLanguageSet &hasSet);

// The country the desktop's languages name, in capitals ("MX" for "es_MX.UTF-8"), for a set's
// method: the first country among the languages of the set's language ("es" for "es-419"), else
// the first among all of them; empty when none names a country (a region group such as "419"
// is none).
std::string desktopCountry(const std::vector<std::string> &desktopLanguages,
                           const std::string &setCode);

// A language code as the folders spell it: the language in small letters, a region in capitals
// ("pt_br" -> "pt-BR"), "419" as it is; empty for anything that is not a language ("C",
// "POSIX", "", "../x").
std::string normalizedLanguageCode(const std::string &code);

} // namespace repartix
