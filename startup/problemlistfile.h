// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/problemlist.h"

#include <QString>

namespace repartix {

// A teacher's problems, "ejercicios/lista.txt" in the program folder. Empty when the file is
// missing or holds no acceptable problem; every refused line gives one line on standard error
// with its number and why.
ProblemList LoadProblemList(const QString &programFolder);

} // namespace repartix
