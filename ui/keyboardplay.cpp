// SPDX-License-Identifier: GPL-3.0-or-later
// The keys on the board: arrows move the cursor, a digit (top row or keypad) is written into its
// cell, through the same press as the mouse's. The board's accessible description tells the
// cursor's cell and what it holds.
#include "ui/keyboardplay.h"

#include <QKeyEvent>
#include <variant>

namespace repartix {

namespace {

// What a key on the board asks for: a step of the cursor, a digit (top row or keypad), or nothing.
using BoardKey = std::variant<std::monostate, CursorStep, int>;

BoardKey boardKeyOf(const QKeyEvent &event)
{
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return {};
    switch (event.key()) {
    case Qt::Key_Up:
        return CursorStep::Up;
    case Qt::Key_Down:
        return CursorStep::Down;
    case Qt::Key_Left:
        return CursorStep::Left;
    case Qt::Key_Right:
        return CursorStep::Right;
    default:
        break;
    }
    if (event.key() >= Qt::Key_0 && event.key() <= Qt::Key_9)
        return event.key() - Qt::Key_0;
    return {};
}

} // namespace

bool KeyboardPlay::keyPress(const QKeyEvent &event)
{
    // Tab moves the focus on as everywhere; every other key stays with the board, so none
    // reaches the entry boxes.
    if (event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab)
        return false;
    showCursor();
    const BoardKey key = boardKeyOf(event);
    if (std::holds_alternative<std::monostate>(key))
        return true;
    if (const auto *step = std::get_if<CursorStep>(&key))
        moveTo(MoveCursor(m_cursor, *step));
    else
        m_window.placeDigitAt(std::get<int>(key), m_cursor.Row, m_cursor.Column);
    return true;
}

void KeyboardPlay::start()
{
    m_marks = {};
    moveTo(BoardCursor {});
}

void KeyboardPlay::recordPlacement(const PlacementOutcome &outcome, std::uint8_t digit)
{
    RecordPlacement(m_marks, outcome, digit);
    if (isCursorCell(outcome.Row, outcome.Column))
        moveTo(BoardCursor {outcome.Row, outcome.Column});
    else
        describeCell();
}

void KeyboardPlay::setCellWords(CellWords words)
{
    m_cellWords = std::move(words);
    describeCell();
}

void KeyboardPlay::moveTo(BoardCursor cursor)
{
    m_cursor = cursor;
    drawCursor();
    describeCell();
}

void KeyboardPlay::showCursor()
{
    m_cursorShown = true;
    drawCursor();
}

void KeyboardPlay::drawCursor()
{
    if (m_cursorShown)
        m_window.showCursorAt(m_cursor.Row, m_cursor.Column);
}

void KeyboardPlay::describeCell()
{
    m_window.describeCell(QString::fromStdString(DescribeCell(
        m_cursor.Row, m_cursor.Column, m_marks[m_cursor.Row][m_cursor.Column], m_cellWords)));
}

} // namespace repartix
