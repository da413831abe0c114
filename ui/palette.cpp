// SPDX-License-Identifier: GPL-3.0-or-later
// The digit palette and the pointer image that carries the selected digit.
#include "platform/controls/imagecontrol.h"
#include "platform/sound/soundcues.h"
#include "ui/form1.h"

#include <cmath>

namespace repartix {

namespace {

// The pointer image hangs centred just below the pointer.
constexpr int PointerGap = 15;

int halfWidth(const ImageControl &image)
{
    return static_cast<int>(std::nearbyint(image.Width())) / 2;
}

} // namespace

void Form1::Image1_Click(int Index)
{
    if (Index < 0 || Index > 9)
        return;
    m_sounds.play(QStringLiteral("num.wav"));
    Image2->setPicture(Image1[Index]->picture());
    Image5->setPicture(Image4[Index]);
    Image7->setPicture(Image6[Index]);
    m_division.selectDigit(static_cast<std::uint8_t>(Index));
}

void Form1::Picture1_MouseMove(QPointF twips)
{
    Image2->Move(static_cast<int>(twips.x()) - halfWidth(*Image2),
                 static_cast<int>(twips.y()) + PointerGap);
}

void Form1::Image2_MouseMove(QPointF twips)
{
    Image2->Move(Image2->Left() - halfWidth(*Image2) + static_cast<int>(twips.x()),
                 Image2->Top() + static_cast<int>(twips.y()) + PointerGap);
}

void Form1::pickDigit(int Index)
{
    Image1_Click(Index);
    if (Index < 0 || Index > 9)
        return;
    m_paletteFrame->setGeometry(Image1[Index]->geometry());
    for (int i = 0; i < 10; ++i)
        Image1[i]->setChecked(i == Index);
}

void Form1::setPointerOverBoard(bool over)
{
    // The digit in hand shows only over the board, and never as if it were written there.
    Image2->setScreenLook(over ? ImageControl::ScreenLook::Held
                               : ImageControl::ScreenLook::Undrawn);
}

} // namespace repartix
