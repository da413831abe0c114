// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

namespace repartix {

// The two informational options, answered before the application object exists, so that they
// need no display and never open a window. "--help" or "--version" (the first of them on the
// command line, up to a lone "--") prints its text to standard output and gives the exit status:
// 0, or 1 when the text could not be written. Any other command line gives std::nullopt and the
// program starts as usual; its other arguments are ignored (Qt reads its own, like -platform).
std::optional<int> answerInformationalOption(int argc, const char *const argv[]);

// The language set asked for with "--language CODE" or "--language=CODE" (the last one before a
// lone "--"): the code as given, empty when the option has none; std::nullopt without the option.
std::optional<std::string> requestedLanguage(int argc, const char *const argv[]);

// The division method asked for with "--method NAME" or "--method=NAME", read as the language is.
std::optional<std::string> requestedMethod(int argc, const char *const argv[]);

// The pupil asked for with "--pupil NAME" or "--pupil=NAME", read as the language is.
std::optional<std::string> requestedPupil(int argc, const char *const argv[]);

// True with "--random" before a lone "--": plain random problems, none chosen from the record.
bool plainRandomProblems(int argc, const char *const argv[]);

} // namespace repartix
