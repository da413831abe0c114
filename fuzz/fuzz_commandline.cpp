// SPDX-License-Identifier: GPL-3.0-or-later
// The command line: any arguments, each ended by a NUL byte in the input.
#include "fuzz/scratchfolder.h"
#include "startup/commandline.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

using namespace repartix;
using namespace repartix::fuzz;

// Runs once for the whole run; when standard output cannot be reopened the run stops, because
// every informational answer is then required to succeed.
extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // The answers go to standard output, which the run does not need.
    if (!std::freopen("/dev/null", "w", stdout))
        std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // The program name stands as argument 0, so the input's arguments start at index 1, as a C
    // main's argv would hold them.
    std::vector<std::string> arguments {"repartix"};
    std::string current;
    for (std::size_t i = 0; i < size; ++i) {
        // Each NUL ends an argument, so two NULs in a row give an empty argument; bytes after the
        // last NUL still make one more argument.
        if (data[i] == 0) {
            arguments.push_back(current);
            current.clear();
        } else {
            current.push_back(char(data[i]));
        }
    }
    if (!current.empty())
        arguments.push_back(current);

    std::vector<const char *> argv;
    for (const std::string &argument : arguments)
        argv.push_back(argument.c_str());
    // The pointers are taken only once arguments is complete, since adding to it could move the
    // strings they point into.
    argv.push_back(nullptr);

    bool informational = false;
    // The expected answer: the scan stops at the first "--", so {"--", "--help"} is not
    // informational while {"--help", "--"} is.
    for (std::size_t i = 1; i < arguments.size() && arguments[i] != "--"; ++i) {
        if (arguments[i] == "--help" || arguments[i] == "--version") {
            informational = true;
            break;
        }
    }
    // The count includes the program name, matching argc.
    const std::optional<int> answer = answerInformationalOption(int(arguments.size()), argv.data());
    require(answer.has_value() == informational,
            "only --help or --version before a lone -- answers without a window");
    if (answer)
        require(*answer == 0, "an answer written to a working output succeeds");
    return 0;
}
