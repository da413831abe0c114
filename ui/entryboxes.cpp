// SPDX-License-Identifier: GPL-3.0-or-later
// The key filter of the entry boxes (the board's events go to keyboard play), and the locking of
// the commands during an exercise.
#include "core/digits.h"
#include "platform/controls/picturebox.h"
#include "ui/form1.h"
#include "ui/keycode.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace repartix {

namespace {

// The digits of the clipboard go in where the cursor is, over the selection; whatever else was
// copied with them (spaces, dots, a line end) is left out. A leading zero goes first, as with any
// key, and a paste that would make more than eight digits is refused whole, as a ninth digit is.
void pasteDigits(QLineEdit &box)
{
    QString digits;
    for (const QChar c : QGuiApplication::clipboard()->text()) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digits.append(c);
    }
    if (box.text().startsWith(QLatin1Char('0')))
        box.clear();
    if (digits.isEmpty()
        || box.text().size() - box.selectedText().size() + digits.size() > qsizetype(MaxDigits))
        return;
    box.insert(digits);
}

// The editing keys every desktop has, which the box handles itself: their control characters
// (Ctrl+A is 1) are no typing for the key filter to refuse.
bool isEditingKey(const QKeyEvent &key)
{
    for (const QKeySequence::StandardKey editing :
         {QKeySequence::SelectAll, QKeySequence::Copy, QKeySequence::Cut, QKeySequence::Undo,
          QKeySequence::Redo}) {
        if (key.matches(editing))
            return true;
    }
    return false;
}

} // namespace

int Form1::Text1_Keypress(int KeyAscii)
{
    return entryKeypress(*Text1, KeyAscii);
}

int Form1::Text2_Keypress(int KeyAscii)
{
    return entryKeypress(*Text2, KeyAscii);
}

int Form1::entryKeypress(QLineEdit &box, int KeyAscii)
{
    // A leading zero goes as soon as another key arrives, whatever that key is.
    if (box.text().startsWith(QLatin1Char('0')))
        box.clear();
    if ((KeyAscii > '9' || KeyAscii < '0') && KeyAscii != Backspace)
        KeyAscii = 0;
    // Judged by the text the key would make: Backspace always shortens, and a digit typed over
    // a selection replaces it, so only a ninth digit is refused.
    if (KeyAscii != Backspace
        && box.text().size() - box.selectedText().size() >= qsizetype(MaxDigits))
        KeyAscii = 0;
    return KeyAscii;
}

bool Form1::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Picture1)
        return boardEvent(*event);
    // A press anywhere else, a disabled button (which keeps its presses) included, takes the
    // keyboard from the board: a child typing a new problem into a grey box writes nothing there.
    if (event->type() == QEvent::MouseButtonPress)
        Picture1->clearFocus();
    if (event->type() == QEvent::KeyPress) {
        // A picture button with the keyboard takes Enter as it takes the space bar: a press. A
        // screen reader's user presses what is spoken with Enter.
        const auto &key = static_cast<const QKeyEvent &>(*event);
        auto *button = qobject_cast<QPushButton *>(watched);
        if (button && (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter)) {
            if (!key.isAutoRepeat() && button->isEnabled())
                button->click();
            return true;
        }
    }
    if (event->type() == QEvent::KeyPress && (watched == Text1 || watched == Text2)) {
        const auto &key = static_cast<const QKeyEvent &>(*event);
        if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) {
            // The filter cancels Enter like any other key that is not a digit; then it starts.
            if (watched == Text1)
                Text1_Keypress(EnterKey);
            else
                Text2_Keypress(EnterKey);
            Command2->click();
            return true;
        }
        // Shift+Insert too, which carries no character and would paste anything.
        if (key.matches(QKeySequence::Paste)) {
            pasteDigits(static_cast<QLineEdit &>(*watched));
            return true;
        }
        if (isEditingKey(key))
            return false;
        const int KeyAscii = keyAsciiOf(key.key(), key.text());
        if (KeyAscii == 0)
            return false; // no character code: the box handles it as usual
        const int applied = watched == Text1 ? Text1_Keypress(KeyAscii) : Text2_Keypress(KeyAscii);
        return applied == 0;
    }
    return QWidget::eventFilter(watched, event);
}

void Form1::DisableCommands()
{
    // All but the new-division button, which is the way out of the division.
    for (QPushButton *button : Command1)
        button->setEnabled(button == Command1[0]);
    Command2->setEnabled(false);
    Text1->setEnabled(false);
    Text2->setEnabled(false);
}

void Form1::EnableCommands()
{
    for (QPushButton *button : Command1)
        button->setEnabled(true);
    Command2->setEnabled(true);
    Text1->setEnabled(true);
    Text2->setEnabled(true);
}

} // namespace repartix
