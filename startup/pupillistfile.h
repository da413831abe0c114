// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace repartix {

// A teacher's class list, "ejercicios/alumnos.txt" in the program folder, read as the problem
// list is (see ReadPupilList for its lines). Empty when the file is missing or names no one; a
// name too long gives one line on standard error with its line number, and the names past the
// most the title window shows one line in all.
QStringList LoadPupilList(const QString &programFolder);

} // namespace repartix
