// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>
#include <string>
#include <vector>

namespace repartix {

// The path of a teacher's file, "ejercicios/NAME" in the program folder.
QString TeacherFilePath(const QString &programFolder, const QString &name);

// Its lines as UTF-8, read as every teacher's file is (encodings, line ends, size limit);
// nothing when it is missing or not an ordinary file.
std::optional<std::vector<std::string>> ReadTeacherFile(const QString &path);

} // namespace repartix
