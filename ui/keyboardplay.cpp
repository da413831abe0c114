// SPDX-License-Identifier: GPL-3.0-or-later
// The keys on the board: arrows move the cursor, a digit (top row or keypad) is written into its
// cell, through the same press as the mouse's. The window is told where the cursor goes and which
// cell's words changed, for a screen reader.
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
    if (const auto *step = std::get_if<CursorStep>(&key)) {
        m_division.moveCursor(*step);
        cursorMoved();
    } else {
        m_window.placeDigitAt(std::get<int>(key), m_division.cursor().Row,
                              m_division.cursor().Column);
    }
    return true;
}

void KeyboardPlay::start()
{
    cursorMoved();
}

void KeyboardPlay::placementJudged(const PlacementOutcome &outcome)
{
    if (outcome.Verdict == PlacementVerdict::Ignored
        || !m_division.isCursorCell(outcome.Row, outcome.Column))
        return;
    // The new words first: a screen reader that follows the cursor there reads them.
    m_window.cellChanged(outcome.Row, outcome.Column);
    cursorMoved();
}

void KeyboardPlay::cursorSent()
{
    m_cursorShown = true;
    cursorMoved();
}

QString KeyboardPlay::cellName(int row, int column) const
{
    if (!insideTables(row, column))
        return {};
    // What it holds, then what it is for: "vacía, cociente".
    const std::string job = CellJobWords(m_division.guide(), row, column, m_cellWords);
    const std::string name = CellName(m_division.marks()[row][column], m_cellWords);
    return QString::fromStdString(job.empty() ? name : name + ", " + job);
}

QString KeyboardPlay::cellPlace(int row, int column) const
{
    return QString::fromStdString(CellPlace(row, column, m_cellWords));
}

void KeyboardPlay::cursorMoved()
{
    drawCursor();
    m_window.cursorMovedTo(m_division.cursor().Row, m_division.cursor().Column);
}

void KeyboardPlay::showCursor()
{
    m_cursorShown = true;
    drawCursor();
}

void KeyboardPlay::drawCursor()
{
    if (m_cursorShown)
        m_window.showCursorAt(m_division.cursor().Row, m_division.cursor().Column);
}

} // namespace repartix
