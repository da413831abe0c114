// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/classreport.h"
#include "core/notetexts.h"

#include <QDateTime>
#include <QImage>
#include <QList>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class QIODevice;

namespace repartix {

// One finished division as the notebook shows it.
struct NotebookDivision
{
    QImage board; // the board's picture as saved, 720 x 360 pixels on the designed board
    QString problem; // "9876 : 7"
    QDateTime finished;
    std::int16_t errorCount = 0; // wrong digits placed
    QString result; // what the result window said, or why the board shows a division left
    MistakeCounts mistakes {}; // wrong digits by kind
    // Its mistakes by kind and the help used, in words ("2 al restar, 1 cociente demasiado
    // grande; ayuda pedida 1 veces"); empty when there were none.
    QString notes {};
    bool left = false; // given up before its last digit; the board shows what was missing
    DivisionMethod method = DivisionMethod::Abbreviated; // how it was written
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
    // The chart of the pupil's last weeks: its caption, the head of the row of the weeks' first
    // days and of the row of their shares without a wrong digit, the form of a share ({n} the
    // whole percent), and the one line that replaces the chart when the record holds nothing
    // earlier.
    QString WeeksCaption = QStringLiteral(
        "Divisiones de cada semana; en negro, las que no tuvieron ninguna cifra equivocada");
    QString WeekOf = QStringLiteral("Semana del");
    QString WeekShare = QStringLiteral("Sin fallos");
    QString SharePattern = QStringLiteral("{n}\u00a0%");
    QString NoEarlierWeeks = QStringLiteral("Aún no hay divisiones anteriores en el registro.");
    // The language set's code, whose plural rules the counts follow (not a line of the file).
    QString Language = QStringLiteral("es");
    // The pupil the notebook is for, under the heading of the first page (not a line of the
    // file); empty for none.
    QString Pupil;
};

// The pupil's last weeks, for the first page's chart.
struct NotebookWeeks
{
    std::vector<WeekFigures> weeks; // oldest first, this run's divisions among them
    // Whether the record held divisions of theirs in those weeks before this run: without any the
    // chart would only repeat the page's own counts, and one line says so instead.
    bool earlier = false;
};

// Divisions a page after the first.
inline constexpr int NotebookDivisionsPerPage = 3;

// The notebook as a PDF, A4 portrait: a first page with the program's name, the date, the
// method and a summary (divisions, divisions without a wrong digit, a bar chart of the wrong
// digits of each division in order, the run's wrong digits by kind in the words of texts), then
// the divisions in order, three a page, each board picture at 300 dots an inch, and on every page
// "Repartix · n / N" at the foot. A division's block is drawn once, as it is added, and kept as
// PDF objects; writing the notebook draws only the first page again and puts the kept blocks on
// their pages, so a long run's last division costs about what its first did. Used by one thread
// at a time.
class NotebookPdf
{
public:
    explicit NotebookPdf(NotebookWords words = NotebookWords(), NoteTexts texts = {});
    ~NotebookPdf();
    NotebookPdf(const NotebookPdf &) = delete;
    NotebookPdf &operator=(const NotebookPdf &) = delete;

    // Draws the division's block in its place on its page. False when it could not be drawn; the
    // notebook then cannot be written.
    bool add(const NotebookDivision &division);
    int count() const;

    // The weeks the next first pages chart; none (the start) leaves the chart out, and its line.
    void setWeeks(std::optional<NotebookWeeks> weeks);

    // The whole notebook into the open device, its first page dated by made. False when the
    // device did not take it or a division could not be drawn.
    bool write(const QDateTime &made, QIODevice &device);

    // How many PDF pages have been drawn since the start, each division's block and each first
    // page counting one: what keeps the cost of a division flat.
    int drawings() const;

private:
    struct Kept;
    std::unique_ptr<Kept> m_kept;
};

// The notebook of these divisions into the open device, at once. Safe on any thread.
bool writeNotebookPdf(const QList<NotebookDivision> &divisions, const QDateTime &made,
                      QIODevice &device, const NotebookWords &words = NotebookWords(),
                      const NoteTexts &texts = {});

} // namespace repartix
