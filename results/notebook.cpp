// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/notebook.h"

#include "platform/storage/replacefile.h"
#include "results/resulttexts.h"

#include <QFileInfo>
#include <chrono>
#ifdef __linux__
#include <pthread.h>
#include <sched.h>
#endif
#include <utility>

namespace repartix {

NotebookDivision finishedDivision(const QString &programFolder, const QImage &board,
                                  const QString &dividend, const QString &divisor,
                                  std::int16_t ErrorCount, const QDateTime &finished)
{
    return {board,
            dividend + QStringLiteral(" : ") + divisor,
            finished,
            ErrorCount,
            resultMessage(readResultTexts(programFolder), ErrorCount),
            {}};
}

Notebook::Notebook(QString folder)
    : m_path(folder + QLatin1Char('/') + QLatin1String(FileName)), m_writer([this] { run(); })
{ }

Notebook::~Notebook()
{
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_all();
    m_writer.join();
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
        std::lock_guard lock(m_mutex);
        m_divisions.append(std::move(division));
        ++m_requested;
    }
    m_changed.notify_all();
}

bool Notebook::waitUntilWritten(int timeoutMs)
{
    std::unique_lock lock(m_mutex);
    return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                              [this] { return m_attempted == m_requested; });
}

int Notebook::writtenCount() const
{
    std::lock_guard lock(m_mutex);
    return m_written;
}

void Notebook::setBeforeWrite(std::function<void(int count)> hook)
{
    std::lock_guard lock(m_mutex);
    m_beforeWrite = std::move(hook);
}

void Notebook::run()
{
#ifdef __linux__
    // Only time no other thread wants: the notebook never slows a press or the result window.
    const sched_param idle {};
    pthread_setschedparam(pthread_self(), SCHED_IDLE, &idle);
#endif
    int taken = 0; // divisions in the latest notebook begun
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [&] { return m_stopping || m_requested > taken; });
        if (m_requested == taken)
            return; // stopping, and everything added is written
        // The whole list as it is now: whatever arrives during the write goes into the next.
        const QList<NotebookDivision> divisions = m_divisions;
        taken = int(divisions.size());
        const auto hook = m_beforeWrite;
        lock.unlock();
        if (hook)
            hook(taken);
        const bool written = write(divisions);
        lock.lock();
        m_attempted = taken;
        if (written)
            m_written = taken;
        m_changed.notify_all();
    }
}

bool Notebook::write(const QList<NotebookDivision> &divisions)
{
    QString error;
    const QFileInfo target(m_path);
    if (target.isSymLink() || (target.exists() && !(m_wroteFile && target.isFile()))) {
        error = QStringLiteral("a file this run did not write is in its place");
    } else if (replaceFile(
                   m_path,
                   [&](QIODevice &device) {
                       return writeNotebookPdf(divisions, QDateTime::currentDateTime(), device,
                                               &m_tiles);
                   },
                   &error)) {
        m_wroteFile = true;
        return true;
    }
    qWarning("repartix: the notebook %s could not be written: %s", qPrintable(m_path),
             qPrintable(error));
    return false;
}

} // namespace repartix
