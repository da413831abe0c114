// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/commandline.h"

#include <cstdio>
#include <cstring>
#include <string_view>

namespace repartix {

namespace {

// Printed whole by answerInformationalOption for "--help". Of the options it lists, "--language",
// "--method", "--pupil" and "--random" are read by the functions below, so their spelling here
// must match theirs.
constexpr char HelpText[]
    = "Usage: repartix [--language CODE] [--method NAME] [--pupil NAME]\n"
      "                [--random] [--help | --version]\n"
      "       repartix --report OUT.pdf [--from DAY] [--to DAY] [--pupil NAME]\n"
      "                [--summary] [--language CODE] RECORD...\n"
      "Practise long division by hand on a squared board.\n"
      "\n"
      "The pictures, sounds and texts are read from the folders beside the\n"
      "program; see repartix(6) for them and for where finished divisions\n"
      "are saved. The texts are in the first of the desktop's languages that\n"
      "has a set in the folder idioma, otherwise in Spanish of Spain.\n"
      "\n"
      "  --language CODE  show the texts of one set: es (Spain, the default),\n"
      "                   es-419, ca, gl, eu, pt, pt-BR, fr, it, en, de\n"
      "  --method NAME    write the divisions in one method, whatever the set\n"
      "                   and the country say: abreviado (the subtractions\n"
      "                   done in the head: es, es-419, ca, gl, eu, pt, and\n"
      "                   es-419 in AR, UY), restas (every product written\n"
      "                   and subtracted: fr, it, pt-BR, de, and es-419 in CO,\n"
      "                   PE, VE, BO, PY), english (as restas, the quotient\n"
      "                   above the dividend and the divisor left of it: en)\n"
      "                   or casita (placed as english, only the remainders\n"
      "                   written: es-419 in MX). The country is the one of\n"
      "                   the desktop's language (LANG=es_MX.UTF-8)\n"
      "  --pupil NAME     the divisions are this pupil's: every record line\n"
      "                   names them, the notebook is their own file, and new\n"
      "                   problems are chosen from their record; the class\n"
      "                   list in ejercicios/alumnos.txt is then not shown\n"
      "  --random         new problems at random, as the digit-count buttons\n"
      "                   say, none chosen from the record\n"
      "  --report OUT.pdf write a class report of the records (registro.csv,\n"
      "                   or NAME=registro.csv for a record without the alumno\n"
      "                   column) as a new PDF, without a window, and exit:\n"
      "                   0 written, 1 not written, 2 no division to report\n"
      "    --from DAY, --to DAY  the period, days written 2026-12-31\n"
      "    --pupil NAME   only that pupil\n"
      "    --summary      the class pages alone, without a page a pupil\n"
      "  --help           show this help and exit\n"
      "  --version        show the version and exit\n";

// REPARTIX_VERSION is joined to the literals around it by the preprocessor, so the build must
// define it as a string literal.
constexpr char VersionText[]
    = "repartix " REPARTIX_VERSION "\n"
      "Copyright (C) 2026 Repartix team\n"
      "License GPL-3.0-or-later: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
      "This is free software: you are free to change and redistribute it.\n"
      "There is NO WARRANTY, to the extent permitted by law.\n";

// Gives the exit status: 0 when the text was written and flushed, otherwise 1 after a message on
// standard error. The flush makes a buffered write fail here, while the status can still say so,
// rather than at exit.
int printText(const char *text)
{
    // A full disk or a closed pipe must not pass for success.
    if (std::fputs(text, stdout) == EOF || std::fflush(stdout) != 0) {
        // This message can fail too; its result is ignored, as the status is 1 either way.
        std::fputs("repartix: cannot write to standard output\n", stderr);
        return 1;
    }
    return 0;
}

} // namespace

std::optional<int> answerInformationalOption(int argc, const char *const argv[])
{
    // The scan stops at argc or at a null entry, whichever comes first. The first informational
    // option found wins, so "--version --help" prints the version alone. Only exact words count:
    // "--help=x" falls through to std::nullopt.
    for (int i = 1; i < argc && argv[i]; ++i) {
        // Words after a lone "--" are not options, so "repartix -- --help" starts the program as
        // usual.
        if (std::strcmp(argv[i], "--") == 0)
            break;
        if (std::strcmp(argv[i], "--help") == 0)
            return printText(HelpText);
        if (std::strcmp(argv[i], "--version") == 0)
            return printText(VersionText);
    }
    return std::nullopt;
}

namespace {

// The value of the last "option VALUE" or "option=VALUE" before a lone "--"; empty when the
// option ends the command line.
std::optional<std::string> optionValue(int argc, const char *const argv[], std::string_view option)
{
    // Each match overwrites the value, so the last one wins: "--language ca --language=fr" gives
    // "fr".
    std::optional<std::string> value;
    for (int i = 1; i < argc && argv[i]; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--")
            break;
        if (argument == option) {
            // As the last word the option has no value and gives "" rather than std::nullopt.
            // Otherwise the next word is taken and skipped whatever it is, so "--pupil --random"
            // names a pupil "--random".
            const bool hasValue = i + 1 < argc && argv[i + 1];
            value = hasValue ? argv[++i] : "";
        } else if (argument.size() > option.size() && argument.starts_with(option)
                   && argument[option.size()] == '=') {
            value = std::string(argument.substr(option.size() + 1));
        }
    }
    return value;
}

} // namespace

std::optional<std::string> requestedLanguage(int argc, const char *const argv[])
{
    return optionValue(argc, argv, "--language");
}

std::optional<std::string> requestedMethod(int argc, const char *const argv[])
{
    return optionValue(argc, argv, "--method");
}

std::optional<std::string> requestedPupil(int argc, const char *const argv[])
{
    return optionValue(argc, argv, "--pupil");
}

// Only the exact word counts, before a lone "--"; "--random=yes" does not turn random problems on.
bool plainRandomProblems(int argc, const char *const argv[])
{
    for (int i = 1; i < argc && argv[i]; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--")
            break;
        if (argument == "--random")
            return true;
    }
    return false;
}

} // namespace repartix
