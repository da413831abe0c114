// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/problemlistfile.h"

#include "platform/support/diagnostics.h"
#include "startup/teacherfile.h"

#include <string>
#include <vector>

namespace repartix {

// The path comes from TeacherFilePath. When ReadTeacherFile gives no lines, an empty list is
// returned and this function adds no report line of its own.
ProblemList LoadProblemList(const QString &programFolder)
{
    const QString path = TeacherFilePath(programFolder, QStringLiteral("lista.txt"));
    const std::optional<std::vector<std::string>> lines = ReadTeacherFile(path);
    if (!lines)
        return {};
    ProblemList list(*lines);
    for (const RefusedLine &refused : list.refusedLines())
        reportProblem(QStringLiteral("%1, line %2 skipped: %3")
                          .arg(path)
                          .arg(refused.lineNumber)
                          .arg(QString::fromStdString(refused.reason)));
    return list;
}

} // namespace repartix
