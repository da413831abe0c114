// SPDX-License-Identifier: GPL-3.0-or-later
// The way out of a division a child cannot finish: two presses of the new-division button (or
// Escape on the board), the missing digits shown light, the division recorded as left.
#include "platform/controls/imagecontrol.h"
#include "platform/controls/picturebox.h"
#include "results/notebook.h"
#include "ui/form1.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>

namespace repartix {

void Form1::leavePress()
{
    if (!m_inDivision)
        return;
    if (m_leaveQuestion.isActive()) {
        leaveDivision();
        return;
    }
    // A single press by mistake does nothing but ask.
    showNote(m_noteTexts.LeaveQuestion);
    m_leaveQuestion.start(LeaveSecondPressMilliseconds);
}

void Form1::leaveDivision()
{
    m_leaveQuestion.stop();
    showNote({});
    m_inDivision = false;
    // Every digit still missing, a wrong one in its cell included, in a style of its own: the
    // division shown solved, and plainly not by the child.
    for (int row = 1; row < TableSize; ++row) {
        for (int column = 0; column < TableSize; ++column) {
            const int digit = m_exercise.ExpectedDigit[row][column];
            if (digit == NoDigit || m_exercise.CellFilled[row][column])
                continue;
            board().PaintBlankCell(row, column);
            board().PaintDigit(m_solution[digit], *Image2, row, column);
        }
    }
    restBoard();
    // Not finished: no picture among the finished ones and no result window.
    m_record.divisionLeft(Text1->text(), Text2->text(), m_exercise.CellsToFill,
                          m_exercise.ErrorCount);
    if (m_notebook) {
        NotebookDivision left = finishedDivision(m_programFolder, Picture1->image(), Text1->text(),
                                                 Text2->text(), m_exercise.ErrorCount);
        left.left = true;
        left.result = m_noteTexts.LeftDivision;
        m_notebook->add(std::move(left));
    }
    EnableCommands();
}

void Form1::restBoard()
{
    Image2->hide();
    Picture1->setEnabled(false);
}

void Form1::closeEvent(QCloseEvent *event)
{
    if (m_inDivision) {
        m_inDivision = false;
        m_record.divisionLeft(Text1->text(), Text2->text(), m_exercise.CellsToFill,
                              m_exercise.ErrorCount);
    }
    QWidget::closeEvent(event);
}

void Form1::showNote(const QString &text)
{
    // Over the board's free area under the quotient, a child widget of the board: it never
    // enters the board's picture, so no saved division shows it.
    m_note->setText(text);
    m_note->setVisible(!text.isEmpty());
}

QString Form1::refusalWords(ProblemRefusal why) const
{
    switch (why) {
    case ProblemRefusal::NotTwoNumbers:
        return m_noteTexts.NotTwoNumbers;
    case ProblemRefusal::TooManyDigits:
        return m_noteTexts.TooManyDigits;
    case ProblemRefusal::DividendTooSmall:
        return m_noteTexts.DividendTooSmall;
    case ProblemRefusal::DivisorTooSmall:
        return m_noteTexts.DivisorTooSmall;
    case ProblemRefusal::DivisorNotLess:
        return m_noteTexts.DivisorNotLess;
    case ProblemRefusal::None:
        break;
    }
    return {};
}

} // namespace repartix
