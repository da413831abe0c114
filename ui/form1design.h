// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where the window design puts the main window's controls, in twips: the top row from the client
// area's top-left corner, the board and its hidden images from the frame's and the board's own.
// The board's frame and the palette's place are Form1's, as a taller board moves them.
namespace repartix::form1design {

// The buttons and the entry boxes along the top, all as tall as a button is wide.
inline constexpr int TopRowHeight = 735;
inline constexpr int ButtonSize = TopRowHeight;
inline constexpr int NewProblemLeft = 120;
inline constexpr int MoreDividendDigitsLeft = 840;
inline constexpr int MoreDivisorDigitsLeft = 1560;
inline constexpr int DividendBoxLeft = 2280;
inline constexpr int DividendBoxWidth = 2775;
inline constexpr int DivisorBoxLeft = 5280;
inline constexpr int DivisorBoxWidth = 1935;
inline constexpr int StartLeft = 7320;
inline constexpr int PreviousDivisionLeft = 8160;
inline constexpr int NextDivisionLeft = 8880;

// The bracket between the boxes: a stroke down from the top beside the divisor's box, then a bar
// under it to the start button, at the height of the board's frame.
inline constexpr int BracketX = 5160;
inline constexpr int BracketBottom = 840;
inline constexpr int BracketStrokePixels = 8;
inline constexpr int BracketBarPixels = 10;

// The board inside its frame, before the grid trims it to whole cells.
inline constexpr int BoardInset = 120;
inline constexpr int BoardWidth = 10815;
inline constexpr int BoardHeight = 5655;

// A digit picture of the palette.
inline constexpr int PaletteDigitWidth = 975;
inline constexpr int PaletteDigitHeight = 1095;

// The board's hidden images: the digit in hand in the Plain, Wrong and Corrected styles, and a
// blank cell.
struct Place
{
    int Left, Top, Width, Height;
};
inline constexpr Place PlainDigit {480, 3840, 615, 615};
inline constexpr Place WrongDigit {480, 2880, 615, 615};
inline constexpr Place CorrectedDigit {480, 2040, 615, 615};
inline constexpr Place BlankCell {1680, 3840, 570, 585};

} // namespace repartix::form1design
