// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QString;

namespace repartix {

// One line on standard error for whoever started the program from a terminal (a parent, an
// administrator): what is wrong and where. The child never sees it.
void reportProblem(const QString &line);

// A value from outside (a command-line argument) made safe to put in such a line: control and
// direction-changing characters escaped ("\x1b", "\u202e"), so none reaches the terminal as
// itself, and a long value cut after maxCharacters with "..." and its length.
QString printableValue(const QString &value, int maxCharacters = 64);

} // namespace repartix
