// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/methodchoice.h"

#include <optional>

namespace repartix {

SetMethod ChooseSetMethod(const NoteTexts &texts, std::string_view country)
{
    SetMethod chosen;
    const auto named = [&](const std::string &key, const std::string &value) {
        const std::optional<DivisionMethod> method = MethodNamed(value);
        if (!method)
            chosen.Unknown.push_back({key, value});
        return method;
    };
    std::optional<DivisionMethod> ofSet;
    std::optional<DivisionMethod> ofCountry;
    if (const auto found = texts.find(MethodKey); found != texts.end())
        ofSet = named(found->first, found->second);
    // Every country's key is read, so that a teacher who mistypes one is told on any computer,
    // not only on those of that country.
    const std::string countryPrefix = std::string(MethodKey) + '.';
    for (auto at = texts.lower_bound(countryPrefix);
         at != texts.end() && at->first.starts_with(countryPrefix); ++at) {
        const std::optional<DivisionMethod> method = named(at->first, at->second);
        if (!country.empty() && std::string_view(at->first).substr(countryPrefix.size()) == country)
            ofCountry = method;
    }
    chosen.Method = ofCountry.value_or(ofSet.value_or(DivisionMethod::Abbreviated));
    return chosen;
}

} // namespace repartix
