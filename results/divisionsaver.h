// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/notekeeper.h"
#include "core/recordline.h"
#include "results/notebookpdf.h"
#include "results/saveddivisions.h"

#include <QDateTime>
#include <QImage>
#include <QPointer>
#include <QString>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

class QObject;

namespace repartix {

// A finished division as the window hands it over at its last digit: copies, which the window's
// thread never touches again.
struct FinishedWork
{
    QImage board; // the board's persistent image at the last digit
    FinishedDivision record; // the record's line, without the picture's name; left when given up
    QString dividend;
    QString divisor;
    std::int16_t ErrorCount = 0;
    QDateTime finished;
    NoteCounts notes; // the mistakes by kind and the help, for the notebook
};

// Saves finished divisions off the window's thread, so that the completing press paints, sounds
// and shows the result at once, whatever the disk does. One writer thread takes the divisions one
// after another, and for each: the board picture (written in full and flushed before it gets its
// number's name), then the record's line with that name, then the notebook, which writes itself
// on its own thread. What became of the picture comes back to the window's thread, through the
// context's event queue.
class DivisionSaver
{
public:
    using Deadline = std::chrono::steady_clock::time_point;
    // On the context's thread, once a division is through: its picture (an empty name when
    // none was written) and the count of pictures saved.
    using Saved = std::function<void(const SavedPicture &picture)>;

    struct Places
    {
        std::optional<SaveFolder> pictures; // none: pictures are not saved
        QString picturesPath; // for messages, and the notebook beside the pictures
        QString recordFolder; // where "registro.csv" is kept; empty when there is none
        QString programFolder; // the result texts for the notebook
        NotebookWords notebookWords;
        NoteTexts explanationTexts; // the words of the mistakes by kind
    };

    DivisionSaver(Places places, std::int16_t SavedCount, QObject *context, Saved saved);
    // finish() with two seconds, unless it has run.
    ~DivisionSaver();
    DivisionSaver(const DivisionSaver &) = delete;
    DivisionSaver &operator=(const DivisionSaver &) = delete;

    // Returns at once.
    void save(FinishedWork work);

    // Divisions handed over whose picture has not come back yet.
    int unfinished() const { return m_unfinished; }
    // Whether the notebook is still being written; for tests and the benchmark.
    bool notebookBusy() const;

    // At the end of the run: waits for the divisions handed over and the notebook, until the
    // deadline at the latest. What is not done by then is named on standard error and left
    // unnamed: no picture gets its name and no line is appended after it.
    bool finish(Deadline deadline);

    // For tests: runs on the writer thread before each division is saved; a test can hold the
    // writer there.
    void setBeforeSave(std::function<void()> hook);

private:
    struct Shared;

    void arrived(const SavedPicture &picture);

    std::shared_ptr<Shared> m_shared;
    QPointer<QObject> m_context;
    Saved m_saved;
    int m_unfinished = 0;
    std::thread m_writer;
};

} // namespace repartix
