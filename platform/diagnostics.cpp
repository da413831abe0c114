// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/diagnostics.h"

#include <QString>
#include <cstdio>

namespace repartix {

void reportProblem(const QString &line)
{
    // The text is converted to the locale's encoding for the terminal, and flushed at once so the
    // line is out even if the program ends abruptly.
    std::fprintf(stderr, "repartix: %s\n", line.toLocal8Bit().constData());
    std::fflush(stderr);
}

} // namespace repartix
