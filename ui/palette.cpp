// SPDX-License-Identifier: GPL-3.0-or-later
// The digit palette, the pointer image that carries the selected digit, and presses on the board.
#include "core/placementrules.h"
#include "platform/imagecontrol.h"
#include "platform/picturebox.h"
#include "platform/soundcues.h"
#include "results/divisionsaver.h"
#include "ui/form1.h"

#include <QLineEdit>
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
    m_exercise.SelectedDigit = static_cast<std::uint8_t>(Index);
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

void Form1::Picture1_MouseDown(QPointF twips)
{
    const GridGeometry &grid = board().geometry();
    const PlacementOutcome outcome
        = JudgePlacement(twips.x(), twips.y(), grid.CellWidth, grid.CellHeight, m_exercise);

    const ImageControl *carrier = nullptr;
    switch (outcome.Verdict) {
    case PlacementVerdict::Ignored:
        return;
    case PlacementVerdict::WrongDigit:
        carrier = Image5;
        break;
    case PlacementVerdict::RightDigit:
        carrier = Image2;
        break;
    case PlacementVerdict::CorrectedDigit:
        carrier = Image7;
        break;
    }
    board().PaintBlankCell(outcome.Row, outcome.Column);
    board().PaintDigit(carrier->picture(), *carrier, outcome.Row, outcome.Column);
    m_sounds.play(outcome.Verdict == PlacementVerdict::WrongDigit ? QStringLiteral("fallo.wav")
                                                                  : QStringLiteral("pulsa.wav"));
    recordPlacement(outcome);

    if (!outcome.Completed)
        return;
    Image2->hide();
    // Picture, record line and notebook are written by the saver's thread, in that order: the
    // window goes on at once, however slow the disk.
    if (m_saver)
        m_saver->save({Picture1->image(),
                       m_record.finishedNow(Text1->text(), Text2->text(), m_exercise.CellsToFill,
                                            m_exercise.ErrorCount),
                       Text1->text(), Text2->text(), m_exercise.ErrorCount,
                       QDateTime::currentDateTime()});
    m_sounds.play(QStringLiteral("acierto.wav"));
    // The commands come back when the window closes; no event loop runs inside this handler.
    m_showResult(m_exercise.ErrorCount, [this] { EnableCommands(); });
}

} // namespace repartix
