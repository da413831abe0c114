// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/writer/divisionsaver.h"

#include "platform/storage/languagefiles.h"
#include "platform/support/countforms.h"
#include "platform/support/diagnostics.h"
#include "results/notebook/notebook.h"
#include "results/record/pupilhistory.h"
#include "results/window/resulttexts.h"

#include <QPointer>
#include <QStringList>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <utility>

namespace repartix {

NotebookDivision notebookPage(const FinishedWork &work, const LanguageSet &language,
                              const NoteTexts &texts)
{
    return notebookPage(work, language, texts, readResultTexts(language));
}

NotebookDivision notebookPage(const FinishedWork &work, const LanguageSet &language,
                              const NoteTexts &texts, const QStringList &resultTexts)
{
    const auto forms = countFormsFor(language.code());
    std::string words = MistakeSummary(work.notes.Mistakes, texts, forms);
    // Each count in its language's form; a count of none is not worth a word.
    std::string help;
    for (const auto &[key, n] : {std::pair {"cuaderno.ayuda", work.notes.HelpAsked},
                                 std::pair {"cuaderno.pasos", work.notes.WorkedSteps}}) {
        if (n > 0)
            help += (help.empty() ? "" : ", ")
                + FillIn(NoteText(texts, key), {{"n", std::to_string(n)}}, forms);
    }
    if (!help.empty())
        words += (words.empty() ? "" : "; ") + help;
    NotebookDivision page {.board = work.board,
                           .problem = work.problem(),
                           .finished = work.finished,
                           .errorCount = work.ErrorCount,
                           .result = resultMessage(resultTexts, work.ErrorCount),
                           .mistakes = work.notes.Mistakes,
                           .notes = QString::fromStdString(words),
                           .method = work.method};
    // A division left shows the board with the digits that were missing, and says so.
    if (work.left) {
        page.left = true;
        page.result = QString::fromStdString(NoteText(texts, "aviso.dejada"));
    }
    return page;
}

namespace {

QString lineText(const FinishedWork &work, const QString &pictureName)
{
    return QString::fromStdString(RecordLine(recordLine(work, pictureName))).trimmed();
}

} // namespace

// What the window's thread and the worker share. The worker alone touches the files, the record
// and the notebook; the rest is under the mutex.
struct DivisionSaver::Shared
{
    // How far the division being saved has gone, for what the end of the run reports.
    enum class Step { Picture, Record, Notebook };

    Places places;
    std::int16_t SavedCount = 0; // the worker's own count, handed back with each picture
    RecordWriter record;
    Notebook notebook;
    std::optional<QStringList> resultTexts; // the worker's, read from the set at its first page
    // The pupil's last weeks for the notebook's chart: the record read once, at the first
    // division, then this run's divisions added as they come.
    std::optional<PupilWeeks> weeks;
    bool weeksEarlier = false; // the record held some of theirs in those weeks
    std::function<void(const SavedPicture &)> pictureBack; // queued to the window's thread

    std::mutex mutex;
    std::condition_variable changed;
    std::deque<FinishedWork> waiting; // in the order they were finished
    std::optional<FinishedWork> current; // being saved, its board dropped
    Step step = Step::Picture;
    QString currentPicture; // the name its picture was given
    QByteArray recordWaiting; // lines waiting for the record's lock, a copy of the record's
    // The problems of the divisions added to the notebook since its file was last written, in
    // order: what the notebook on disk lacks.
    QStringList notebookLacks;
    int unfinished = 0;
    bool ended = false; // the run's end went through: everything is written or reported
    bool abandoned = false; // the run ended without the worker: it writes nothing more
    std::function<void()> beforeSave;

    Shared(Places from, std::int16_t count)
        : places(std::move(from))
        , SavedCount(count)
        , record(places.recordFolder)
        , notebook(places.picturesPath, places.notebookWords, places.noteTexts)
    { }

    // On the worker's thread.
    void takeWaiting();
    void endRun();

