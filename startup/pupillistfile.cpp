// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/pupillistfile.h"

#include "core/pupils.h"
#include "platform/storage/files.h"
#include "platform/support/diagnostics.h"

#include <string>
#include <vector>

namespace repartix {

QStringList LoadPupilList(const QString &programFolder)
{
    const QString path = programFolder + QStringLiteral("/ejercicios/alumnos.txt");
    const std::optional<QStringList> lines = readTextLines(path);
    if (!lines)
        return {};
    std::vector<std::string> utf8;
    utf8.reserve(static_cast<std::size_t>(lines->size()));
    for (const QString &line : *lines)
        utf8.push_back(line.toStdString());

    const PupilList list = ReadPupilList(utf8);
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
    QStringList names;
    for (const std::string &name : list.names)
        names.append(QString::fromStdString(name));
    return names;
}

} // namespace repartix
