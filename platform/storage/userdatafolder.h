// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace repartix {

// repartix/ under the user's data location: the division record, and the saved divisions when the
// program folder cannot be written. Empty when the user has no data location.
QString perUserDataFolder();

} // namespace repartix
