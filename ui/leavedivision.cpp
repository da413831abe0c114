// SPDX-License-Identifier: GPL-3.0-or-later
// The way out of a division a child cannot finish: two presses of the new-division button (or
// Escape on the board), the missing digits shown light, the division recorded as left.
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
        // A single press by mistake does nothing but ask.
        showNote(noteWords("aviso.dejar"), {});
        m_leaveQuestion.start(LeaveSecondPressMilliseconds);
        return;
    }
}

void Form1::leaveDivision()
{
    m_leaveQuestion.stop();
    clearNote();
    const Exercise &exercise = m_division.exercise();
    // Every digit still missing, a wrong one in its cell included, in a style of its own: the
    // division shown solved, and plainly not by the child.
    for (int row = 1; row < TableSize; ++row) {
        for (int column = 0; column < TableSize; ++column) {
            const int digit = exercise.ExpectedDigit[row][column];
            if (digit == NoDigit || exercise.CellFilled[row][column])
                continue;
            board().PaintBlankCell(row, column);
            board().PaintDigit(m_solution[digit], *Image2, row, column);
        }
    }
    restBoard();
    // Not finished: no picture among the finished ones and no result window; its line and its
    // notebook page go the way a finished division's do.
    saveLeftDivision();
    EnableCommands();
}

void Form1::saveLeftDivision()
{
    if (!m_saver)
        return;
    FinishedWork work
        = m_record.finishedNow(Picture1->image(), Text1->text(), Text2->text(),
                               exercise().CellsToFill, exercise().ErrorCount,
                               m_division.notes().counts());
    work.left = true;
    m_saver->save(std::move(work));
}

void Form1::restBoard()
{
    Image2->hide();
    Picture1->setEnabled(false);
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

QString Form1::refusalWords(ProblemRefusal why) const
{
    switch (why) {
    case ProblemRefusal::NotTwoNumbers:
        return noteWords("aviso.no_son_dos_numeros");
    case ProblemRefusal::TooManyDigits:
        return noteWords("aviso.mas_de_8_cifras");
    case ProblemRefusal::DividendTooSmall:
        return noteWords("aviso.dividendo_pequeno");
    case ProblemRefusal::DivisorTooSmall:
        return noteWords("aviso.divisor_pequeno");
    case ProblemRefusal::DivisorNotLess:
        return noteWords("aviso.divisor_no_menor");
    case ProblemRefusal::None:
        break;
    }
    return {};
}

} // namespace repartix
