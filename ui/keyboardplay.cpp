// SPDX-License-Identifier: GPL-3.0-or-later
// Play without a mouse: a cursor cell on the board, moved by the arrow keys; a digit key picks the
// digit on the palette and writes it into the cursor's cell, through the same handlers as the
// presses. The board's accessible description tells the cursor's cell and what it holds.
#include "platform/imagecontrol.h"
#include "platform/picturebox.h"
#include "ui/form1.h"

#include <QAccessible>
#include <QKeyEvent>
#include <functional>
#include <variant>

namespace repartix {

namespace {

constexpr int CursorThickness = 4; // pixels

// Passes the events of one control to a function; true from it stops the event.
class EventHook : public QObject
{
public:
    EventHook(QObject *parent, std::function<bool(QEvent &)> hook)
        : QObject(parent), m_hook(std::move(hook))
    { }

protected:
    bool eventFilter(QObject *, QEvent *event) override { return m_hook(*event); }

private:
    std::function<bool(QEvent &)> m_hook;
};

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

void Form1::installBoardInput()
{
    auto *hook = new EventHook(Picture1, [this](QEvent &event) {
        switch (event.type()) {
        case QEvent::KeyPress:
            return Picture1_KeyDown(static_cast<const QKeyEvent &>(event));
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
    });
    Picture1->installEventFilter(hook);
    connect(Picture1, &PictureBox::mouseMove, this, [this] { setPointerOverBoard(true); });
    setPointerOverBoard(false);
}

bool Form1::Picture1_KeyDown(const QKeyEvent &event)
{
    // Tab moves the focus on as everywhere; every other key stays with the board, so none
    // reaches the entry boxes.
    if (event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab)
        return false;
    showBoardCursor();
    const BoardKey key = boardKeyOf(event);
    if (std::holds_alternative<std::monostate>(key))
        return true;
    if (const auto *step = std::get_if<CursorStep>(&key)) {
        moveBoardCursor(MoveCursor(m_cursor, *step));
    } else {
        placeDigitAtCursor(std::get<int>(key));
    }
    return true;
}

void Form1::pickDigit(int Index)
{
    Image1_Click(Index);
    if (Index >= 0 && Index <= 9)
        m_paletteFrame->setGeometry(Image1[Index]->geometry());
}

void Form1::placeDigitAtCursor(int digit)
{
    pickDigit(digit);
    const GridGeometry &grid = board().geometry();
    // The middle of the cursor's cell, where a press would write into it.
    Picture1_MouseDown(QPointF(m_cursor.Column * grid.CellWidth + grid.CellWidth / 2.0,
                               m_cursor.Row * grid.CellHeight + grid.CellHeight / 2.0));
    // The result window of a completed division has had the focus.
    Picture1->setFocus(Qt::OtherFocusReason);
}

void Form1::startBoardCursor()
{
    m_marks = {};
    m_cursor = BoardCursor {};
    moveBoardCursor(m_cursor);
    setPointerOverBoard(Picture1->underMouse());
    Picture1->setFocus(Qt::OtherFocusReason);
}

void Form1::moveBoardCursor(BoardCursor cursor)
{
    m_cursor = cursor;
    drawBoardCursor();
    describeCursorCell();
}

void Form1::showBoardCursor()
{
    m_cursorShown = true;
    drawBoardCursor();
}

void Form1::drawBoardCursor()
{
    if (!m_cursorShown)
        return;
    const GridGeometry &grid = board().geometry();
    Picture1->showOverlayFrame(m_cursor.Column * grid.CellWidth, m_cursor.Row * grid.CellHeight,
                               grid.CellWidth, grid.CellHeight, KeyboardOrange, CursorThickness);
}

void Form1::recordPlacement(const PlacementOutcome &outcome)
{
    RecordPlacement(m_marks, outcome, m_exercise.SelectedDigit);
    if (isCursorCell(outcome.Row, outcome.Column))
        moveBoardCursor(BoardCursor {outcome.Row, outcome.Column});
    else
        describeCursorCell();
}

void Form1::describeCursorCell()
{
    const QString text = QString::fromStdString(DescribeCell(
        m_cursor.Row, m_cursor.Column, m_marks[m_cursor.Row][m_cursor.Column], m_cellWords));
    Picture1->setAccessibleDescription(text);
    // Announced at every move and placement, also when the words stay the same (a step against
    // an edge, the same digit written again).
    QAccessibleEvent changed(Picture1, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
}

void Form1::setPointerOverBoard(bool over)
{
    // The digit in hand shows only over the board, and never as if it were written there.
    Image2->setScreenLook(over ? ImageControl::ScreenLook::Held
                               : ImageControl::ScreenLook::Undrawn);
}

} // namespace repartix
