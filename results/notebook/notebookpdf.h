// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/notetexts.h"

#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QString>
#include <cstdint>

class QIODevice;

namespace repartix {

// A cell-sized square of a board picture, its pixels doubled (see BoardTiles).
struct BoardTile
{
    QPoint at; // top-left, in board pixels
    QImage picture; // 2 x 2 of its pixels for each board pixel
};

// One finished division as the notebook shows it.
struct NotebookDivision
{
    QImage board; // the board's picture as saved, 720 x 360 pixels on the designed board
    QString problem; // "9876 : 7"
    QDateTime finished;
    std::int16_t errorCount = 0; // wrong digits placed
    QString result; // what the result window said, or why the board shows a division left
    // The board cut into squares, shown in place of the picture when there are any: a long run
    // keeps these, shared between boards, rather than every whole picture.
    QList<BoardTile> tiles;
    MistakeCounts mistakes {}; // wrong digits by kind
    // Its mistakes by kind and the help used, in words ("2 al restar, 1 cociente demasiado
    // grande; ayuda pedida 1 veces"); empty when there were none.
    QString notes {};
    bool left = false; // given up before its last digit; the board shows what was missing
};

// Board pictures cut into cell-sized squares, their pixels doubled, every distinct square held as
// one picture: a notebook embeds each distinct square once, so a long run's notebook stays small
// and quick to write although it is written anew after every division. Kept from one notebook to
// the next; not shared between threads.
class BoardTiles
{
public:
    QList<BoardTile> cut(const QImage &board);

private:
    QHash<QByteArray, QImage> m_distinct; // by the square's pixels
};

// The notebook's words, one line each of "idioma/cuaderno.txt" in this order; a missing file or
// line keeps the Spanish. A text is followed by a space and its number or time.
struct NotebookWords
{
    QString Title = QStringLiteral("Repartix: cuaderno de divisiones"); // the PDF's own title
    QString Heading = QStringLiteral("Cuaderno de divisiones");
    QString Finished = QStringLiteral("Divisiones terminadas:");
    QString WithoutMistakes = QStringLiteral("Sin ninguna cifra equivocada:");
    QString ChartCaption
        = QStringLiteral("Cifras equivocadas en cada división, en el orden en que se hicieron");
    QString FinishedAt = QStringLiteral("Terminada a las");
    QString DateLocale = QStringLiteral("es_ES"); // the language and country of the date
    // The language set's code, whose plural rules the counts follow (not a line of the file).
    QString Language = QStringLiteral("es");
};

// Divisions a page after the first.
inline constexpr int NotebookDivisionsPerPage = 3;

// The notebook as a PDF, A4 portrait, into the open device: a first page with the program's
// name, the date and a summary (divisions, divisions without a wrong digit, a bar chart of the
// wrong digits of each division in order, the run's wrong digits by kind in the words of texts),
// then the divisions in order, three a page, each board picture at 300 dots an inch. Safe on any
// thread; tiles, when given, are reused from earlier notebooks. False when the device could not
// take it.
bool writeNotebookPdf(const QList<NotebookDivision> &divisions, const QDateTime &made,
                      QIODevice &device, BoardTiles *tiles = nullptr,
                      const NotebookWords &words = NotebookWords(), const NoteTexts &texts = {});

} // namespace repartix
