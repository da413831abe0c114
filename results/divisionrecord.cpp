// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/divisionrecord.h"

#include "core/recordline.h"
#include "platform/storage/appendfile.h"
#include "platform/support/diagnostics.h"
#include "results/userdatafolder.h"

#include <chrono>
#include <utility>

namespace repartix {

namespace {

// The moment's fields as the record line takes them; offsetFromUtc is in seconds, 7200 for a clock
// two hours ahead of UTC.
LocalDateTime localDateTime(const QDateTime &moment)
{
    const QDate date = moment.date();
    const QTime time = moment.time();
    return {date.year(),   date.month(),          date.day(), time.hour(), time.minute(),
            time.second(), moment.offsetFromUtc()};
}

QByteArray bytes(const std::string &text)
{
    return QByteArray::fromStdString(text);
}

} // namespace

QString divisionRecordFolder()
{
    return perUserDataFolder();
}

RecordClock RecordClock::system()
{
    return {[] { return QDateTime::currentDateTime(); },
            [] {
                // Milliseconds from the steady clock's own epoch: only the difference between two
                // readings means anything.
                return qint64(std::chrono::duration_cast<std::chrono::milliseconds>(
                                  std::chrono::steady_clock::now().time_since_epoch())
                                  .count());
            }};
}

// m_writer is built from m_folder, which is declared before it and so already holds the folder;
// the parameter folder has been moved from by then.
DivisionRecord::DivisionRecord(QString folder, RecordClock clock)
    : m_folder(std::move(folder))
    , m_clock(std::move(clock))
    , m_writer(std::make_shared<RecordWriter>(m_folder))
{ }

QString DivisionRecord::filePath() const
{
    return m_folder + QLatin1Char('/') + FileName;
}

void DivisionRecord::exerciseStarted()
{
    // Each call overwrites the start, so pressing start again restarts the timing.
    m_startedAt = m_clock.steadyMilliseconds();
}

FinishedDivision DivisionRecord::finishedNow(const QString &dividend, const QString &divisor,
                                             int digitsToWrite, int wrongDigits,
                                             const NoteCounts &notes) const
{
    const qint64 finished = m_clock.steadyMilliseconds();
    // The time taken is 0 when exerciseStarted was never called; started at 10000 ms and finished
    // at 73500 ms, it is 63500. The empty braces leave the picture name to divisionFinished.
    return {
        localDateTime(m_clock.now()),
        dividend.toStdString(),
        divisor.toStdString(),
        digitsToWrite,
        wrongDigits,
        m_startedAt ? finished - *m_startedAt : 0,
        {},
        notes.Mistakes,
        notes.HelpAsked,
        notes.WorkedSteps,
    };
}

bool DivisionRecord::divisionFinished(const QString &dividend, const QString &divisor,
                                      int digitsToWrite, int wrongDigits,
                                      const QString &pictureName, const NoteCounts &notes)
{
    FinishedDivision division = finishedNow(dividend, divisor, digitsToWrite, wrongDigits, notes);
    division.pictureName = pictureName.toStdString();
    // Through the writer shared with copies of this record, so a line held back by the lock goes
    // out before the next division of any copy.
    return m_writer->append(division);
}

RecordWriter::RecordWriter(QString folder, int lockLimitMs)
    : m_folder(std::move(folder)), m_lockLimitMs(lockLimitMs)
{ }

RecordWriter::~RecordWriter()
{
    if (m_waiting.isEmpty())
        return;
    reportProblem(QStringLiteral("these divisions were not recorded in \"%1\", whose lock another "
                                 "program kept:\n%2")
                      .arg(m_folder + QLatin1Char('/') + DivisionRecord::FileName,
                           QString::fromUtf8(m_waiting).trimmed()));
}

bool RecordWriter::append(const FinishedDivision &division)
{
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
    if (result.lockTimedOut) {
        // Only a lock timeout keeps the line for later; any other failure reports it and drops it,
        // leaving the earlier waiting lines as they were.
        m_waiting += line;
        reportProblem(QStringLiteral("the division is not recorded yet: %1; its line goes in with "
                                     "the next division's")
                          .arg(result.error));
        return false;
    }
    reportProblem(QStringLiteral("the division was not recorded: ") + result.error);
    return false;
}

} // namespace repartix
