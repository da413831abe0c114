// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/support/diagnostics.h"

#include <QDebug>
#include <QString>

namespace repartix {

void reportProblem(const QString &line)
{
    // Through Qt's message handler: one plain line on standard error, and tests can expect it.
    qWarning().noquote() << QStringLiteral("repartix: ") + line;
}

} // namespace repartix
