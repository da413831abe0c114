// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/notekeeper.h"
#include "core/recordline.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace repartix {

// The folder of the record: repartix/ under the user's data location, the same base as the
// per-user saved-divisions folder. Empty when the user has no data location.
QString divisionRecordFolder();

// Time as the record takes it, so that tests can script it.
struct RecordClock
{
    std::function<QDateTime()> now; // local date and time, with its offset from UTC
    std::function<qint64()> steadyMilliseconds; // never goes back; for durations only

    static RecordClock system();
};

// Appends lines to "registro.csv" in a folder, from one thread at a time. Another program may
// hold the record's lock (two copies finishing at once, a file server that hangs): the wait for it
// has a time limit, after which the line waits, with one line on standard error, and goes before
// the next line appended, in the same write. Lines still waiting when the writer goes are written
// out on standard error in full, so that none is ever lost without a word.
class RecordWriter
{
public:
    static constexpr int LockLimitMs = 1000;

    explicit RecordWriter(QString folder, int lockLimitMs = LockLimitMs);
    ~RecordWriter();
    RecordWriter(const RecordWriter &) = delete;
    RecordWriter &operator=(const RecordWriter &) = delete;

    // Appends the lines waiting, then this one. False, after one line on standard error, when
    // this line is not in the record (yet).
    bool append(const FinishedDivision &division);

    // Lines written to nothing yet, each ending in CR LF.
    const QByteArray &waitingLines() const { return m_waiting; }

private:
    QString m_folder;
    int m_lockLimitMs;
    QByteArray m_waiting;
};

// "registro.csv": one CSV line for every division finished on this user account, appended and
// never rewritten, so it outlives the run.
class DivisionRecord
{
public:
    static inline const QString FileName = QStringLiteral("registro.csv");

    explicit DivisionRecord(QString folder, RecordClock clock = RecordClock::system());

    const QString &folder() const { return m_folder; }
    QString filePath() const;

    // The start button: the time taken is measured from the latest call.
    void exerciseStarted();

    // At the last digit: the division's line as the record will keep it, timed now, without its
    // picture's name, which the saving adds. Texts are those the division was laid out from;
    // notes holds the mistakes by kind, the help asked and the worked steps shown.
    FinishedDivision finishedNow(const QString &dividend, const QString &divisor, int digitsToWrite,
                                 int wrongDigits, const NoteCounts &notes) const;

    // After the last digit and the saving of the picture: appends the division's line at once.
    // pictureName is empty when no picture was saved. False, after one line on standard error,
    // when the line could not be written. A record begun before the later columns existed is
    // appended to as it is: its header line is never rewritten.
    bool divisionFinished(const QString &dividend, const QString &divisor, int digitsToWrite,
                          int wrongDigits, const QString &pictureName, const NoteCounts &notes);

private:
    QString m_folder;
    RecordClock m_clock;
    std::optional<qint64> m_startedAt;
    std::shared_ptr<RecordWriter> m_writer; // shared by copies of the record
};

} // namespace repartix
