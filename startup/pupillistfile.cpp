// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/pupillistfile.h"

#include "core/pupils.h"
#include "platform/support/diagnostics.h"
#include "startup/teacherfile.h"

#include <string>
#include <vector>

namespace repartix {

QStringList LoadPupilList(const QString &programFolder)
{
    const QString path = TeacherFilePath(programFolder, QStringLiteral("alumnos.txt"));
    const std::optional<std::vector<std::string>> lines = ReadTeacherFile(path);
    // No lines gives an empty list, the same as a file that names no one. Program::start then sets
    // no class-list name on the title window.
    if (!lines)
        return {};

    const PupilList list = ReadPupilList(*lines);
    // Each name that is too long gives its own report with its line number. The names past
    // MaxPupils are counted into a single line: 5 extra names give "path: 5 names after the first
    // N skipped".
    for (const int line : list.tooLongLines)
        reportProblem(QStringLiteral("%1, line %2 skipped: a name of more than %3 bytes")
                          .arg(path)
                          .arg(line)
                          .arg(MaxPupilNameBytes));
    if (list.skippedPastMax > 0)
        reportProblem(QStringLiteral("%1: %2 names after the first %3 skipped")
                          .arg(path)
                          .arg(list.skippedPastMax)
                          .arg(MaxPupils));
    // The names are kept in the core list's order and converted from UTF-8.
    QStringList names;
    for (const std::string &name : list.names)
        names.append(QString::fromStdString(name));
    return names;
}

} // namespace repartix
