// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/divisioninprogress.h"
#include "core/notekeeper.h"
#include "core/recordline.h"

#include <QByteArray>
#include <QDateTime>
#include <QImage>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

namespace repartix {

// The folder of the record: repartix/ under the user's data location, the same base as the
// per-user saved-divisions folder. Empty when the user has no data location.
QString divisionRecordFolder();

// A division over, as the window hands it to the writer at its last digit or when it is left:
// each fact once, in copies the window's thread never touches again. Its moment is read once from
// the record's clock; the record's line, the notebook's page and the notebook's date all take it
// from here.
struct FinishedWork
{
    QImage board; // the board's persistent image as the division ended
    QString dividend; // the texts the division was laid out from
    QString divisor;
    int digitsToWrite = 0;
    std::int16_t ErrorCount = 0; // wrong digits placed
    QDateTime finished; // local date and time, with its offset from UTC
    qint64 millisecondsTaken = 0; // from the start button to the end
    NoteCounts notes; // the mistakes by kind, the help asked and the worked steps shown
    bool left = false; // given up before its last digit
    DivisionMethod method = DivisionMethod::Abbreviated; // how the child wrote it
    QString pupil {}; // who wrote it; empty without a class list or "--pupil"
    QString practice {}; // what a chosen problem practises; empty for any other problem

    // "9876 : 7", for the notebook and for messages.
    QString problem() const;
};

// The record's line of a division; pictureName is empty when no picture was saved.
FinishedDivision recordLine(const FinishedWork &work, const QString &pictureName);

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
// the next line appended, in the same write. A line that cannot be written otherwise (a full disk,
// a folder made read-only) is printed in full on standard error with the division it records.
class RecordWriter
{
public:
    static constexpr int LockLimitMs = 1000;

    explicit RecordWriter(QString folder, int lockLimitMs = LockLimitMs);
    RecordWriter(const RecordWriter &) = delete;
    RecordWriter &operator=(const RecordWriter &) = delete;

    QString filePath() const;

    // Appends the lines waiting, then this one. False, after one line on standard error, when
    // this line is not in the record (yet).
    bool append(const FinishedDivision &division);

    // At the end of the run: one more try for the lines waiting for the lock; what still cannot go
    // in is printed in full on standard error. True when none is left.
    bool flushWaiting();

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

    // The pupil whose divisions these are, in every line from now on; empty for none.
    void setPupil(QString pupil) { m_pupil = std::move(pupil); }
    const QString &pupil() const { return m_pupil; }
    // What the division started next practises ("practica"); empty for an ordinary problem.
    void setPractice(QString practice) { m_practice = std::move(practice); }

    // The start button: the time taken is measured from the latest call.
    void exerciseStarted();

    // At the last digit, or as the division is left: the division's own summary and its board as
    // the writer takes them, timed now by the record's clock.
    FinishedWork finishedNow(const QImage &board, const DivisionSummary &division) const;

private:
    QString m_folder;
    RecordClock m_clock;
    std::optional<qint64> m_startedAt;
    QString m_pupil;
    QString m_practice;
};

} // namespace repartix
