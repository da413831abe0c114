// SPDX-License-Identifier: GPL-3.0-or-later
// A teacher's problem list, read from its file as at start-up, and its lines one by one.
#include "core/exercisestart.h"
#include "core/problemlist.h"
#include "fuzz/boardfit.h"
#include "fuzz/scratchfolder.h"
#include "startup/problemlistfile.h"

#include <QDir>

using namespace repartix;
using namespace repartix::fuzz;

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    silenceReports();
    if (!QDir(scratchFolder()).mkpath(QStringLiteral("ejercicios")))
        std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes = inputBytes(data, size);

    // The whole input is first taken as one line: if it reads as a problem, it must pass the start
    // button's check and lay out on the board.
    const ListLine line = ParseListLine(std::string_view(bytes.constData(), bytes.size()));
    if (line.kind == ListLine::Kind::Problem) {
        require(CheckProblem(line.problem.dividend, line.problem.divisor),
                "an accepted line passes the start button's check");
        requireFitsTheBoard(line.problem.dividend, line.problem.divisor);
    }

    writeScratchFile(QStringLiteral("ejercicios/lista.txt"), bytes);
    // The report counter is reset so that it counts only what this load reports.
    reportedLines() = 0;
    ProblemList list = LoadProblemList(scratchFolder());
    require(reportedLines() >= int(list.refusedLines().size()), "every refused line is reported");
    // Starting from 0 requires the first refused line number to be at least 1, and each later one
    // strictly larger.
    int previous = 0;
    for (const RefusedLine &refused : list.refusedLines()) {
        require(refused.lineNumber > previous, "refused lines in file order");
        previous = refused.lineNumber;
    }
    for (const ListedProblem &problem : list.problems()) {
        require(CheckProblem(problem.dividend, problem.divisor), "a listed problem is acceptable");
        require(problem.dividend == WithoutLeadingZeros(problem.dividend)
                    && problem.divisor == WithoutLeadingZeros(problem.divisor),
                "a listed problem has no leading zeros");
    }
    if (!list.empty()) {
        // Both texts must be replaced by the list's first problem; the callback's three numbers
        // are ignored.
        std::string dividend = "1", divisor = "1";
        TakeListedProblem(list, dividend, divisor, [](int, int, int) {});
        require(dividend == list.problems().front().dividend
                    && divisor == list.problems().front().divisor,
                "the first problem is handed out first");
    }
    return 0;
}
