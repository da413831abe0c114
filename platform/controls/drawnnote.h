// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QList>
#include <QRect>
#include <QString>

class QPainter;

namespace repartix {

// A note written in the board's margin, like a teacher's: dark text on pale paper, and the cells
// it talks about marked as with a highlighter. Rectangles in pixels of the surface.
struct DrawnNote
{
    QRect area; // where the note may go; its paper is as tall as the text needs
    QString text;
    QList<QRect> tints; // cells marked under their digits

    bool isEmpty() const { return text.isEmpty() && tints.isEmpty(); }
};

inline constexpr QColor NotePaper {255, 246, 200};
inline constexpr QColor NoteInk {40, 36, 30};
// Multiplied over the cell: white turns this colour, dark strokes stay dark.
inline constexpr QColor NoteTint {255, 222, 120};
inline constexpr int NoteTextPixels = 17; // above the 15 pixels a child reads with ease

// The part of the surface the note covers: its paper and its tints.
QRect noteBounds(const DrawnNote &note);

// Paints the tints, then the paper with the text, clipped to what painter allows.
void paintNote(QPainter &painter, const DrawnNote &note);

} // namespace repartix
