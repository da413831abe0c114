// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace repartix {

// The character codes of the keys the entry boxes' key filter treats apart.
inline constexpr int Backspace = 8;
inline constexpr int EnterKey = 13;

// The character code a key press carries into the entry boxes' key filter: 8 for Backspace,
// 0 for keys that carry none (Delete, Tab and Backtab, arrows, Home, End, Page Up and Down,
// whatever text the window system attaches to them, such as "\x7f" for Delete or "\t" for Tab),
// otherwise the code of the key's text when that is one character, else 0 (function, modifier and
// lock keys come with no text). key is a Qt::Key.
int keyAsciiOf(int key, const QString &text);

} // namespace repartix
