// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/record/pupilhistory.h"

#include "core/recordreader.h"
#include "platform/storage/readablefile.h"
#include "platform/support/diagnostics.h"
#include "results/record/divisionrecord.h"

#include <QFile>
#include <array>

namespace repartix {

ProblemChooser ReadPupilHistory(const QString &recordFolder, const std::string &pupil)
{
    ProblemChooser chooser(pupil);
    if (recordFolder.isEmpty())
        return chooser;
    const QString path = recordFolder + QLatin1Char('/') + DivisionRecord::FileName;
    const std::unique_ptr<QFile> file = openReadableFile(path);
    if (!file)
        return chooser;
    RecordReader reader([&](const RecordEntry &entry) { chooser.add(entry); });
    std::array<char, 64 * 1024> piece;
    std::int64_t read = 0;
    for (;;) {
        const qint64 got = file->read(piece.data(), qint64(piece.size()));
        if (got <= 0)
            break;
        reader.feed(std::string_view(piece.data(), std::size_t(got)));
        read += got;
        if (read >= MaxRecordBytesRead) {
            reportProblem(QStringLiteral("%1: only the first %2 bytes read for choosing problems")
                              .arg(path)
                              .arg(MaxRecordBytesRead));
            break;
        }
    }
    reader.finish();
    if (reader.linesSkipped() > 0)
        reportProblem(QStringLiteral("%1: %2 lines that do not read passed over")
                          .arg(path)
                          .arg(reader.linesSkipped()));
    return chooser;
}

} // namespace repartix
