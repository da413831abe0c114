// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QString;

namespace repartix {

// One line on standard error for whoever started the program from a terminal (a parent, an
// administrator): what is wrong and where. The child never sees it.
void reportProblem(const QString &line);

} // namespace repartix
