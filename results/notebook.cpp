// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/notebook.h"

#include "platform/storage/replacefile.h"
#include "results/resulttexts.h"

#include <QFileInfo>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <chrono>
#include <condition_variable>
#include <mutex>
#ifdef __linux__
#include <pthread.h>
#include <sched.h>
#endif
#include <utility>

namespace repartix {

NotebookDivision finishedDivision(const QString &programFolder, const QImage &board,
                                  const QString &dividend, const QString &divisor,
                                  std::int16_t ErrorCount, const NoteCounts &notes,
                                  const NoteTexts &texts, const QDateTime &finished)
{
    std::string words = MistakeSummary(notes.Mistakes, texts);
    const auto count = [&](const char *key, int n) {
        return FillIn(NoteText(texts, key), {{"n", std::to_string(n)}});
    };
    if (notes.HelpAsked > 0 || notes.WorkedSteps > 0) {
        words += (words.empty() ? "" : "; ") + count("cuaderno.ayuda", notes.HelpAsked) + ", "
            + count("cuaderno.pasos", notes.WorkedSteps);
    }
    return {board,
            dividend + QStringLiteral(" : ") + divisor,
            finished,
            ErrorCount,
            resultMessage(readResultTexts(programFolder), ErrorCount),
            {},
            notes.Mistakes,
            QString::fromStdString(words)};
}

struct Notebook::Shared
{
    QString path;
    NotebookWords words;
    NoteTexts texts; // the words of the mistakes by kind
    std::mutex mutex;
    std::condition_variable changed;
    QList<NotebookDivision> divisions;
    int requested = 0; // divisions added
    int attempted = 0; // divisions in the latest write that ended
    int written = 0; // divisions in the latest write that succeeded
    bool wroteFile = false; // this run's notebook is the file at path; the writer's own
    bool stopping = false;
    std::function<void(int)> beforeWrite;

    void run();
    bool write(const QList<NotebookDivision> &divisions);
};

namespace {

#ifdef __linux__
void setPolicy(pthread_t thread, int policy)
{
    const sched_param priority {};
    pthread_setschedparam(thread, policy, &priority);
}
#endif

} // namespace

Notebook::Notebook(QString folder, NotebookWords words, NoteTexts texts)
    : m_path(folder + QLatin1Char('/') + QLatin1String(FileName))
    , m_shared(std::make_shared<Shared>())
{
    m_shared->path = m_path;
    m_shared->words = std::move(words);
    m_shared->texts = std::move(texts);
    m_writer = std::thread([shared = m_shared] { shared->run(); });
}

Notebook::~Notebook()
{
    if (m_writer.joinable())
        finish(std::chrono::steady_clock::now() + std::chrono::seconds(2));
}

bool Notebook::finish(Deadline deadline)
{
    if (!m_writer.joinable())
        return true;
#ifdef __linux__
    // The run is ending: what is left to write is what the child is waiting for now.
    setPolicy(m_writer.native_handle(), SCHED_OTHER);
#endif
    bool finished = false;
    int missing = 0;
    {
        std::unique_lock lock(m_shared->mutex);
        m_shared->stopping = true;
        m_shared->changed.notify_all();
        finished = m_shared->changed.wait_until(
            lock, deadline, [&] { return m_shared->attempted == m_shared->requested; });
        missing = m_shared->requested - m_shared->written;
    }
    if (finished) {
        m_writer.join();
        return true;
    }
    m_writer.detach();
    qWarning("repartix: the notebook %s was not finished before the program closed; it lacks "
             "the last %d division(s)",
             qPrintable(m_path), missing);
    return false;
}

void Notebook::add(NotebookDivision division)
{
    // Cut here rather than by the writer: a run's boards would otherwise wait whole, a
    // megabyte each, for as long as the writer is busy.
    if (division.tiles.isEmpty() && !division.board.isNull()) {
        division.tiles = m_tiles.cut(division.board);
        division.board = QImage();
    }
    {
        std::lock_guard lock(m_shared->mutex);
        m_shared->divisions.append(std::move(division));
        ++m_shared->requested;
    }
    m_shared->changed.notify_all();
}

bool Notebook::waitUntilWritten(int timeoutMs)
{
    std::unique_lock lock(m_shared->mutex);
    return m_shared->changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] {
        return m_shared->attempted == m_shared->requested;
    });
}

bool Notebook::busy() const
{
    std::lock_guard lock(m_shared->mutex);
    return m_shared->attempted != m_shared->requested;
}

int Notebook::writtenCount() const
{
    std::lock_guard lock(m_shared->mutex);
    return m_shared->written;
}

void Notebook::setBeforeWrite(std::function<void(int count)> hook)
{
    std::lock_guard lock(m_shared->mutex);
    m_shared->beforeWrite = std::move(hook);
}

void Notebook::Shared::run()
{
#ifdef __linux__
    // Only time no other thread wants: the notebook never slows a press or the result window.
    setPolicy(pthread_self(), SCHED_IDLE);
#endif
    int taken = 0; // divisions in the latest notebook begun
    std::unique_lock lock(mutex);
    for (;;) {
        changed.wait(lock, [&] { return stopping || requested > taken; });
        if (requested == taken)
            return; // stopping, and everything added is written
        // The whole list as it is now: whatever arrives during the write goes into the next.
        const QList<NotebookDivision> toWrite = divisions;
        taken = int(toWrite.size());
        const auto hook = beforeWrite;
        lock.unlock();
        if (hook)
            hook(taken);
        const bool ok = write(toWrite);
#ifdef __GLIBC__
        // A notebook is built whole in memory, several megabytes for a long run; the allocator
        // would otherwise keep that peak for the rest of the run.
        malloc_trim(0);
#endif
        lock.lock();
        attempted = taken;
        if (ok)
            written = taken;
        changed.notify_all();
    }
}

bool Notebook::Shared::write(const QList<NotebookDivision> &toWrite)
{
    QString error;
    const QFileInfo target(path);
    if (target.isSymLink() || (target.exists() && !(wroteFile && target.isFile()))) {
        error = QStringLiteral("a file this run did not write is in its place");
    } else if (replaceFile(
                   path,
                   // Only the tiles each division was handed with: nothing the adding thread
                   // keeps changing.
                   [&](QIODevice &device) {
                       return writeNotebookPdf(toWrite, QDateTime::currentDateTime(), device,
                                               nullptr, words, texts);
                   },
                   &error)) {
        wroteFile = true;
        return true;
    }
    qWarning("repartix: the notebook %s could not be written: %s", qPrintable(path),
             qPrintable(error));
    return false;
}

} // namespace repartix
