// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

namespace repartix {

// Writes bytes as a new file at path in one step: under a hidden temporary name in the same
// folder first, on the disk, then given the name only if nothing at all has it (no file, link or
// folder is ever replaced or written through). A reader never finds a part of it under the name.
// False, with whyNot set, when the name is taken or the folder cannot take the file; nothing is
// then left behind.
bool writeNewFile(const QString &path, const QByteArray &bytes, QString *whyNot);

} // namespace repartix
