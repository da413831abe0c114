// SPDX-License-Identifier: GPL-3.0-or-later
// The text reader (tooltips, result texts, words for assistive technology, the problem list):
// any bytes, and the lines it gives saved again in each encoding it knows read back alike.
#include "fuzz/scratchfolder.h"
#include "platform/storage/files.h"

#include <QStringEncoder>
#include <QStringList>

using namespace repartix;
using namespace repartix::fuzz;

namespace {

constexpr qsizetype ReadLimit = 64 * 1024;

QByteArray encoded(const QString &text, QStringEncoder::Encoding encoding, bool byteOrderMark)
{
    QStringEncoder encoder(
        encoding, byteOrderMark ? QStringEncoder::Flag::WriteBom : QStringEncoder::Flag::Default);
    return encoder(text);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    silenceReports();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::optional<QStringList> lines
        = readTextLines(writeScratchFile(QStringLiteral("text.txt"), inputBytes(data, size)));
    require(lines.has_value(), "an ordinary file is read");

    // Valid Unicode only: a lone surrogate cannot be written as UTF-8 at all.
    QString text;
    for (const QString &line : *lines)
        text += line + QLatin1Char('\n');
    text = QString::fromUtf8(text.toUtf8());

    const QByteArray utf16 = encoded(text, QStringEncoder::Utf16LE, true);
    if (utf16.size() > ReadLimit)
        return 0; // the UTF-16 copy would be cut where the UTF-8 one is not

    const std::optional<QStringList> fromUtf8 = readTextLines(
        writeScratchFile(QStringLiteral("utf8.txt"), encoded(text, QStringEncoder::Utf8, false)));
    require(fromUtf8.has_value(), "the UTF-8 copy is read");
    const struct
    {
        QStringEncoder::Encoding encoding;
        bool byteOrderMark;
        const char *what;
    } copies[] = {
        {QStringEncoder::Utf8, true, "UTF-8 with a byte-order mark reads as UTF-8"},
        {QStringEncoder::Utf16LE, true, "UTF-16 little endian reads as UTF-8"},
        {QStringEncoder::Utf16BE, true, "UTF-16 big endian reads as UTF-8"},
    };
    for (const auto &copy : copies) {
        const std::optional<QStringList> read = readTextLines(writeScratchFile(
            QStringLiteral("copy.txt"), encoded(text, copy.encoding, copy.byteOrderMark)));
        require(read == fromUtf8, copy.what);
    }
    return 0;
}
