// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>

namespace repartix {

// The window's pictures are compiled into a static library; this registers them once.
void registerUiResources();

// The program's icon, shared by all its windows.
QIcon windowIcon();

} // namespace repartix
