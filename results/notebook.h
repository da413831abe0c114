// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/notekeeper.h"
#include "results/notebookpdf.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>

namespace repartix {

// A finished division for the notebook: the problem written out ("9876 : 7"), the result in
// the words of the result window, from the language file in the program folder, and the
// mistakes by kind with the help used, in the words of texts.
NotebookDivision finishedDivision(const QString &programFolder, const QImage &board,
                                  const QString &dividend, const QString &divisor,
                                  std::int16_t ErrorCount, const NoteCounts &notes,
                                  const NoteTexts &texts,
                                  const QDateTime &finished = QDateTime::currentDateTime());

// The run's notebook "cuaderno.pdf": every division added is kept, and after each addition one
// writer thread writes the whole notebook anew, so neither a press nor the completion sequence
// waits for it. Additions that arrive while a notebook is being written are gathered into the
// next one, which always holds every division added so far. The file is replaced whole (see
// replaceFile), and only a file this notebook wrote itself is ever replaced. A notebook that
// cannot be written is reported as one line on standard error; the program goes on.
class Notebook
{
public:
    static constexpr const char *FileName = "cuaderno.pdf";
    using Deadline = std::chrono::steady_clock::time_point;

    // texts gives the words of the run's mistakes by kind.
    explicit Notebook(QString folder, NotebookWords words = NotebookWords(), NoteTexts texts = {});
    // finish() with two seconds, unless it has run.
    ~Notebook();
    Notebook(const Notebook &) = delete;
    Notebook &operator=(const Notebook &) = delete;

    const QString &path() const { return m_path; }

    // Returns at once; the division is in the next notebook written. Called from one thread at a
    // time. The board is cut into tiles here, so that the writer reads only what it is handed.
    void add(NotebookDivision division);

    // Waits until every division added so far has been through a write (written or failed), at
    // most timeoutMs milliseconds. True when it has.
    [[nodiscard]] bool waitUntilWritten(int timeoutMs);
    // Whether a division added has not been written yet (or failed to be).
    bool busy() const;

    // At the end of the run: the writer gets ordinary priority and finishes what was added, until
    // the deadline at the latest. True when it did; otherwise one line on standard error says
    // which divisions the notebook on disk lacks, and the writer is left to end with the process
    // (a notebook it is writing is never under the file's name until it is complete).
    bool finish(Deadline deadline);

    // How many divisions the notebook on disk holds: the count of the latest successful write.
    int writtenCount() const;

    // For tests: runs on the writer thread before each write, with the number of divisions that
    // write holds; a test can hold a write there.
    void setBeforeWrite(std::function<void(int count)> hook);

private:
    // What the writer thread uses: shared with it, so that a writer left behind at the end of the
    // run never reads freed memory.
    struct Shared;

    QString m_path;
    std::shared_ptr<Shared> m_shared;
    BoardTiles m_tiles; // used by add() only
    std::thread m_writer;
};

} // namespace repartix
