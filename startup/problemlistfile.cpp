// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/problemlistfile.h"

#include "platform/storage/files.h"
#include "platform/support/diagnostics.h"

#include <string>
#include <vector>

namespace repartix {

ProblemList LoadProblemList(const QString &programFolder)
{
    const QString path = programFolder + QStringLiteral("/ejercicios/lista.txt");
    const std::optional<QStringList> lines = readTextLines(path);
    if (!lines)
        return {};
    std::vector<std::string> utf8;
    utf8.reserve(static_cast<std::size_t>(lines->size()));
    for (const QString &line : *lines)
        utf8.push_back(line.toStdString());

    ProblemList list(utf8);
    for (const RefusedLine &refused : list.refusedLines())
        reportProblem(QStringLiteral("%1, line %2 skipped: %3")
                          .arg(path)
                          .arg(refused.lineNumber)
                          .arg(QString::fromStdString(refused.reason)));
    return list;
}

} // namespace repartix
