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
    // The cells the method requires, in the way the child took (the school's at a quotient 0
    // still open), and the optional ones the child wrote a wrong digit in. A right or corrected
    // digit stays; a wrong one moves aside, struck, beside the right digit in light print, so that
    // the whole solution reads from the board; an optional cell left empty stays empty.
    const DivisionGuide &guide = m_division.guide();
    const Exercise &exercise = m_division.exercise();
    for (int row = 0; row < TableSize; ++row) {
        for (int column = 0; column < TableSize; ++column) {
            const std::uint8_t digit = guide.expected(row, column);
            const std::uint8_t written = m_division.marks()[row][column].Digit;
            if (digit == NoDigit || exercise.CellFilled[row][column]
                || (written == NoDigit && guide.isOptional(row, column)))
                continue;
            if (written != NoDigit && written < Image4.size())
                board().PaintCorrection(Image4[written], m_solution[digit], *Image2, row, column);
            else if (written == NoDigit) {
                board().PaintBlankCell(row, column);
                board().PaintDigit(m_solution[digit], *Image2, row, column);
            }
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
    const ProblemRefusal why = RefusalOf(dividend, divisor);
    if (why == ProblemRefusal::None && !FitsBoard(dividend, divisor, m_division.method())) {
        // A method may say it its own way.
        const std::string own
            = std::string(MethodName(m_division.method())) + '.' + std::string(TooManyRowsKey);
        if (!NoteText(m_division.notes().texts(), own).empty())
            return noteWords(own);
        return noteWords(TooManyRowsKey);
    }
    return refusalWords(why);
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
    case ProblemRefusal::MisplacedDots:
        return noteWords("aviso.puntos");
    case ProblemRefusal::None:
        break;
    }
    return {};
}

} // namespace repartix
