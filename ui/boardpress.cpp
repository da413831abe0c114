// SPDX-License-Identifier: GPL-3.0-or-later
// A press on the board, by mouse or key: judged, painted, heard, and when it completes the
// division, the picture saved, the division recorded and its result shown.
#include "core/placementrules.h"
#include "platform/controls/imagecontrol.h"
#include "platform/controls/picturebox.h"
#include "platform/sound/soundcues.h"
#include "results/notebook.h"
#include "ui/form1.h"

#include <QLineEdit>

namespace repartix {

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
    // Writing on goes on with the division: the note and the way out's question go.
    if (m_inDivision) {
        m_leaveQuestion.stop();
        showNote({});
    }
    board().PaintBlankCell(outcome.Row, outcome.Column);
    board().PaintDigit(carrier->picture(), *carrier, outcome.Row, outcome.Column);
    m_sounds.play(outcome.Verdict == PlacementVerdict::WrongDigit ? QStringLiteral("fallo.wav")
                                                                  : QStringLiteral("pulsa.wav"));
    m_keyboard.recordPlacement(outcome, m_exercise.SelectedDigit);

    if (!outcome.Completed)
        return;
    m_inDivision = false;
    Image2->hide();
    const QString picture
        = m_savedDivisions.SaveBoardPicture(Picture1->image(), m_exercise.SavedCount);
    m_record.divisionFinished(Text1->text(), Text2->text(), m_exercise.CellsToFill,
                              m_exercise.ErrorCount, picture);
    // Written by the notebook's own thread: the result window does not wait for it.
    if (m_notebook)
        m_notebook->add(finishedDivision(m_programFolder, Picture1->image(), Text1->text(),
                                         Text2->text(), m_exercise.ErrorCount));
    m_sounds.play(QStringLiteral("acierto.wav"));
    m_showResult(m_exercise.ErrorCount);
    EnableCommands();
}

} // namespace repartix
