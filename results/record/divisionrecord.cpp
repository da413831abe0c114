// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/record/divisionrecord.h"

#include "core/recordline.h"
#include "platform/storage/appendfile.h"
#include "platform/storage/userdatafolder.h"
#include "platform/support/diagnostics.h"

#include <chrono>
#include <utility>

namespace repartix {

namespace {

LocalDateTime localDateTime(const QDateTime &moment)
{
    // offsetFromUtc() is in seconds, so a moment at UTC+2 carries 7200.
    const QDate date = moment.date();
    const QTime time = moment.time();
    return {date.year(),   date.month(),          date.day(), time.hour(), time.minute(),
            time.second(), moment.offsetFromUtc()};
}

QByteArray bytes(const std::string &text)
{
    // The record line's bytes are copied as they are, with no change of encoding.
    return QByteArray::fromStdString(text);
}

} // namespace

QString FinishedWork::problem() const
{
    return dividend + QStringLiteral(" : ") + divisor;
}

FinishedDivision recordLine(const FinishedWork &work, const QString &pictureName)
{
    // Positional braces follow the order of FinishedDivision's fields: a field added or moved
    // there shifts these values without a compile error when the types still match. toStdString()
    // gives UTF-8.
    return {
        localDateTime(work.finished),
        work.dividend.toStdString(),
        work.divisor.toStdString(),
        work.digitsToWrite,
        work.ErrorCount,
        work.millisecondsTaken,
        pictureName.toStdString(),
        work.notes.Mistakes,
        work.notes.HelpAsked,
        work.notes.WorkedSteps,
        work.left,
        work.method,
        work.pupil.toStdString(),
        work.practice.toStdString(),
    };
}

QString divisionRecordFolder()
{
    // The same base as the per-user picture folder. When it is empty, RecordWriter writes nothing
    // and reports each line.
    return perUserDataFolder();
}

RecordClock RecordClock::system()
{
    // The wall clock dates the line. The steady clock times it, so a clock change during a
    // division does not change its time taken.
    return {[] { return QDateTime::currentDateTime(); },
            [] {
                return qint64(std::chrono::duration_cast<std::chrono::milliseconds>(
                                  std::chrono::steady_clock::now().time_since_epoch())
                                  .count());
            }};
}

DivisionRecord::DivisionRecord(QString folder, RecordClock clock)
    : m_folder(std::move(folder)), m_clock(std::move(clock))
{ }

QString DivisionRecord::filePath() const
{
    return m_folder + QLatin1Char('/') + FileName;
}

void DivisionRecord::exerciseStarted()
{
    m_startedAt = m_clock.steadyMilliseconds();
}

FinishedWork DivisionRecord::finishedNow(const QImage &board, const DivisionSummary &division) const
{
    // Without exerciseStarted() there is no start and the time taken is 0. Started at 10000 and
    // finished at 73500, it is 63500 ms.
    const qint64 finished = m_clock.steadyMilliseconds();
    return {board,
            QString::fromStdString(division.Dividend),
            QString::fromStdString(division.Divisor),
            division.DigitsToWrite,
            division.WrongDigits,
            m_clock.now(),
            m_startedAt ? finished - *m_startedAt : 0,
            division.Notes,
            division.Left,
            division.Method,
            m_pupil,
            m_practice};
}

RecordWriter::RecordWriter(QString folder, int lockLimitMs)
    : m_folder(std::move(folder)), m_lockLimitMs(lockLimitMs)
{ }

QString RecordWriter::filePath() const
{
    return m_folder + QLatin1Char('/') + DivisionRecord::FileName;
}

bool RecordWriter::append(const FinishedDivision &division)
{
    // The line is built first so it can be kept for later on a lock timeout, or printed when it is
    // lost.
    const QByteArray line = bytes(RecordLine(division));
    AppendResult result;
    if (m_folder.isEmpty())
        result.error = QStringLiteral("there is no per-user data folder");
    else
        result = appendLine(m_folder, DivisionRecord::FileName, m_waiting + line,
                            bytes(RecordHeader()), m_lockLimitMs);
    if (result.written) {
        m_waiting.clear();
        return true;
    }
    const QString problem = QString::fromStdString(division.dividend + " : " + division.divisor);
    if (result.lockTimedOut) {
        // After a timeout for A, m_waiting holds A. The next call writes A then B in one append.
        m_waiting += line;
        reportProblem(QStringLiteral("the division %1 is not recorded yet: %2; its line goes in "
                                     "with the next division's")
                          .arg(problem, result.error));
        return false;
    }
    // Whatever was waiting for the lock did not go in either.
    const QByteArray lost = m_waiting + line;
    // Printed in full below and then dropped, so a later append does not try them again.
    m_waiting.clear();
    reportProblem(QStringLiteral("the division %1 was not recorded in \"%2\": %3; its line:\n%4")
                      .arg(problem, filePath(), result.error, QString::fromUtf8(lost).trimmed()));
    return false;
}

bool RecordWriter::flushWaiting()
{
    // Nothing waiting: true without touching the file.
    if (m_waiting.isEmpty())
        return true;
    AppendResult result;
    if (!m_folder.isEmpty())
        result = appendLine(m_folder, DivisionRecord::FileName, m_waiting, bytes(RecordHeader()),
                            m_lockLimitMs);
    if (result.written) {
        m_waiting.clear();
        return true;
    }
    reportProblem(QStringLiteral("these divisions were not recorded in \"%1\" (%2):\n%3")
                      .arg(filePath(), result.error, QString::fromUtf8(m_waiting).trimmed()));
    // Cleared whatever the failure, after printing, so a second call returns true.
    m_waiting.clear();
    return false;
}

} // namespace repartix
