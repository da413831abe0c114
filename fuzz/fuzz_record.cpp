// SPDX-License-Identifier: GPL-3.0-or-later
// The record of finished divisions: one line made from any texts and numbers, appended to a file
// that already holds any bytes. Input: the old file, the dividend, the divisor and the picture's
// name separated by NUL bytes, the numbers from the last bytes.
#include "core/recordline.h"
#include "fuzz/scratchfolder.h"
#include "platform/storage/appendfile.h"

#include <QByteArrayList>
#include <QDir>
#include <cstring>
#include <string>
#include <vector>

using namespace repartix;
using namespace repartix::fuzz;

namespace {

// The fields of one CSV record without its final line end, as a spreadsheet reads them.
std::vector<std::string> csvFields(std::string_view line)
{
    // Starts with one empty field, so an empty line gives one field and each comma outside quotes
    // adds one: "a,,b" gives three.
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            // Inside quotes a doubled quote stands for one quote character; a lone quote ends the
            // quoting, and what follows it is added unquoted.
            if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                fields.back().push_back('"');
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                fields.back().push_back(c);
            }
        } else if (c == '"' && fields.back().empty()) {
            quoted = true;
        } else if (c == ',') {
            fields.emplace_back();
        } else {
            fields.back().push_back(c);
        }
    }
    return fields;
}

// Copies an int in the machine's byte order from at, or gives 0 when fewer than sizeof(int) bytes
// stand there, including a negative at from a short input; memcpy needs no alignment.
int intFrom(const QByteArray &bytes, qsizetype at)
{
    int value = 0;
    if (at >= 0 && at + qsizetype(sizeof value) <= bytes.size())
        std::memcpy(&value, bytes.constData() + at, sizeof value);
    return value;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    silenceReports();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes = inputBytes(data, size);
    // Part 0 is the old file, parts 1 to 3 the dividend, divisor and picture name; value() gives
    // an empty array for a part the input lacks.
    const QByteArrayList parts = bytes.split('\0');
    const QByteArray old = parts.value(0);

    FinishedDivision division;
    division.dividend = parts.value(1).toStdString();
    division.divisor = parts.value(2).toStdString();
    division.pictureName = parts.value(3).toStdString();
    // The numbers come from the input's last 12 bytes, overlapping whatever part ends there: for a
    // 10-byte input, digitsToWrite reads bytes 6 to 9, wrongDigits bytes 2 to 5, and the time's
    // start at -2 gives 0.
    division.digitsToWrite = intFrom(bytes, bytes.size() - 4);
    division.wrongDigits = intFrom(bytes, bytes.size() - 8);
    // Multiplying by a long long keeps the millisecond count from overflowing int; a negative
    // input gives a negative time, which the line's time field must still not show.
    division.millisecondsTaken = intFrom(bytes, bytes.size() - 12) * 1000LL;

    const std::string line = RecordLine(division);
    require(line.ends_with("\r\n"), "a record line ends in CR LF");
    // The CR LF is cut off before splitting, and the field count is compared with the header's,
    // cut the same way.
    const std::vector<std::string> fields
        = csvFields(std::string_view(line).substr(0, line.size() - 2));
    const std::string columns = RecordHeader();
    require(fields.size() == csvFields(std::string_view(columns).substr(0, columns.size() - 2)).size(),
            "a record line has a field for every column of the header");
    // Fields 1, 2, 8 and 7 are where this check expects the dividend, divisor, picture name and
    // time taken.
    require(fields[1] == division.dividend && fields[2] == division.divisor
                && fields[8] == division.pictureName,
            "the texts read back as they were");
    require(!fields[7].starts_with('-'), "the time taken is never below 0");

    const QString folder = scratchFolder() + QStringLiteral("/record");
    // The folder is emptied and made again each run, so only this input's old bytes stand in the
    // file before the append.
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    writeScratchFile(QStringLiteral("record/divisiones.csv"), old);
    const QByteArray header = QByteArray::fromStdString(RecordHeader());
    const AppendResult appended = appendLine(folder, QStringLiteral("divisiones.csv"),
                                             QByteArray::fromStdString(line), header);
    require(appended.written, "an ordinary file takes the line");

    QFile file(folder + QStringLiteral("/divisiones.csv"));
    require(file.open(QIODevice::ReadOnly), "the record reads back");
    const QByteArray now = file.readAll();
    require(now.startsWith(old), "the old bytes stay as they were");
    require(now.endsWith(QByteArray::fromStdString(line)), "the line is at the end");
    // The bytes between the old content and the new line.
    const QByteArray between
        = now.mid(old.size(), now.size() - old.size() - qsizetype(line.size()));
    // An empty file must get the header before the line, one ending in a line feed nothing, and
    // any other a CR LF ending its unfinished last line.
    const QByteArray expected = old.isEmpty() ? header
        : old.endsWith('\n')                  ? QByteArray()
                                              : QByteArrayLiteral("\r\n");
    require(between == expected, "only the header or a line end comes before the line");
    return 0;
}
