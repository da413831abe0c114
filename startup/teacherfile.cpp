// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/teacherfile.h"

#include "platform/storage/files.h"

namespace repartix {

QString TeacherFilePath(const QString &programFolder, const QString &name)
{
    // The name is appended as given, with forward slashes between the parts, so an empty name
    // yields the ejercicios folder itself with a trailing slash.
    return programFolder + QStringLiteral("/ejercicios/") + name;
}

std::optional<std::vector<std::string>> ReadTeacherFile(const QString &path)
{
    // A failed read comes back as nothing unchanged, while a file that reads as no lines gives an
    // empty vector.
    const std::optional<QStringList> lines = readTextLines(path);
    if (!lines)
        return std::nullopt;
    std::vector<std::string> utf8;
    utf8.reserve(static_cast<std::size_t>(lines->size()));
    for (const QString &line : *lines)
        utf8.push_back(line.toStdString());
    return utf8;
}

} // namespace repartix
