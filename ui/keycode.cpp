// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/keycode.h"

namespace repartix {

namespace {

// Keys that edit, move the caret or the focus without typing a character. X11 and Wayland attach
// control characters to some of them (Delete "\x7f", Tab "\t"); those are not typed characters.
// Enter and Escape do carry a code (13, 27), which the filter cancels. Function, modifier, lock and
// menu keys and Insert come with no text at all, so the length check below already gives them 0.
bool carriesNoCharacter(int key)
{
    switch (key) {
    case Qt::Key_Delete:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Clear:
    case Qt::Key_Pause:
    case Qt::Key_Print:
    case Qt::Key_SysReq:
        return true;
    default:
        return false;
    }
}

} // namespace

int keyAsciiOf(int key, const QString &text)
{
    if (key == Qt::Key_Backspace)
        return Backspace;
    if (carriesNoCharacter(key) || text.size() != 1)
        return 0;
    return text.at(0).unicode();
}

} // namespace repartix
