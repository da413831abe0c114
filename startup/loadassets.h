// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace repartix {

class Form1;

// Once at start-up: sets up the grid, loads the four digit styles from the folders beside the
// program and the button tooltips from "idioma/ayuda.txt". A file that is missing or unreadable
// leaves its picture or tooltip empty; the rest loads as usual.
void LoadAssets(Form1 &form);

} // namespace repartix
