// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QLineEdit;

namespace repartix {

// An entry box as assistive technology reads it: its text, cursor and selection as Qt gives them,
// but its text attributes one run over the whole text. Qt's own line edit answers every offset
// with an empty run, which a screen reader (Orca) joins into a run that stops one character short
// and so reads "4218" as "421". Called before anything asks for the box's accessible interface.
void readWholeEntryText(QLineEdit &box);

} // namespace repartix
