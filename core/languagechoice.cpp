// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/languagechoice.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

namespace repartix {

namespace {

// The regions whose Spanish is Latin America's ("residuo", not "resto"), as the Unicode common
// locale data groups them under 419; the United States among them, for its schools' Spanish.
constexpr std::array<std::string_view, 22> LatinAmerica
    = {"AR", "BO", "BR", "BZ", "CL", "CO", "CR", "CU", "DO", "EC", "GT",
       "HN", "MX", "NI", "PA", "PE", "PR", "PY", "SV", "US", "UY", "VE"};

// True for empty text, as std::all_of is; each caller checks the length first, so an empty part
// never passes on that alone.
bool allOf(std::string_view text, int (*test)(int))
{
    // The cast to unsigned char keeps bytes above 127 from reaching the ctype test as negative
    // values.
    return std::all_of(text.begin(), text.end(),
                       [test](char c) { return test(static_cast<unsigned char>(c)) != 0; });
}

// Changes case byte by byte; both callers pass only text that has already passed allOf with
// isalpha.
std::string lowered(std::string_view text)
{
    std::string result(text);
    for (char &c : result)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return result;
}

std::string raised(std::string_view text)
{
    std::string result(text);
    for (char &c : result)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    return result;
}

} // namespace

std::string normalizedLanguageCode(const std::string &code)
{
    std::string_view rest(code);
    // The encoding after "." and the variant after "@" are cut off first, so "ca-ES@valencia"
    // becomes "ca-ES"; "../x" becomes empty here and is rejected below.
    rest = rest.substr(0, rest.find_first_of(".@"));
    std::vector<std::string_view> parts;
    while (!rest.empty()) {
        // With no further separator, find_first_of gives npos and min clamps it to the rest's
        // length, so the last part is taken whole.
        const auto end = std::min(rest.find_first_of("-_"), rest.size());
        parts.push_back(rest.substr(0, end));
        // Skips the separator too; min keeps the prefix within the text when the last part had
        // none.
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    // One letter ("C"), five ("POSIX") or no parts at all make the code no language.
    if (parts.empty() || parts[0].size() < 2 || parts[0].size() > 3 || !allOf(parts[0], isalpha))
        return {};
    std::string result = lowered(parts[0]);
    std::size_t next = 1;
    // A script ("Latn") says nothing the sets tell apart.
    if (next < parts.size() && parts[next].size() == 4 && allOf(parts[next], isalpha))
        ++next;
    // Only the part after an optional script can be a region, so "zh-Hant-TW" gives "zh-TW"; a
    // region that is neither two letters nor three digits is dropped, leaving the language alone.
    if (next < parts.size()) {
        const std::string_view region = parts[next];
        if (region.size() == 2 && allOf(region, isalpha))
            result += "-" + raised(region);
        else if (region.size() == 3 && allOf(region, isdigit))
            result += "-" + std::string(region);
    }
    return result;
}

std::string chooseLanguage(const std::vector<std::string> &desktopLanguages,
                           const HasLanguageSet &hasSet)
{
    // DefaultLanguage counts as present without asking hasSet.
    const auto has
        = [&hasSet](const std::string &code) { return code == DefaultLanguage || hasSet(code); };
    for (const std::string &desktopLanguage : desktopLanguages) {
        const std::string code = normalizedLanguageCode(desktopLanguage);
        if (code.empty())
            continue;
        // With no dash, find gives npos and the whole code is the language.
        const std::string language = code.substr(0, code.find('-'));
        if (code != language) {
            const std::string region = code.substr(language.size() + 1);
            if (has(code))
                return code;
            // Only two-letter regions are in the list, so "es-419" itself never reaches this test
            // with a match.
            const bool latinAmerican
                = std::find(LatinAmerica.begin(), LatinAmerica.end(), region) != LatinAmerica.end();
            // Traced for "es_MX" with only an "es-419" folder: "es-MX" is missing, MX is listed,
            // and "es-419" is returned.
            if (latinAmerican && has(language + "-419"))
                return language + "-419";
        }
        if (has(language))
            return language;
    }
    return DefaultLanguage;
}

std::string desktopCountry(const std::vector<std::string> &desktopLanguages,
                           const std::string &setCode)
{
    const std::string setLanguage = setCode.substr(0, setCode.find('-'));
    std::string anyCountry;
    for (const std::string &desktopLanguage : desktopLanguages) {
        const std::string code = normalizedLanguageCode(desktopLanguage);
        const std::size_t dash = code.find('-');
        // Codes that are empty or have no region are skipped, as are number regions such as "419".
        if (dash == std::string::npos || !allOf(std::string_view(code).substr(dash + 1), isalpha))
            continue;
        // For set "es-419" and desktop {"en_US", "es_MX"}: "US" is kept as a fallback, then "MX"
        // matches "es" and is returned.
        if (code.substr(0, dash) == setLanguage)
            return code.substr(dash + 1);
        if (anyCountry.empty())
            anyCountry = code.substr(dash + 1);
    }
    return anyCountry;
}

} // namespace repartix
