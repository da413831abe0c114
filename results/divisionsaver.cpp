// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/divisionsaver.h"

#include "platform/support/diagnostics.h"
#include "results/divisionrecord.h"
#include "results/notebook.h"

#include <QObject>
#include <QStringList>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <utility>

namespace repartix {

// State that the saver and its writer thread share; the thread holds its own shared pointer, so
// the state outlives the saver when finish detaches it. mutex guards waiting, current, stopping,
// abandoned, beforeSave and arrived.
struct DivisionSaver::Shared
{
    Places places;
    std::int16_t SavedCount = 0; // the writer's own count, handed back with each picture
    RecordWriter record;
    std::shared_ptr<Notebook> notebook;

    std::mutex mutex;
    std::condition_variable changed;
    std::deque<FinishedWork> waiting;
    QString current; // the problem being saved, "9876 : 7"; empty when none is
    bool stopping = false;
    bool abandoned = false; // the run ended without it: name nothing more
    QStringList unsaved; // the problems of divisions left unsaved, "9876 : 7"
    std::function<void()> beforeSave;
    std::function<void(const SavedPicture &)> arrived; // posts to the window's thread

    // places is declared first, so record and notebook are built from the moved-in copy.
    Shared(Places from, std::int16_t count)
        : places(std::move(from))
        , SavedCount(count)
        , record(places.recordFolder)
        , notebook(std::make_shared<Notebook>(places.picturesPath, places.notebookWords,
                                              places.explanationTexts))
    { }

    bool isAbandoned()
    {
        std::lock_guard lock(mutex);
        return abandoned;
    }

    void run();
    void saveOne(FinishedWork &work);
};

void DivisionSaver::Shared::run()
{
    std::unique_lock lock(mutex);
    for (;;) {
        changed.wait(lock, [&] { return stopping || !waiting.empty(); });
        // Returns once stopping finds the queue empty, or as soon as finish has abandoned the run,
        // even with divisions still waiting.
        if (waiting.empty() || abandoned)
            return;
        FinishedWork work = std::move(waiting.front());
        waiting.pop_front();
        // Set under the lock before it is released, so finish sees a division under way even while
        // saveOne runs without the lock.
        current = work.dividend + QStringLiteral(" : ") + work.divisor;
        // The hook is copied under the lock and called without it, so a test holding the writer
        // there does not block save or finish.
        const auto hook = beforeSave;
        lock.unlock();
        if (hook)
            hook();
        saveOne(work);
        lock.lock();
        current.clear();
        // Wakes finish, whose wait checks that the queue is empty and nothing is current.
        changed.notify_all();
    }
}

void DivisionSaver::Shared::saveOne(FinishedWork &work)
{
    if (isAbandoned())
        return;
    // A division left is no finished one: no picture among theirs, only its line and the
    // notebook's page, which shows the board with the digits that were missing.
    const bool left = work.record.left;
    SavedPicture picture;
    // A left division keeps the count and an empty name: no picture is written for it.
    picture.SavedCount = SavedCount;
    if (!left)
        picture = saveBoardPicture(places.pictures ? &*places.pictures : nullptr,
                                   places.picturesPath, work.board, SavedCount);
    SavedCount = picture.SavedCount;
    // Checked again after the picture, which may take long: once finish has given up, no line is
    // appended and no page is added.
    if (isAbandoned())
        return;
    work.record.pictureName = picture.name.toStdString();
    record.append(work.record);
    NotebookDivision page
        = finishedDivision(places.programFolder, work.board, work.dividend, work.divisor,
                           work.ErrorCount, work.notes, places.explanationTexts, work.finished);
    if (left) {
        page.left = true;
        page.result = QString::fromStdString(NoteText(places.explanationTexts, "aviso.dejada"));
    }
    notebook->add(std::move(page));
    // Copied under the lock because finish may clear arrived at any moment; it is called outside
    // the lock.
    std::function<void(const SavedPicture &)> post;
    {
        std::lock_guard lock(mutex);
        post = arrived;
    }
    if (post)
        post(picture);
}

DivisionSaver::DivisionSaver(Places places, std::int16_t SavedCount, QObject *context, Saved saved)
    : m_shared(std::make_shared<Shared>(std::move(places), SavedCount))
    , m_context(context)
    , m_saved(std::move(saved))
{
    // Queued to the context, which drops it should the context be gone by then.
    m_shared->arrived = [this, context = m_context](const SavedPicture &picture) {
        if (context)
            QMetaObject::invokeMethod(
                context.data(), [this, picture] { arrived(picture); }, Qt::QueuedConnection);
    };
    // The thread keeps its own copy of m_shared alive.
    m_writer = std::thread([shared = m_shared] { shared->run(); });
}

DivisionSaver::~DivisionSaver()
{
    if (m_writer.joinable())
        finish(std::chrono::steady_clock::now() + std::chrono::seconds(2));
}

bool DivisionSaver::notebookBusy() const
{
    return m_shared->notebook->busy();
}

void DivisionSaver::save(FinishedWork work)
{
    ++m_unfinished;
    {
        std::lock_guard lock(m_shared->mutex);
        m_shared->waiting.push_back(std::move(work));
    }
    m_shared->changed.notify_all();
}

void DivisionSaver::arrived(const SavedPicture &picture)
{
    // Counts down only for pictures that came back; those dropped with a gone context stay
    // counted.
    --m_unfinished;
    if (m_saved)
        m_saved(picture);
}

void DivisionSaver::setBeforeSave(std::function<void()> hook)
{
    std::lock_guard lock(m_shared->mutex);
    m_shared->beforeSave = std::move(hook);
}

bool DivisionSaver::finish(Deadline deadline)
{
    // After a join or a detach, a later call (the destructor's) returns true at once.
    if (!m_writer.joinable())
        return true;
    QStringList unsaved;
    {
        std::unique_lock lock(m_shared->mutex);
        m_shared->stopping = true;
        m_shared->changed.notify_all();
        // Waits until the queue is empty and nothing is current, or the deadline passes; done is
        // false only when the deadline passes with work left.
        const bool done = m_shared->changed.wait_until(lock, deadline, [&] {
            return m_shared->waiting.empty() && m_shared->current.isEmpty();
        });
        // Arrivals from now on would reach a window that is going.
        m_shared->arrived = {};
        if (!done) {
            m_shared->abandoned = true;
            // The division under way, then those waiting, in the order they were finished.
            if (!m_shared->current.isEmpty())
                unsaved.append(m_shared->current);
            for (const FinishedWork &work : m_shared->waiting)
                unsaved.append(work.dividend + QStringLiteral(" : ") + work.divisor);
        }
    }
    // The notebook gets the same deadline, after the saver's wait has used part of it.
    const bool notebookDone = m_shared->notebook->finish(deadline);
    if (unsaved.isEmpty()) {
        // unsaved is empty exactly when the wait succeeded, so the writer is about to return and
        // joining cannot hang.
        m_writer.join();
        return notebookDone;
    }
    // Detached, the thread keeps its shared state and stops at its next check of abandoned.
    m_writer.detach();
    reportProblem(QStringLiteral("the program closed before the disk took these divisions; they "
                                 "are not saved in \"%1\" nor recorded: %2")
                      .arg(m_shared->places.picturesPath, unsaved.join(QStringLiteral(", "))));
    return false;
}

} // namespace repartix
