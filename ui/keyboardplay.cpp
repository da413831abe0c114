// SPDX-License-Identifier: GPL-3.0-or-later
// The keys on the board: arrows, Home, End and Space move the cursor, a digit (top row or keypad)
// is written into its cell, through the same press as the mouse's, F2 tells where the cursor is.
// The window is told where the cursor goes and which cell's words changed, for a screen reader.
// Over a division that is over, left or a saved one shown, the keys only read: a digit writes
// nothing.
#include "ui/keyboardplay.h"

#include <QKeyEvent>
#include <QStringList>
#include <algorithm>
#include <variant>

namespace repartix {

namespace {

// Keys that move the cursor along the division rather than a cell at a time, or tell where it is.
enum class BoardJump { RowStart, RowEnd, NextCell, WhereAmI };

// What a key on the board asks for: a step of the cursor, a jump, a digit (top row or keypad), or
// nothing.
using BoardKey = std::variant<std::monostate, CursorStep, BoardJump, int>;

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
    case Qt::Key_Home:
        return BoardJump::RowStart;
    case Qt::Key_End:
        return BoardJump::RowEnd;
    // Where help would go, without its note and without counting as help.
    case Qt::Key_Space:
        return BoardJump::NextCell;
    // F1 is help; the next key tells where one is, as a screen reader's own key would.
    case Qt::Key_F2:
        return BoardJump::WhereAmI;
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
        if (m_browseRows > 0)
            m_browseCursor = MoveCursor(m_browseCursor, *step, m_browseRows - 1);
        else
            m_division.moveCursor(*step);
        cursorMoved();
    } else if (const auto *jump = std::get_if<BoardJump>(&key)) {
        switch (*jump) {
        case BoardJump::RowStart:
        case BoardJump::RowEnd:
            if (m_browseRows > 0)
                browsedRowEdge(*jump == BoardJump::RowEnd);
            else
                m_division.cursorToRowEdge(*jump == BoardJump::RowEnd);
            break;
        case BoardJump::NextCell: {
            const BoardCursor before = cursor();
            if (m_division.running())
                m_division.cursorToNextCell();
            // Already there, or nothing left to write, the cursor does not move and a screen
            // reader would say nothing.
            if (cursor().Row == before.Row && cursor().Column == before.Column) {
                m_window.speak(whereWords());
                return true;
            }
            break;
        }
        case BoardJump::WhereAmI:
            m_window.speak(whereWords());
            return true;
        }
        cursorMoved();
    } else if (m_division.running() && m_division.cursor().Row != m_division.statementRow()) {
        // The statement row is read, never written on; so is a division that is over.
        m_window.placeDigitAt(std::get<int>(key), m_division.cursor().Row,
                              m_division.cursor().Column);
    }
    return true;
}

void KeyboardPlay::start()
{
    m_solutionShown = false;
    m_browseRows = 0;
    cursorMoved();
}

void KeyboardPlay::browse(int rows)
{
    if (m_browseRows == 0)
        m_browseCursor = m_division.cursor();
    m_browseRows = rows;
    m_browseCursor.Row = std::min(m_browseCursor.Row, rows - 1);
    cursorMoved();
}

BoardCursor KeyboardPlay::cursor() const
{
    return m_browseRows > 0 ? m_browseCursor : m_division.cursor();
}

void KeyboardPlay::browsedRowEdge(bool last)
{
    // A saved division keeps only its cells' words: the row's first or last cell that holds more
    // than an empty cell's word, as Home and End reach the division's cells on the board.
    const QString empty = QString::fromStdString(m_cellWords.Empty);
    for (int i = CursorLeftColumn; i <= CursorRightColumn; ++i) {
        const int column = last ? CursorRightColumn - (i - CursorLeftColumn) : i;
        const QString words = m_window.cellWords(m_browseCursor.Row, column);
        if (!words.isEmpty() && words != empty) {
            m_browseCursor.Column = column;
            return;
        }
    }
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
    const DivisionGuide &guide = m_division.guide();
    const CellMark &mark = m_division.marks()[row][column];
    // What it holds, then what it is for: "vacía, cociente".
    const std::string job = CellJobWords(guide, row, column, m_cellWords);
    std::string name;
    const std::uint8_t solution = guide.expected(row, column);
    if (m_solutionShown && mark.Digit == NoDigit && solution != NoDigit
        && !guide.isOptional(row, column)) {
        name = std::to_string(solution) + ' ' + m_cellWords.Solution;
    } else {
        const std::vector<BoardCell> missing = mark.Digit == NoDigit
            ? guide.missingCells(m_division.exercise().CellFilled)
            : std::vector<BoardCell> {};
        name = CellName(mark, m_cellWords,
                        std::find(missing.begin(), missing.end(), BoardCell {row, column})
                            != missing.end());
        // A left division shows the right digit beside a wrong one: it is heard too.
        if (m_solutionShown && mark.Digit != NoDigit && solution != NoDigit
            && !m_division.exercise().CellFilled[row][column])
            name += ", " + std::to_string(solution) + ' ' + m_cellWords.Solution;
    }
    return QString::fromStdString(job.empty() ? name : name + ", " + job);
}

QString KeyboardPlay::whereWords() const
{
    const BoardCursor at = cursor();
    QStringList parts {m_window.problemWords()};
    // Over a division that is over, only the cell and its place: nothing is left to do.
    if (!m_division.running()) {
        parts << m_window.cellWords(at.Row, at.Column) << cellPlace(at.Row, at.Column);
        return parts.join(QStringLiteral(". "));
    }
    const DivisionGuide &guide = m_division.guide();
    // The quotient digit whose work comes next, while there is some.
    if (const std::optional<BoardCell> next = guide.nextCell(m_division.exercise().CellFilled))
        parts << QString::fromStdString(
            StepWords(guide.facts(next->Row, next->Column).Step, m_cellWords));
    QString cell = m_window.cellWords(at.Row, at.Column);
    const std::string left = CellLeftWords(guide, m_division.marks()[at.Row][at.Column],
                                           m_division.exercise().CellFilled[at.Row][at.Column],
                                           at.Row, at.Column, m_cellWords);
    if (!left.empty())
        cell += QStringLiteral(", ") + QString::fromStdString(left);
    parts << cell << cellPlace(at.Row, at.Column);
    return parts.join(QStringLiteral(". "));
}

QString KeyboardPlay::cellPlace(int row, int column) const
{
    return QString::fromStdString(CellPlace(row, column, m_cellWords));
}

void KeyboardPlay::cursorMoved()
{
    drawCursor();
    m_window.cursorMovedTo(cursor().Row, cursor().Column);
}

void KeyboardPlay::showCursor()
{
    m_cursorShown = true;
    drawCursor();
}

void KeyboardPlay::drawCursor()
{
    if (m_cursorShown)
        m_window.showCursorAt(cursor().Row, cursor().Column);
}

} // namespace repartix
