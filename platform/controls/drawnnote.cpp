// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls/drawnnote.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

namespace repartix {

namespace {

constexpr int Padding = 8; // pixels between the paper's edge and the text
constexpr int TextFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

QFont noteFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(NoteTextPixels);
    return font;
}

// The paper: the area's width, as tall as the wrapped text, never taller than the area.
QRect paperRect(const DrawnNote &note)
{
    // With no text or no area the paper is empty: noteBounds then covers only the tints, and
    // paintNote draws no paper.
    if (note.text.isEmpty() || note.area.isEmpty())
        return {};
    const QRect textArea = note.area.adjusted(Padding, Padding, -Padding, -Padding);
    // Measuring and drawing use the same font and flags, so the paper fits the text as it is
    // drawn.
    const QRect used = QFontMetrics(noteFont()).boundingRect(textArea, TextFlags, note.text);
    QRect paper = note.area;
    // For example, with an area 200 pixels tall and text 40 pixels tall, the paper is 40 + 2 * 8 =
    // 56 pixels tall.
    paper.setHeight(std::min(note.area.height(), used.height() + 2 * Padding));
    return paper;
}

} // namespace

QRect noteBounds(const DrawnNote &note)
{
    QRect bounds = paperRect(note);
    for (const QRect &tint : note.tints)
        bounds |= tint;
    return bounds;
}

void paintNote(QPainter &painter, const DrawnNote &note)
{
    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_Multiply);
    // The tints are drawn before the paper, so the paper covers any tint that lies under it.
    for (const QRect &tint : note.tints)
        painter.fillRect(tint, NoteTint);
    // Normal blending is restored, so the paper covers what lies beneath it.
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);

    const QRect paper = paperRect(note);
    if (!paper.isEmpty()) {
        painter.fillRect(paper, NotePaper);
        painter.setPen(NoteTint.darker(150));
        // The rectangle is shrunk by one pixel on the right and bottom so that the 1-pixel outline
        // lies within the paper.
        painter.drawRect(paper.adjusted(0, 0, -1, -1));
        painter.setPen(NoteInk);
        painter.setFont(noteFont());
        painter.drawText(paper.adjusted(Padding, Padding, -Padding, -Padding), TextFlags,
                         note.text);
    }
    painter.restore();
}

} // namespace repartix
