// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/commandline.h"

#include <cstdio>
#include <cstring>

namespace repartix {

namespace {

constexpr char HelpText[] = "Usage: repartix [--help | --version]\n"
                            "Practise long division by hand on a squared board.\n"
                            "\n"
                            "The pictures, sounds and texts are read from the folders beside the\n"
                            "program; see repartix(6) for them and for where finished divisions\n"
                            "are saved.\n"
                            "\n"
                            "  --help     show this help and exit\n"
                            "  --version  show the version and exit\n";

constexpr char VersionText[]
    = "repartix " REPARTIX_VERSION "\n"
      "Copyright (C) 2026 Repartix team\n"
      "License GPL-3.0-or-later: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
      "This is free software: you are free to change and redistribute it.\n"
      "There is NO WARRANTY, to the extent permitted by law.\n";

int printText(const char *text)
{
    // A full disk or a closed pipe must not pass for success.
    if (std::fputs(text, stdout) == EOF || std::fflush(stdout) != 0) {
        std::fputs("repartix: cannot write to standard output\n", stderr);
        return 1;
    }
    return 0;
}

} // namespace

std::optional<int> answerInformationalOption(int argc, const char *const argv[])
{
    for (int i = 1; i < argc && argv[i]; ++i) {
        if (std::strcmp(argv[i], "--") == 0)
            break;
        if (std::strcmp(argv[i], "--help") == 0)
            return printText(HelpText);
        if (std::strcmp(argv[i], "--version") == 0)
            return printText(VersionText);
    }
    return std::nullopt;
}

} // namespace repartix
