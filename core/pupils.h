// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace repartix {

// The most names a class list gives the title window, and the longest name in UTF-8 bytes: a
// name's file name stays far under the 255 bytes a file system allows.
inline constexpr std::size_t MaxPupils = 60;
inline constexpr std::size_t MaxPupilNameBytes = 64;

// A pupil's name as a list line or "--pupil" gives it: blanks around it dropped; nothing when
// that leaves nothing or more than MaxPupilNameBytes.
std::optional<std::string> PupilName(std::string_view text);

// The names of a class list, one a line of UTF-8, in file order: "#" starts a comment that runs
// to the end of the line, blank lines are skipped, a name given twice counts once. Past MaxPupils
// names the rest are skipped, and counted.
struct PupilList
{
    std::vector<std::string> names;
    std::size_t skippedPastMax = 0; // names after the first MaxPupils
    std::vector<int> tooLongLines; // numbered from 1, as an editor shows them
};
PupilList ReadPupilList(const std::vector<std::string> &lines);

// The part of a file name that stands for a pupil: letters, digits, spaces, "-", "_" and UTF-8
// letters stay as they are (but a space at either end and a "-" at the start); every other byte
// (slashes, dots, control and invisible format characters, "%" itself, bytes that are not UTF-8) is
// written as "%" and two hex digits. So no name leaves its folder, hides, or reads as something
// else, and two names give two file names.
std::string PupilFileName(std::string_view name);

} // namespace repartix
