// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls/accessibleentry.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLineEdit>

namespace repartix {

namespace {

// The property readWholeEntryText sets on a box; entryFactory answers only for line edits that
// carry it as true, so every other widget keeps the interface Qt would give it.
const char *const WholeTextMark = "repartixWholeEntryText";

// The box's text, cursor and selection through QLineEdit's public interface, which is what Qt's
// own interface reads too.
class EntryText : public QAccessibleWidget,
                  public QAccessibleTextInterface,
                  public QAccessibleEditableTextInterface
{
public:
    // box() casts widget() back to a line edit, which holds because entryFactory constructs this
    // class only after qobject_cast has found a QLineEdit.
    explicit EntryText(QLineEdit *box) : QAccessibleWidget(box, QAccessible::EditableText) { }

    QLineEdit *box() const { return static_cast<QLineEdit *>(widget()); }

    // Hands out this object for the text and editable-text interfaces, so clients reach the
    // overrides below; any other type goes to QAccessibleWidget.
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // The Value is the box's live text; the name, description and other kinds come from the base
    // class.
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return box()->text();
        return QAccessibleWidget::text(t);
    }
    // A Value write on a read-only box is passed to the base class instead of changing the text.
    void setText(QAccessible::Text t, const QString &text) override
    {
        if (t == QAccessible::Value && !box()->isReadOnly())
            box()->setText(text);
        else
            QAccessibleWidget::setText(t, text);
    }

    // editable and readOnly are always opposite, both following the box's read-only flag as it is
    // at the time of the query.
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = !box()->isReadOnly();
        state.readOnly = box()->isReadOnly();
        state.selectableText = true;
        return state;
    }

    // The text interface.
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
        // There is at most one selection: index 0 while text is selected; in every other case the
        // offsets stay 0 and 0.
        if (selectionIndex != 0 || !box()->hasSelectedText())
            return;
        *startOffset = box()->selectionStart();
        *endOffset = box()->selectionEnd();
    }
    int selectionCount() const override { return box()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override
    {
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex == 0)
            box()->deselect();
    }
    // QLineEdit::setSelection takes a start and a length, so the end offset becomes end minus
    // start: offsets 2 to 5 select 3 characters.
    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        if (selectionIndex == 0)
            box()->setSelection(startOffset, endOffset - startOffset);
    }
    int cursorPosition() const override { return box()->cursorPosition(); }
    void setCursorPosition(int position) override { box()->setCursorPosition(position); }
    // A reversed range gives an empty string; mid clamps a range that runs past the text.
    QString text(int startOffset, int endOffset) const override
    {
        if (startOffset > endOffset)
            return {};
        return box()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(box()->text().size()); }
    // The first character's x is found by stepping back from the cursor rectangle's left by the
    // width of the text before the cursor: a cursor at x 120 after 40 pixels of text gives a start
    // of 80, and offset 2 behind a 15-pixel prefix then starts at 95.
    QRect characterRect(int offset) const override
    {
        // Where the character is drawn, from the text's start beside the cursor's place.
        const QString text = box()->text();
        const QFontMetrics metrics(box()->font());
        const QRect cursor = box()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const int start
            = cursor.left() - metrics.horizontalAdvance(text.left(box()->cursorPosition()));
        const QRect rect(start + metrics.horizontalAdvance(text.left(offset)), cursor.top(),
                         metrics.horizontalAdvance(text.mid(offset, 1)), cursor.height());
        return QRect(box()->mapToGlobal(rect.topLeft()), rect.size());
    }
    // The global point is mapped into the box, and the box gives the cursor position nearest it.
    int offsetAtPoint(const QPoint &point) const override
    {
        return box()->cursorPositionAt(box()->mapFromGlobal(point));
    }
    // Only the start is used: moving the cursor there makes the line edit scroll it into view.
    void scrollToSubstring(int startIndex, int) override { box()->setCursorPosition(startIndex); }
    // The offset asked about is ignored, so every offset gets the same single run.
    QString attributes(int, int *startOffset, int *endOffset) const override
    {
        // No attributes, over the whole text: one run that holds every character.
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

    // The editable text interface, as Qt's own: the box's text changed whole.
    void deleteText(int startOffset, int endOffset) override
    {
        // Deleting and inserting both go through replaceText, so they get the same checks and the
        // same whole-text update.
        replaceText(startOffset, endOffset, QString());
    }
    void insertText(int offset, const QString &text) override { replaceText(offset, offset, text); }
    void replaceText(int startOffset, int endOffset, const QString &text) override
    {
        // Refuses read-only boxes and ranges that are reversed or outside 0 to characterCount; on
        // "4218", replaceText(1, 3, "x") gives "4x8".
        if (box()->isReadOnly() || startOffset < 0 || startOffset > endOffset
            || endOffset > characterCount())
            return;
        box()->setText(box()->text().replace(startOffset, endOffset - startOffset, text));
    }
};

// Qt asks each installed factory for an object's interface; a null return leaves the object to the
// other factories or to Qt's own.
QAccessibleInterface *entryFactory(const QString &, QObject *object)
{
    auto *box = qobject_cast<QLineEdit *>(object);
    // The new interface is returned to Qt, and Qt keeps it.
    return box && box->property(WholeTextMark).toBool() ? new EntryText(box) : nullptr;
}

} // namespace

void readWholeEntryText(QLineEdit &box)
{
    // The mark must be in place before the box's interface is first asked for, because Qt keeps
    // the first interface it makes.
    box.setProperty(WholeTextMark, true);
    // Installing the same factory again adds nothing.
    QAccessible::installFactory(entryFactory);
}

} // namespace repartix
