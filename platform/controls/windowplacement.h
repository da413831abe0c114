// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QRect;
class QWidget;

namespace repartix {

// Places a top-level window by the design's rule: centred on the screen it is on by its outer
// size (frame included), then raised by raiseTwips, and kept inside that screen's available
// area so that its title bar can always be grabbed. A window manager gives the window its frame
// only once it is shown; the window is placed again, once, with the real outer size as soon as
// that is known. Call before the window is first shown.
void placeWindow(QWidget &window, int raiseTwips = 0);

// Places a frameless window that answers owner beside it, by PlaceBeside: right of owner's frame,
// else left of it, else over spare (desktop pixels), the part of owner it may cover; on owner's
// screen. Call before the window is first shown.
void placeWindowBeside(QWidget &window, const QWidget &owner, const QRect &spare);

} // namespace repartix
