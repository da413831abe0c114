// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QString>
#include <functional>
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

    // After the last digit and the saving of the picture: appends the division's line. Texts are
    // those the division was laid out from; pictureName is empty when no picture was saved.
    // False, after one line on standard error, when the line could not be written.
    bool divisionFinished(const QString &dividend, const QString &divisor, int digitsToWrite,
                          int wrongDigits, const QString &pictureName);
    // The same line for a division given up before its last digit (the way out, or the window
    // closed during it), marked as left, without a picture.
    bool divisionLeft(const QString &dividend, const QString &divisor, int digitsToWrite,
                      int wrongDigits);

private:
    bool append(const QString &dividend, const QString &divisor, int digitsToWrite, int wrongDigits,
                const QString &pictureName, bool left);

    QString m_folder;
    RecordClock m_clock;
    std::optional<qint64> m_startedAt;
};

} // namespace repartix