    // Under the mutex: whether the next step may go; it marks the step as under way.
    bool mayGo(Step next)
    {
        std::lock_guard lock(mutex);
        step = next;
        return !abandoned;
    }
    // On the window's thread at the limit: what is not written, in full.
    void reportUnwritten();
};

void DivisionSaver::Shared::takeWaiting()
{
    for (;;) {
        FinishedWork work;
        std::function<void()> hook;
        {
            std::lock_guard lock(mutex);
            if (abandoned || waiting.empty())
                return;
            work = std::move(waiting.front());
            waiting.pop_front();
            current = work;
            current->board = QImage();
            step = Step::Picture;
            currentPicture.clear();
            hook = beforeSave;
        }
        if (hook)
            hook();
        if (!mayGo(Step::Picture))
            return;
        // A division left is no finished one: no picture among theirs, only its line and the
        // notebook's page.
        SavedPicture picture;
        picture.SavedCount = SavedCount;
        if (!work.left)
            picture = saveBoardPicture(places.pictures ? &*places.pictures : nullptr,
                                       places.picturesPath, work.board, SavedCount);
        SavedCount = picture.SavedCount;
        std::function<void(const SavedPicture &)> back;
        {
            std::lock_guard lock(mutex);
            currentPicture = picture.name;
            back = pictureBack;
        }
        if (back)
            back(picture);

        if (!mayGo(Step::Record))
            return;
        // Before this run's first line goes in, so that the file holds none of this run's and
        // each division of it is counted once, from here, whether or not its line reaches the
        // file. Off the window's thread; the picture is already through.
        if (!weeks) {
            const QDate today = work.finished.date();
            weeks = ReadPupilWeeks(places.recordFolder, places.notebookWords.Pupil.toStdString(),
                                   {today.year(), today.month(), today.day()}, [this] {
                                       std::lock_guard lock(mutex);
                                       return !abandoned;
                                   });
            weeksEarlier = weeks->counted() > 0;
            if (!mayGo(Step::Record))
                return;
        }
        const FinishedDivision line = recordLine(work, picture.name);
        record.append(line);
        weeks->add(EntryOf(line));
        {
            std::lock_guard lock(mutex);
            recordWaiting = record.waitingLines();
        }

        if (!mayGo(Step::Notebook))
            return;
        if (!resultTexts)
            resultTexts = readResultTexts(places.language);
        notebook.add(notebookPage(work, places.language, places.noteTexts, *resultTexts));
        bool more = false;
        {
            std::lock_guard lock(mutex);
            notebookLacks.append(work.problem());
            more = !waiting.empty();
        }
        // Divisions that came during this one go into one notebook, written after the last.
        if (!more)
            notebook.setWeeks(NotebookWeeks {weeks->weeks(), weeksEarlier});
        const bool written = !more && notebook.write(work.finished);

        std::lock_guard lock(mutex);
        if (written)
            notebookLacks.clear();
        current.reset();
        --unfinished;
        changed.notify_all();
    }
}

void DivisionSaver::Shared::endRun()
{
    takeWaiting();
    if (!mayGo(Step::Record))
        return;
    // A line kept waiting by another program's lock gets one more try, and is printed if it
    // still cannot go in.
    record.flushWaiting();
    std::lock_guard lock(mutex);
    recordWaiting.clear();
    ended = true;
    changed.notify_all();
}

void DivisionSaver::Shared::reportUnwritten()
{
    const QString folder = places.picturesPath;
    QStringList said;
    // Those already through their picture and line first, as they were finished; the division
    // being added is among them once it has reached the notebook.
    for (const QString &problem : notebookLacks)
        said.append(QStringLiteral("the division %1 is saved and recorded, but the notebook "
                                   "\"%2\" may lack it")
                        .arg(problem, notebook.path()));
    if (current) {
        const QString problem = current->problem();
        switch (step) {
        case Step::Picture:
            said.append(current->left
                            ? QStringLiteral("the division %1, left, is not recorded nor in the "
                                             "notebook; its line: %2")
                                  .arg(problem, lineText(*current, {}))
                            : QStringLiteral("the division %1 is not saved in \"%2\" nor "
                                             "recorded nor in the notebook; its line: %3")
                                  .arg(problem, folder, lineText(*current, {})));
            break;
        case Step::Record:
            said.append(
                QStringLiteral("the division %1 is %2, but it may not be recorded, and the "
                               "notebook lacks it; its line: %3")
                    .arg(problem,
                         currentPicture.isEmpty()
                             ? QStringLiteral("not saved")
                             : QStringLiteral("saved as \"%1/%2\"").arg(folder, currentPicture),
                         lineText(*current, currentPicture)));
            break;
        case Step::Notebook:
            break;
        }
    }
    for (const FinishedWork &work : waiting)
        said.append(QStringLiteral("the division %1 is not saved in \"%2\" nor recorded nor in "
                                   "the notebook; its line: %3")
                        .arg(work.problem(), folder, lineText(work, {})));
    if (!recordWaiting.isEmpty())
        said.append(QStringLiteral("these divisions, waiting for another program's lock, are not "
                                   "recorded in \"%1\":\n%2")
                        .arg(record.filePath(), QString::fromUtf8(recordWaiting).trimmed()));
    if (!said.isEmpty())
        reportProblem(QStringLiteral("the program closed before the disk took everything:\n")
                      + said.join(QLatin1Char('\n')));
}

DivisionSaver::DivisionSaver(Places places, std::int16_t SavedCount, QObject *context, Saved saved)
    : m_shared(std::make_shared<Shared>(std::move(places), SavedCount)), m_worker(new QObject)
{
    // Queued to the context, which drops it should the context be gone by then.
    m_shared->pictureBack = [context = QPointer<QObject>(context),
                             saved = std::move(saved)](const SavedPicture &picture) {
        if (context && saved)
            QMetaObject::invokeMethod(
                context.data(), [saved, picture] { saved(picture); }, Qt::QueuedConnection);
    };
    m_worker->moveToThread(&m_thread);
    const std::shared_ptr<Shared> shared = m_shared;
    connect(this, &DivisionSaver::divisionsWaiting, m_worker, [shared] { shared->takeWaiting(); });
    connect(this, &DivisionSaver::runEnding, m_worker, [shared] { shared->endRun(); });
    m_thread.setObjectName(QStringLiteral("repartix writer"));
    // The window's own priority, not idle: an idle thread gets next to no time while anything
    // else runs, and no ordinary account can raise it again for the closing, whose limit would
    // then pass on a busy machine. Its share stays small: a division costs it a picture, a line
    // and one notebook page, whatever the run's length, and the window waits for none of it.
    m_thread.start();
}

DivisionSaver::~DivisionSaver()
{
    if (!m_finishRan)
        finish(std::chrono::steady_clock::now() + ClosingLimit);
    // Past the limit the worker writes nothing more, but a system call it is in is waited for:
    // no thread of the program outlives it.
    m_thread.quit();
    m_thread.wait();
    delete m_worker;
}

int DivisionSaver::unfinished() const
{
    std::lock_guard lock(m_shared->mutex);
    return m_shared->unfinished;
}

void DivisionSaver::save(FinishedWork work)
{
    {
        std::lock_guard lock(m_shared->mutex);
        m_shared->waiting.push_back(std::move(work));
        ++m_shared->unfinished;
    }
    emit divisionsWaiting();
}

void DivisionSaver::setBeforeSave(std::function<void()> hook)
{
    std::lock_guard lock(m_shared->mutex);
    m_shared->beforeSave = std::move(hook);
}

bool DivisionSaver::finish(Deadline deadline)
{
    if (m_finishRan)
        return true;
    m_finishRan = true;
    // The window is gone: no picture is handed back any more.
    {
        std::lock_guard lock(m_shared->mutex);
        m_shared->pictureBack = {};
    }
    emit runEnding();
    std::unique_lock lock(m_shared->mutex);
    if (m_shared->changed.wait_until(lock, deadline, [this] { return m_shared->ended; })) {
        lock.unlock();
        m_thread.quit();
        m_thread.wait();
        return true;
    }
    m_shared->abandoned = true;
    m_shared->reportUnwritten();
    return false;
}

} // namespace repartix
