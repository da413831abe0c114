// SPDX-License-Identifier: GPL-3.0-or-later
// The note in the margin: a wrong digit explained by the job of its cell, help on request, the
// cells the note talks about tinted. Drawn on screen only, like the keyboard cursor, so neither a
// saved picture nor the notebook shows it.
#include "core/boardcursor.h"
#include "platform/controls/picturebox.h"
#include "platform/controls/plaintooltip.h"
#include "platform/controls/spokennote.h"
#include "platform/controls/twips.h"
#include "ui/form1.h"
#include "ui/uiresources.h"

#include <QKeySequence>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>

namespace repartix {

namespace {

// Right of the browse buttons in the top strip, as large as they are.
constexpr int HelpLeft = 10560;
constexpr int HelpSize = 735;

QString text(const NoteTexts &texts, std::string_view key)
{
    return QString::fromStdString(NoteText(texts, key));
}

} // namespace

void Form1::createHelpControl()
{
    m_helpButton = new QPushButton(this);
    m_helpButton->setObjectName(QStringLiteral("HelpButton"));
    setGeometryTwips(*m_helpButton, HelpLeft, 0, HelpSize, HelpSize);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(30);
    font.setBold(true);
    m_helpButton->setFont(font);
    // As the picture buttons, its "?" in the focus frame's blue.
    m_helpButton->setStyleSheet(topButtonStyle()
                                + QStringLiteral("QPushButton { color: #3070d0; }"));
    // Outside the Tab ring, which keeps its order (the board after the start button): from the
    // keyboard, help is F1 or "?", and a click on it leaves the focus where the child writes.
    m_helpButton->setFocusPolicy(Qt::NoFocus);
    connect(m_helpButton, &QPushButton::clicked, this, &Form1::helpRequested);
    m_spokenNote = new SpokenNote(this);
    m_spokenNote->setObjectName(QStringLiteral("SpokenNote"));
    m_spokenWords = new SpokenNote(this);
    m_spokenWords->setObjectName(QStringLiteral("SpokenWords"));
    for (const QKeySequence &keys : {QKeySequence(Qt::Key_F1), QKeySequence(Qt::Key_Question)}) {
        auto *shortcut = new QShortcut(keys, this);
        connect(shortcut, &QShortcut::activated, this, &Form1::helpRequested);
    }
    // The last note again, for a child who did not catch it: not help, so nothing is counted.
    auto *repeat = new QShortcut(QKeySequence(Qt::Key_F3), this);
    connect(repeat, &QShortcut::activated, this, &Form1::repeatLastNote);
    setHelpTexts();
}

void Form1::setHelpTexts()
{
    const NoteTexts &texts = m_division.notes().texts();
    m_helpButton->setText(text(texts, "ayuda.boton"));
    // The key that says the last note again is told beside help, where a child looks for keys.
    const QString repeat = text(texts, "ayuda.repetir");
    setPlainToolTip(*m_helpButton,
                    repeat.isEmpty() ? text(texts, "ayuda.consejo")
                                     : text(texts, "ayuda.consejo") + u'\n' + repeat);
    m_helpButton->setAccessibleName(text(texts, "ayuda.consejo"));
    m_helpButton->setAccessibleDescription(repeat);
}

void Form1::repeatLastNote()
{
    // Spoken as a note is, whether or not the note is still shown; before any, it says so.
    speak(m_lastNote.isEmpty() ? text(m_division.notes().texts(), "ayuda.sinnota") : m_lastNote);
}

void Form1::helpRequested()
{
    // A division that is over has nothing to help with: no note, no cursor, nothing counted.
    if (!m_division.running())
        return;
    const bool cursorSent = m_division.help();
    showKeptNote();
    if (cursorSent)
        m_keyboard.cursorSent();
    if (Picture1->isEnabled())
        Picture1->setFocus(Qt::OtherFocusReason);
}

void Form1::showKeptNote()
{
    const std::optional<Note> &note = m_division.notes().note();
    if (!note) {
        clearNote();
        return;
    }
    // A note made again with the same words (help asked for a fourth time about one cell) is
    // spoken again, as the first one was; a note only kept is not.
    if (m_division.notes().notesMade() != m_notesShown)
        m_spokenNote->withdraw();
    m_notesShown = m_division.notes().notesMade();
    showNote(QString::fromStdString(note->Text), note->Cells);
}

void Form1::showNote(const QString &text, const std::vector<BoardCell> &cells)
{
    const GridGeometry &grid = board().geometry();
    // Never over a digit the child wrote in the free cells (a digit where none goes): the note
    // moves to the free cells left, or gets narrower or shorter, and the digit stays in sight.
    CellTable<bool> written {};
    const CellMarks &marks = m_division.marks();
    for (int row = 0; row < TableSize; ++row)
        for (int column = 0; column < TableSize; ++column)
            written[row][column] = marks[row][column].Digit != NoDigit;
    const CellArea free = NoteArea(written);
    const QRect area = free.empty() ? QRect()
                                    : QRect(free.Left * grid.CellWidth, free.Top * grid.CellHeight,
                                            (free.Right - free.Left + 1) * grid.CellWidth,
                                            (free.Bottom - free.Top + 1) * grid.CellHeight);
    QList<QRect> tinted;
    for (const BoardCell cell : cells)
        tinted.append(QRect(cell.Column * grid.CellWidth, cell.Row * grid.CellHeight,
                            grid.CellWidth, grid.CellHeight));
    Picture1->showOverlayNote(area, text, tinted);
    m_noteText = spokenWords(text);
    m_lastNote = m_noteText;
    const QRect drawn = Picture1->overlayNote().area; // in pixels, as the note is painted
    m_spokenNote->announce(m_noteText, QRect(Picture1->mapTo(this, drawn.topLeft()), drawn.size()));
    updateBoardDescription();
}

void Form1::clearNote()
{
    Picture1->showOverlayNote({}, {}, {});
    m_noteText.clear();
    m_spokenNote->withdraw();
    updateBoardDescription();
}

void Form1::updateBoardDescription()
{
    // The problem ("9876 entre 7") and the note shown, read when the board is reached again; the
    // note itself is spoken once, by its notification. Qt announces every setting of a
    // description, so only a change is set.
    // A saved division shown is described by which one it is.
    QString description = m_browsed ? m_browsedWords : m_statementDescription;
    if (!m_browsed && !m_noteText.isEmpty())
        description += QStringLiteral(". ") + m_noteText;
    if (Picture1->accessibleDescription() != description)
        Picture1->setAccessibleDescription(description);
    // The name is what a screen reader says as the focus enters the board: the division shown.
    const QString about = m_browsed ? m_browsedWords : m_statementDescription;
    const QString name = about.isEmpty()
        ? m_accessibleTexts.BoardName
        : m_accessibleTexts.BoardName + QStringLiteral(", ") + about;
    if (Picture1->accessibleName() != name)
        Picture1->setAccessibleName(name);
}

QString Form1::spokenWords(const QString &shown) const
{
    const AccessibleTexts &words = m_accessibleTexts;
    return QString::fromStdString(
        SignsInWords(shown.toStdString(),
                     SignWords {words.Times.toStdString(), words.Minus.toStdString(),
                                words.Equals.toStdString(), words.Between.toStdString()}));
}

} // namespace repartix
