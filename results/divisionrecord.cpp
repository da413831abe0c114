// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/divisionrecord.h"

#include "core/recordline.h"
#include "platform/storage/appendfile.h"
#include "platform/support/diagnostics.h"

#include <QStandardPaths>
#include <chrono>
#include <utility>

namespace repartix {

namespace {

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
    const QString userData = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (userData.isEmpty())
        return {};
    return userData + QStringLiteral("/repartix");
}

RecordClock RecordClock::system()
{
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

bool DivisionRecord::divisionFinished(const QString &dividend, const QString &divisor,
                                      int digitsToWrite, int wrongDigits,
                                      const QString &pictureName)
{
    return append(dividend, divisor, digitsToWrite, wrongDigits, pictureName, false);
}

bool DivisionRecord::divisionLeft(const QString &dividend, const QString &divisor,
                                  int digitsToWrite, int wrongDigits)
{
    return append(dividend, divisor, digitsToWrite, wrongDigits, {}, true);
}

bool DivisionRecord::append(const QString &dividend, const QString &divisor, int digitsToWrite,
                            int wrongDigits, const QString &pictureName, bool left)
{
    const qint64 finished = m_clock.steadyMilliseconds();
    const FinishedDivision division {
        localDateTime(m_clock.now()),
        dividend.toStdString(),
        divisor.toStdString(),
        digitsToWrite,
        wrongDigits,
        m_startedAt ? finished - *m_startedAt : 0,
        pictureName.toStdString(),
        left,
    };

    AppendResult result;
    if (m_folder.isEmpty())
        result.error = QStringLiteral("there is no per-user data folder");
    else
        result = appendLine(m_folder, FileName, bytes(RecordLine(division)), bytes(RecordHeader()));
    if (!result.written)
        reportProblem(QStringLiteral("the division was not recorded: ") + result.error);
    return result.written;
}

} // namespace repartix
