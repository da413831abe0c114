// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QString>

namespace repartix {

// The window's pictures are compiled into a static library; this registers them once.
void registerUiResources();

// The program's icon, shared by all its windows.
QIcon windowIcon();

// The buttons of the top strip: white with a thin grey border, pale blue while pressed, a blue
// border while focused, grey while disabled.
QString topButtonStyle();

} // namespace repartix
