// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>

class QIODevice;

namespace repartix {

// Writes a file whole or not at all: write() fills a new file with a hidden temporary name in the
// same folder, which then replaces path in one rename, so a reader sees the old file or the new
// one, never a part. A symbolic link at path is replaced as a link, never written through. On
// failure the temporary file is removed, path is as it was, and error (if given) says why.
bool replaceFile(const QString &path, const std::function<bool(QIODevice &)> &write,
                 QString *error = nullptr);

} // namespace repartix
