// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's side of keyboard play: the board's events routed to it, the cursor's frame
// drawn, a digit key turned into a press, the board's cells told to a screen reader.
#include "core/exercise.h"
#include "platform/controls/accessiblegrid.h"
#include "platform/controls/imagecontrol.h"
#include "platform/controls/picturebox.h"
#include "platform/controls/spokennote.h"
#include "ui/form1.h"

#include <QKeyEvent>
#include <algorithm>

namespace repartix {

namespace {

constexpr int CursorThickness = 4; // pixels

} // namespace

void Form1::installBoardInput()
{
    Picture1->installEventFilter(this);
    connect(Picture1, &PictureBox::mouseMove, this, [this] { setPointerOverBoard(true); });
    setPointerOverBoard(false);
}

bool Form1::boardEvent(const QEvent &event)
{
    switch (event.type()) {
    case QEvent::KeyPress: {
        const int key = static_cast<const QKeyEvent &>(event).key();
        const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
        if ((key == Qt::Key_Escape && m_division.running())
            || (enter && m_division.leaveQuestionOpen())) {
            leavePress();
            return true;
        }
        return m_keyboard.keyPress(static_cast<const QKeyEvent &>(event));
    }
    // Keys write on the board only while it has the keyboard, and the frame says so.
    case QEvent::FocusIn:
        m_keyboard.redrawCursor();
        break;
    case QEvent::FocusOut:
        hideCursorFrame();
        break;
    case QEvent::Enter:
        setPointerOverBoard(true);
        break;
    case QEvent::Leave:
        setPointerOverBoard(false);
        break;
    default:
        break;
    }
    return false;
}

void Form1::startBoardCursor()
{
    m_keyboard.start();
    setPointerOverBoard(Picture1->underMouse());
    Picture1->setFocus(Qt::OtherFocusReason);
}

void Form1::showCursorAt(int row, int column)
{
    // Over a division finished or left, or a saved one browsed, it would invite keys that write
    // nothing.
    if (!m_division.running()) {
        hideCursorFrame();
        return;
    }
    const GridGeometry &grid = board().geometry();
    Picture1->showOverlayFrame(column * grid.CellWidth, row * grid.CellHeight, grid.CellWidth,
                               grid.CellHeight, KeyboardOrange, CursorThickness, CursorEdge);
}

void Form1::hideCursorFrame()
{
    Picture1->showOverlayFrame(0, 0, 0, 0, KeyboardOrange, CursorThickness, CursorEdge);
}

void Form1::placeDigitAt(int digit, int row, int column)
{
    pickDigit(digit);
    const GridGeometry &grid = board().geometry();
    // The middle of the cell, where a press would write into it.
    Picture1_MouseDown(QPointF(column * grid.CellWidth + grid.CellWidth / 2.0,
                               row * grid.CellHeight + grid.CellHeight / 2.0));
    // The result window of a completed division has had the focus.
    Picture1->setFocus(Qt::OtherFocusReason);
}

void Form1::cursorMovedTo(int row, int column)
{
    m_boardCells->setCurrent(row, column);
}

void Form1::cellChanged(int row, int column)
{
    m_boardCells->cellChanged(row, column);
}

QString Form1::boardCellName(int row, int column) const
{
    const StatementPlace &statement = m_board->statementPlace();
    if (row != statement.Row)
        return m_workShown ? m_keyboard.cellName(row, column) : m_accessibleTexts.Empty;
    // The number right of the bracket starts at the later first column.
    const bool dividendFirst = !statement.dividendFollowsDivisor();
    const int split = std::max(statement.FirstDividendColumn, statement.FirstDivisorColumn);
    const bool onDividend = (column < split) == dividendFirst;
    const QString &number = onDividend ? m_statementDividend : m_statementDivisor;
    const int place
        = column - (onDividend ? statement.FirstDividendColumn : statement.FirstDivisorColumn);
    if (place < 0 || place >= number.size())
        return m_accessibleTexts.Empty;
    // The digit, then which number it belongs to, as a written cell says its job.
    return QString(number.at(place)) + QStringLiteral(", ")
        + (onDividend ? m_accessibleTexts.Dividend : m_accessibleTexts.Divisor);
}

void Form1::speak(const QString &words)
{
    // Hidden first, so that the same words asked for again are spoken again.
    m_spokenWords->withdraw();
    m_spokenWords->announce(words, QRect(Picture1->mapTo(this, QPoint(0, 0)), Picture1->size()));
}

void Form1::setStatementForScreenReader(const QString &dividend, const QString &divisor)
{
    m_statementDividend = dividend;
    m_statementDivisor = divisor;
    m_statementDescription
        = QStringLiteral("%1 %2 %3").arg(dividend, m_accessibleTexts.Between, divisor);
    // The board's name and description take it with the notes' start, which follows at once:
    // the name is what a screen reader says as the focus enters the board (Enter, the start
    // button, Tab), the problem with it, once, before the cell.
}

} // namespace repartix
