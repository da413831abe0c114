// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/pupils.h"

#include <algorithm>
#include <cstdint>

namespace repartix {

namespace {

// The blanks trimmed from a name's ends; a line holding only these, once its comment is cut, is
// skipped.
constexpr std::string_view Blanks = " \t\r\n\v\f";

// Bytes a file name keeps as they are, apart from the outer-space and leading-dash rules in
// PupilFileName.
bool plainAscii(unsigned char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' '
        || c == '-' || c == '_';
}

// The length of the UTF-8 sequence at text[at] when it is a well-formed character that is shown
// as itself (no C1 control, no bidirectional or invisible format character); 0 otherwise.
std::size_t shownCharacter(std::string_view text, std::size_t at)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    std::size_t length = 0;
    std::uint32_t code = 0;
    // C0 and C1 never lead, which rules out overlong two-byte forms; F4 is the highest lead a
    // four-byte sequence can have.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07;
    } else {
        return 0;
    }
    // A sequence cut short by the end of the text is not a character.
    if (at + length > text.size())
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80)
            return 0;
        // Each continuation byte adds six bits: "é" as C3 A9 gives 0x03 << 6 | 0x29 = 0xE9, length
        // 2.
        code = (code << 6) | (byte(at + i) & 0x3F);
    }
    const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    const bool control = code >= 0x80 && code <= 0x9F;
    const bool format = code == 0xAD || (code >= 0x200B && code <= 0x200F)
        || (code >= 0x2028 && code <= 0x202E) || (code >= 0x2060 && code <= 0x206F)
        || code == 0xFEFF || code > 0x10FFFF || (code >= 0xFFF9 && code <= 0xFFFB);
    return overlong || surrogate || control || format ? 0 : length;
}

} // namespace

std::optional<std::string> PupilName(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos)
        return std::nullopt;
    const std::size_t last = text.find_last_not_of(Blanks);
    const std::string_view name = text.substr(first, last - first + 1);
    if (name.size() > MaxPupilNameBytes)
        return std::nullopt;
    return std::string(name);
}

PupilList ReadPupilList(const std::vector<std::string> &lines)
{
    PupilList list;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string_view line = lines[i];
        // Without a "#", find gives npos and the whole line is kept.
        line = line.substr(0, line.find('#'));
        if (line.find_first_not_of(Blanks) == std::string_view::npos)
            continue;
        const std::optional<std::string> name = PupilName(line);
        if (!name) {
            // Blank lines were skipped above, so only a name longer than MaxPupilNameBytes lands
            // here; lines count from 1.
            list.tooLongLines.push_back(static_cast<int>(i + 1));
            continue;
        }
        // Duplicates are dropped before the limit is checked, so a repeat past MaxPupils is not
        // counted as skipped.
        if (std::find(list.names.begin(), list.names.end(), *name) != list.names.end())
            continue;
        if (list.names.size() == MaxPupils)
            ++list.skippedPastMax;
        else
            list.names.push_back(*name);
    }
    return list;
}

std::string PupilFileName(std::string_view name)
{
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string safe;
    for (std::size_t at = 0; at < name.size();) {
        const auto c = static_cast<unsigned char>(name[at]);
        // Kept plain, a leading "-" reads as an option to a command and an outer space is lost.
        const bool outer = at == 0 || at + 1 == name.size();
        if (plainAscii(c) && !(outer && c == ' ') && !(at == 0 && c == '-')) {
            safe.push_back(static_cast<char>(c));
            ++at;
        } else if (const std::size_t length = c >= 0x80 ? shownCharacter(name, at) : 0) {
            safe.append(name.substr(at, length));
            at += length;
        } else {
            safe.push_back('%');
            safe.push_back(Hex[c >> 4]);
            safe.push_back(Hex[c & 0x0F]);
            ++at;
        }
    }
    return safe;
}

} // namespace repartix
