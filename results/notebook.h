// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/tutor.h"
#include "results/notebookpdf.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace repartix {

// A finished division for the notebook: the problem written out ("9876 : 7"), the result in
// the words of the result window, from the language file in the program folder, and the
// mistakes by kind with the help used, in the words of texts.
NotebookDivision finishedDivision(const QString &programFolder, const QImage &board,
                                  const QString &dividend, const QString &divisor,
                                  std::int16_t ErrorCount, const TutorCounts &notes,
                                  const ExplanationTexts &texts,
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

    // texts gives the words of the run's mistakes by kind.
    explicit Notebook(QString folder, NotebookWords words = NotebookWords(),
                      ExplanationTexts texts = {});
    // Finishes the notebook under way and any asked for, so the last one on disk is complete.
    ~Notebook();
    Notebook(const Notebook &) = delete;
    Notebook &operator=(const Notebook &) = delete;

    const QString &path() const { return m_path; }

    // Returns at once; the division is in the next notebook written. Called from one thread.
    void add(NotebookDivision division);

    // Waits until every division added so far has been through a write (written or failed), at
    // most timeoutMs milliseconds. True when it has.
    [[nodiscard]] bool waitUntilWritten(int timeoutMs);

    // How many divisions the notebook on disk holds: the count of the latest successful write.
    int writtenCount() const;

    // For tests: runs on the writer thread before each write, with the number of divisions that
    // write holds; a test can hold a write there.
    void setBeforeWrite(std::function<void(int count)> hook);

private:
    void run();
    bool write(const QList<NotebookDivision> &divisions);

    QString m_path;
    const NotebookWords m_words;
    const ExplanationTexts m_texts; // read by the writer thread, never changed
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    QList<NotebookDivision> m_divisions;
    int m_requested = 0; // divisions added
    int m_attempted = 0; // divisions in the latest write that ended
    int m_written = 0; // divisions in the latest write that succeeded
    bool m_wroteFile = false; // this run's notebook is the file at m_path
    bool m_stopping = false;
    std::function<void(int)> m_beforeWrite;
    BoardTiles m_tiles; // used by add() only
    std::thread m_writer; // last: starts once everything above exists
};

} // namespace repartix
