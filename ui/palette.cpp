// SPDX-License-Identifier: GPL-3.0-or-later
// The digit palette, the pointer image that carries the selected digit, and presses on the board.
#include "core/placementrules.h"
#include "platform/imagecontrol.h"
#include "platform/picturebox.h"
#include "platform/soundcues.h"
#include "results/notebook.h"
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
    const QString picture
        = m_savedDivisions.SaveBoardPicture(Picture1->image(), m_exercise.SavedCount);
    m_record.divisionFinished(Text1->text(), Text2->text(), m_exercise.CellsToFill,
                              m_exercise.ErrorCount, picture, {});
    // Written by the notebook's own thread: the result window does not wait for it.
    if (m_notebook)
        m_notebook->add(finishedDivision(m_programFolder, Picture1->image(), Text1->text(),
                                         Text2->text(), m_exercise.ErrorCount, {}, {}));
    m_sounds.play(QStringLiteral("acierto.wav"));
    m_showResult(m_exercise.ErrorCount);
    EnableCommands();
}

} // namespace repartix
