// SPDX-License-Identifier: GPL-3.0-or-later
// The record read back: any bytes, as a record edited by hand, cut or overwritten may hold. They
// read the same in one piece and in pieces of any size, never fail, and every division read has
// digit texts and counts the board can hold. The first byte sets the pieces' size.
#include "core/digits.h"
#include "core/recordreader.h"
#include "fuzz/scratchfolder.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace repartix;
using namespace repartix::fuzz;

namespace {

struct Read
{
    std::vector<std::string> entries;
    std::int64_t entriesRead = 0;
    std::int64_t skipped = 0;
};

std::string described(const RecordEntry &entry)
{
    std::string text = entry.dividend + '/' + entry.divisor + '/' + entry.pupil + '/'
        + entry.practice + '/' + std::to_string(entry.wrongDigits) + '/'
        + std::to_string(entry.seconds) + '/' + std::string(MethodName(entry.method))
        + (entry.knownMethod ? "" : "?") + (entry.left ? "/left" : "/done");
    for (const int count : entry.mistakes)
        text += '/' + std::to_string(count);
    return text;
}

Read readIn(std::string_view bytes, std::size_t piece)
{
    Read read;
    RecordReader reader([&](const RecordEntry &entry) {
        require(isDigitText(entry.dividend) && isDigitText(entry.divisor),
                "a division read has digit texts");
        require(entry.digitsToWrite >= 0 && entry.wrongDigits >= 0 && entry.seconds >= 0
                    && entry.helpAsked >= 0 && entry.workedSteps >= 0,
                "no count read is below 0");
        for (const int count : entry.mistakes)
            require(count >= 0, "no mistake count read is below 0");
        read.entries.push_back(described(entry));
    });
    for (std::size_t at = 0; at < bytes.size(); at += piece)
        reader.feed(bytes.substr(at, piece));
    reader.finish();
    read.entriesRead = reader.entriesRead();
    read.skipped = reader.linesSkipped();
    return read;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::size_t piece = data[0] % 16 + 1;
    const std::string_view bytes(reinterpret_cast<const char *>(data) + 1, size - 1);

    const Read whole = readIn(bytes, std::max<std::size_t>(bytes.size(), 1));
    const Read pieces = readIn(bytes, piece);
    require(whole.entries == pieces.entries && whole.skipped == pieces.skipped,
            "the bytes read the same in one piece and in pieces");
    require(whole.entriesRead == std::int64_t(whole.entries.size()),
            "every division read is handed on");
    std::size_t lineEnds = 0;
    for (const char c : bytes)
        lineEnds += c == '\r' || c == '\n';
    require(std::size_t(whole.entriesRead + whole.skipped) <= lineEnds + 1,
            "a line is read or skipped once at most");
    return 0;
}
