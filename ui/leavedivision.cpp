// SPDX-License-Identifier: GPL-3.0-or-later
// The way out of a division a child cannot finish: two presses of the new-division button (or
// Escape on the board; Enter answers the question too), however far apart, the missing digits
// shown light, the division recorded as left.
#include "platform/controls/imagecontrol.h"
#include "platform/controls/picturebox.h"
#include "platform/support/countforms.h"
#include "results/writer/divisionsaver.h"
#include "ui/form1.h"

#include <QCloseEvent>
#include <QLineEdit>

namespace repartix {

void Form1::leavePress()
{
    switch (m_division.leavePress()) {
    case DivisionInProgress::LeaveStep::Nothing:
        return;
    case DivisionInProgress::LeaveStep::Left:
        leaveDivision();
        return;
    case DivisionInProgress::LeaveStep::Asked:
        // A single press by mistake does nothing but ask, and the question waits for the answer
        // as long as it takes: a screen reader takes seconds to speak it. The board takes the
        // keys, so that Escape, Enter or a digit answer it.
        showNote(noteWords("aviso.dejar"), {});
        if (Picture1->isEnabled())
            Picture1->setFocus(Qt::OtherFocusReason);
        return;
    }
}

void Form1::leaveDivision()
{
    clearNote();
    hideCursorFrame();
    showSolution();
    readOnlyBoard();
    // Said on the board, and by the screen reader, that the grey digits finish a division left.
    showNote(noteWords("aviso.dejada.tablero"), {});
    // Not finished: no picture among the finished ones and no result window; its line and its
    // notebook page go the way a finished division's do.
    saveLeftDivision();
    EnableCommands();
}

void Form1::showSolution()
{
    // A wrong digit moves aside, struck, beside the right digit in light print, so that the whole
    // solution reads from the board.
    for (const DivisionInProgress::SolutionCell &cell : m_division.solutionToShow()) {
        if (cell.Written == NoDigit) {
            board().PaintBlankCell(cell.Row, cell.Column);
            board().PaintDigit(m_solution[cell.Digit], *Image2, cell.Row, cell.Column);
        } else if (cell.Written < Image4.size()) {
            board().PaintCorrection(Image4[cell.Written], m_solution[cell.Digit], *Image2, cell.Row,
                                    cell.Column);
        }
    }
    m_keyboard.setSolutionShown(true);
    CellTable<bool> everyCell;
    for (auto &row : everyCell)
        row.fill(true);
    drawRules(everyCell);
}

void Form1::saveLeftDivision()
{
    if (!m_saver)
        return;
    // No picture comes back for it, only its turn.
    m_savedDivisions.awaitPicture();
    handOver(m_record.finishedNow(Picture1->image(), m_division.summary()));
}

void Form1::restBoard()
{
    Image2->hide();
    m_boardReadOnly = true;
    Picture1->setEnabled(false);
}

void Form1::readOnlyBoard()
{
    Image2->hide();
    m_boardReadOnly = true;
    Picture1->setEnabled(true);
}

void Form1::closeEvent(QCloseEvent *event)
{
    // Closed during a division: its line and page are kept, marked as left; the saver writes
    // them before the program ends.
    if (m_division.running()) {
        m_division.leave();
        saveLeftDivision();
    }
    QWidget::closeEvent(event);
}

QString Form1::noteWords(std::string_view key,
                         const std::vector<std::pair<std::string_view, std::string>> &values) const
{
    return QString::fromStdString(FillIn(NoteText(m_division.notes().texts(), key), values,
                                         countFormsFor(m_language.code())));
}

QString Form1::refusalWords(std::string_view dividend, std::string_view divisor) const
{
    return noteWords(m_division.refusalKey(dividend, divisor));
}

QString Form1::refusalWords(ProblemRefusal why) const
{
    return noteWords(RefusalKey(why));
}

} // namespace repartix
