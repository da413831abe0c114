// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace repartix {

class Form1;

// The main window's load sequence, run before it first shows: placement, seeding, assets, the
// digit-count settings, a clear board, the first pointer pictures, the board disabled and the
// pointer hidden, then the saved-divisions folder listed and emptied.
void Form1_Load(Form1 &form);

} // namespace repartix
