// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/divisionguide.h"
#include "core/notetexts.h"

#include <string>
#include <string_view>
#include <vector>

namespace repartix {

// The key of a set's texts that names the method its schools teach first. Where the countries
// that speak the set's language teach different ones, "metodo.<country>" names a country's, the
// country as ISO 3166 writes it in capitals ("metodo.MX=casita").
inline constexpr std::string_view MethodKey = "metodo";

// A key whose value names no method.
struct UnknownMethod
{
    std::string Key; // "metodo" or "metodo.MX"
    std::string Value;
    friend bool operator==(const UnknownMethod &, const UnknownMethod &) = default;
};

struct SetMethod
{
    DivisionMethod Method = DivisionMethod::Abbreviated;
    std::vector<UnknownMethod> Unknown; // for the caller to tell, in the order they were read
};

// The method a set's texts give the children of a country ("MX"; empty when the desktop names
// none): the one "metodo.<country>" names, else the one "metodo" names, else the abbreviated
// method. A key whose value names no method is passed over and listed in Unknown.
SetMethod ChooseSetMethod(const NoteTexts &texts, std::string_view country);

} // namespace repartix
