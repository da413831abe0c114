// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "results/notebook/notebookpdf.h"

#include <QDateTime>
#include <QString>
#include <optional>
#include <utility>

namespace repartix {

// The run's notebook "cuaderno.pdf": every division added is drawn once and kept, and write()
// writes the whole notebook anew from what is kept. The file is replaced whole (see replaceFile),
// and only a file this notebook wrote itself is ever replaced. A notebook that cannot be written is
// reported as one line on standard error; the program goes on. Used by one thread at a time: the
// writer's.
class Notebook
{
public:
    static constexpr const char *FileName = "cuaderno.pdf";

    // texts gives the words of the run's mistakes by kind. A notebook for a pupil (words.Pupil)
    // is their own file, named by fileNameFor.
    explicit Notebook(QString folder, NotebookWords words = NotebookWords(), NoteTexts texts = {});

    // "cuaderno.pdf" without a pupil; "cuaderno-<the name made safe>.pdf" for one (PupilFileName).
    static QString fileNameFor(const QString &pupil);

    const QString &path() const { return m_path; }

    // The division goes into the next notebook written; its block is drawn here, once.
    void add(const NotebookDivision &division);

    // The pupil's last weeks, charted on the first page from the next write on.
    void setWeeks(std::optional<NotebookWeeks> weeks) { m_pdf.setWeeks(std::move(weeks)); }

    // Writes every division added so far, the first page dated by made. True when written.
    bool write(const QDateTime &made);

    // How many divisions added, and how many the notebook on disk holds (the count of the latest
    // successful write).
    int addedCount() const { return m_pdf.count(); }
    int writtenCount() const { return m_written; }

private:
    QString m_path;
    NotebookPdf m_pdf;
    int m_written = 0;
    bool m_wroteFile = false; // this run's notebook is the file at m_path
};

} // namespace repartix
