// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/record/pupilhistory.h"

#include "core/recordreader.h"
#include "platform/storage/readablefile.h"
#include "platform/support/diagnostics.h"
#include "results/record/divisionrecord.h"

#include <QFile>
#include <algorithm>
#include <array>

namespace repartix {

// Reads the record in 64 KiB pieces into the RecordReader, whose callback adds each entry to the
// chooser. The byte count is checked after each piece is fed, so the piece that reaches
// MaxRecordBytesRead is still read: with 64 MiB and full pieces, reading stops after the 1024th
// piece. An empty folder name or a file that cannot be opened gives the chooser with no divisions.
ProblemChooser ReadPupilHistory(const QString &recordFolder, const std::string &pupil)
{
    ProblemChooser chooser(pupil);
    if (recordFolder.isEmpty())
        return chooser;
    const QString path = recordFolder + QLatin1Char('/') + DivisionRecord::FileName;
    const std::unique_ptr<QFile> file = openReadableFile(path);
    if (!file)
        return chooser;
    // The callback holds chooser by reference, so entries go straight into the object returned
    // below.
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
    // Called after the loop, whether the file ran out or the limit stopped it, so that whatever
    // the reader still holds is handed over before the count of skipped lines is read.
    reader.finish();
    // One report covers every skipped line rather than one per line.
    if (reader.linesSkipped() > 0)
        reportProblem(QStringLiteral("%1: %2 lines that do not read passed over")
                          .arg(path)
                          .arg(reader.linesSkipped()));
    return chooser;
}

// Reads either the whole record or its header line plus its last tailBytes, feeding each entry to
// weeks. When the read starts in the middle of the file, the bytes before the first line end in
// the tail are dropped as a cut line.
PupilWeeks ReadPupilWeeks(const QString &recordFolder, const std::string &pupil, CivilDate today,
                          const std::function<bool()> &goOn, std::int64_t tailBytes)
{
    PupilWeeks weeks(pupil, today);
    if (recordFolder.isEmpty())
        return weeks;
    const std::unique_ptr<QFile> file
        = openReadableFile(recordFolder + QLatin1Char('/') + DivisionRecord::FileName);
    if (!file)
        return weeks;
    RecordReader reader([&weeks](const RecordEntry &entry) { weeks.add(entry); });
    std::array<char, 64 * 1024> piece;
    const auto lineEnd = [](const char *from, const char *to) {
        return std::find_if(from, to, [](char c) { return c == '\n' || c == '\r'; });
    };
    // A negative tailBytes counts as zero. For example, a 100 MiB file with a 64 MiB tail starts
    // at 36 MiB, while a 10 MiB file gives a negative start and is read whole from its first byte.
    const qint64 tailStart = file->size() - std::max<std::int64_t>(tailBytes, 0);
    bool skipping = false; // the bytes up to the first line end after the header's are a cut line
    // Only when the tail starts past the first piece; otherwise the header would be read twice, so
    // the whole file is read from the start with no skipping.
    if (tailStart > qint64(piece.size())) {
        // The header line names the columns of the lines in the tail.
        const qint64 got = file->read(piece.data(), qint64(piece.size()));
        if (got <= 0)
            return weeks;
        const char *end = lineEnd(piece.data(), piece.data() + got);
        // The header is fed with its line-end byte so that the reader sees a whole line. If the
        // first piece holds no line end, no header is fed and the tail is still read.
        if (end != piece.data() + got)
            reader.feed(std::string_view(piece.data(), std::size_t(end - piece.data()) + 1));
        // A failed seek gives weeks with no division, since the tail's lines could not be matched
        // to their header.
        if (!file->seek(tailStart))
            return weeks;
        skipping = true;
    }
    for (;;) {
        // A stop returns without finish(), so only the entries already handed over are kept.
        if (goOn && !goOn())
            return weeks;
        const qint64 got = file->read(piece.data(), qint64(piece.size()));
        if (got <= 0)
            break;
        const char *from = piece.data();
        const char *to = from + got;
        // When a whole piece holds no line end, skipping stays on and the next piece is searched
        // too. ++from steps over the one line-end byte that was found.
        if (skipping) {
            from = lineEnd(from, to);
            if (from == to)
                continue;
            ++from;
            skipping = false;
        }
        reader.feed(std::string_view(from, std::size_t(to - from)));
    }
    reader.finish();
    return weeks;
}

} // namespace repartix
