// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace repartix {

// Does for a hidden top-level window what its first show would otherwise do before the first
// frame, without showing it: makes its native window (unmapped, so nothing appears), resolves
// its fonts and style sheets, and sizes and paints once the buffer it is drawn into, whose fresh
// memory is slow to touch. The first show then only maps the window and paints it. Place the
// window first: on X11 a native window moved before its first show is placed without its frame.
void prepareHiddenWindow(QWidget &window);

} // namespace repartix
