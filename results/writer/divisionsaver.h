// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/storage/languagefiles.h"
#include "results/notebook/notebookpdf.h"
#include "results/pictures/saveddivisions.h"
#include "results/record/divisionrecord.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QThread>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace repartix {

// A division's page of the notebook: the problem, the result in the words of the result window
// (from the language set's file; its plural forms for the counts), and the mistakes by kind with
// the help used, in the words of texts.
NotebookDivision notebookPage(const FinishedWork &work, const LanguageSet &language,
                              const NoteTexts &texts);
// The same with the result window's texts already read (readResultTexts), as the writer keeps
// them for the run rather than reading the file again for every division.
NotebookDivision notebookPage(const FinishedWork &work, const LanguageSet &language,
                              const NoteTexts &texts, const QStringList &resultTexts);

// Saves finished divisions off the window's thread, so that the completing press paints, sounds
// and shows the result at once, whatever the disk does. One worker on a thread of the program's
// own priority, through the closing too, takes the divisions in the order they were finished, and
// for each: the board picture (written in full and flushed before it gets its number's name), then
// the record's line with that name, then the notebook. What became of the picture comes back to the
// window's thread as a queued signal.
class DivisionSaver : public QObject
{
    Q_OBJECT

public:
    using Deadline = std::chrono::steady_clock::time_point;
    // How long the end of the run waits for the disk before it gives up.
    static constexpr std::chrono::seconds ClosingLimit {30};

    struct Places
    {
        std::optional<SaveFolder> pictures; // none: pictures are not saved
        QString picturesPath; // for messages, and the notebook beside the pictures
        QString recordFolder; // where "registro.csv" is kept; empty when there is none
        LanguageSet language; // the result texts and the counts' forms for the notebook
        NotebookWords notebookWords;
        NoteTexts noteTexts; // the words of the mistakes by kind
    };

    // On the context's thread, once a division's picture is through: the picture (an empty name
    // when none was written) and the count of pictures saved.
    using Saved = std::function<void(const SavedPicture &picture)>;

    DivisionSaver(Places places, std::int16_t SavedCount, QObject *context, Saved saved);
    // finish() with ClosingLimit unless it has run; a worker still inside a system call then is
    // waited for, and writes nothing more.
    ~DivisionSaver() override;

    // Returns at once.
    void save(FinishedWork work);

    // Divisions handed over whose picture, line and notebook page are not all through yet.
    int unfinished() const;

    // At the end of the run: waits for every division handed over, its picture, line and page,
    // and for the lines waiting for the record's lock, until the deadline at the latest. True when
    // all of it is written or reported; the worker has then ended. Otherwise what is not written
    // is printed on standard error (each record line in full), and the worker, which may be held
    // in the disk still, writes nothing more.
    bool finish(Deadline deadline);

    // For tests: runs on the writer's thread before each division is saved; a test can hold the
    // writer there, as a slow disk does.
    void setBeforeSave(std::function<void()> hook);

signals:
    // To the worker, queued: divisions are waiting; the run ends.
    void divisionsWaiting();
    void runEnding();

private:
    struct Shared;

    std::shared_ptr<Shared> m_shared;
    QThread m_thread;
    QObject *m_worker = nullptr; // lives on m_thread; deleted once the thread has ended
    bool m_finishRan = false;
};

} // namespace repartix
