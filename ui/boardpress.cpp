// SPDX-License-Identifier: GPL-3.0-or-later
// A press on the board, by mouse or key: judged, painted, heard, and when it completes the
// division, the picture saved, the division recorded and its result shown.
#include "platform/controls/imagecontrol.h"
#include "platform/controls/picturebox.h"
#include "platform/sound/soundcues.h"
#include "results/writer/divisionsaver.h"
#include "ui/form1.h"

#include <QLineEdit>

namespace repartix {

void Form1::Picture1_MouseDown(QPointF twips)
{
    // A left division's grey solution and a saved picture are only read.
    if (m_boardReadOnly)
        return;
    const GridGeometry &grid = board().geometry();
    const bool wasInDivision = m_division.running();
    const PlacementOutcome outcome
        = m_division.press(twips.x(), twips.y(), grid.CellWidth, grid.CellHeight);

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
    // Writing on goes on with the division: the way out's question goes, and the note after the
    // placement is the note keeper's (kept, not shown anew, when it stays: a screen reader would
    // speak it again).
    board().PaintBlankCell(outcome.Row, outcome.Column);
    board().PaintDigit(carrier->picture(), *carrier, outcome.Row, outcome.Column);
    if (outcome.NewlyFilled)
        drawRules(exercise().CellFilled);
    m_sounds.play(outcome.Verdict == PlacementVerdict::WrongDigit ? QStringLiteral("fallo.wav")
                                                                  : QStringLiteral("pulsa.wav"));
    m_keyboard.placementJudged(outcome);
    showKeptNote();

    if (!outcome.Completed || !wasInDivision)
        return;
    Image2->hide();
    hideCursorFrame();
    // Picture, record line and notebook are written by the saver's thread, in that order: the
    // window goes on at once, however slow the disk.
    if (m_saver) {
        m_savedDivisions.awaitPicture(finishedFacts());
        handOver(m_record.finishedNow(Picture1->image(), m_division.summary()));
    }
    m_sounds.play(QStringLiteral("acierto.wav"));
    // The commands come back when the window closes; no event loop runs inside this handler.
    m_showResult(exercise().ErrorCount, [this] { EnableCommands(); });
}

SavedDivisionFacts Form1::finishedFacts() const
{
    SavedDivisionFacts facts;
    facts.Dividend = Text1->text();
    facts.Divisor = Text2->text();
    facts.ErrorCount = exercise().ErrorCount;
    facts.Columns = m_board->geometry().ColumnCount;
    // As many rows as any board of the run has: the picture is shown on the tallest one.
    for (int row = 0; row < MaxBoardRows; ++row)
        for (int column = 0; column < facts.Columns; ++column)
            facts.addCell(boardCellName(row, column));
    return facts;
}

} // namespace repartix
