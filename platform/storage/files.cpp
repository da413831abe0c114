// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/storage/files.h"

#include "platform/storage/readablefile.h"
#include "platform/support/diagnostics.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <array>
#include <memory>

namespace repartix {

namespace {

constexpr qint64 MaxTextBytes = 64 * 1024;

// Windows-1252 differs from Latin-1 only in 0x80..0x9F; undefined codes map to U+FFFD.
constexpr std::array<char16_t, 32> Windows1252High = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178,
};

QString fromWindows1252(const QByteArray &bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (const char byte : bytes) {
        const auto code = static_cast<unsigned char>(byte);
        text.append(code >= 0x80 && code < 0xA0 ? QChar(Windows1252High[code - 0x80])
                                                : QChar(code));
    }
    return text;
}

// A read cut at the size limit may end inside a UTF-8 sequence; that part character is dropped
// so that the cut alone does not make the text look like Windows-1252.
QByteArray withoutCutUtf8Tail(const QByteArray &bytes)
{
    for (qsizetype back = 1; back <= 3 && back <= bytes.size(); ++back) {
        const auto byte = static_cast<unsigned char>(bytes.at(bytes.size() - back));
        if ((byte & 0xC0) == 0x80)
            continue; // a continuation byte: look further back for the lead byte
        const qsizetype length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
        return length > back ? bytes.left(bytes.size() - back) : bytes;
    }
    return bytes;
}

// UTF-16 with a byte-order mark (little or big endian), UTF-8 with or without one, otherwise
// Windows-1252. cut: the bytes are the first part of a longer file.
QString decodeText(QByteArray bytes, bool cut)
{
    if (bytes.startsWith("\xff\xfe") || bytes.startsWith("\xfe\xff")) {
        const bool littleEndian = bytes.startsWith("\xff\xfe");
        QStringDecoder utf16(littleEndian ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE,
                             QStringDecoder::Flag::Stateless);
        QByteArray units = bytes.mid(2);
        if (cut && units.size() % 2 != 0)
            units.chop(1);
        return utf16(units);
    }
    if (bytes.startsWith("\xef\xbb\xbf"))
        bytes.remove(0, 3);
    if (cut)
        bytes = withoutCutUtf8Tail(bytes);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(bytes);
    if (utf8.hasError())
        return fromWindows1252(bytes);
    return text;
}

// Lines ended by CR LF, LF or CR alone; the text after the last line end is a line only if it
// holds something.
QStringList splitLines(const QString &text)
{
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != u'\n' && c != u'\r')
            continue;
        lines.append(text.mid(start, i - start));
        if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines.append(text.mid(start));
    return lines;
}

} // namespace

bool fileExists(const QString &path)
{
    const QFileInfo info(path);
    return info.isFile() && !info.isHidden();
}

bool deleteFile(const QString &path)
{
    return QFile::remove(path);
}

QStringList listFiles(const QString &folder)
{
    QString cleaned = QDir::cleanPath(folder);
    const QFileInfo info(cleaned);
    if (info.isSymLink() || !info.isDir())
        return {};
    return QDir(cleaned).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
}

std::optional<QStringList> readTextLines(const QString &path)
{
    const std::unique_ptr<QFile> file = openReadableFile(path);
    if (!file)
        return std::nullopt;
    const QByteArray bytes = file->read(MaxTextBytes);
    const qint64 notRead = bytes.size() == MaxTextBytes ? file->size() - bytes.size() : 0;
    const bool cut = notRead > 0;
    const QString text = decodeText(bytes, cut);
    QStringList lines = splitLines(text);
    if (cut) {
        // A line the limit cut short is another line than the one written ("98765 12" of
        // "98765 123"): never handed on as if whole.
        if (!lines.isEmpty() && !text.endsWith(u'\n') && !text.endsWith(u'\r'))
            lines.removeLast();
        reportProblem(QStringLiteral("%1: cut at %2 KiB, %3 bytes not read")
                          .arg(path)
                          .arg(MaxTextBytes / 1024)
                          .arg(notRead));
    }
    return lines;
}

} // namespace repartix

namespace repartix {

QStringList readTextLinesRepeatingLast(const QString &path, int count)
{
    return repeatingLast(readTextLines(path).value_or(QStringList()), count);
}

QStringList repeatingLast(const QStringList &lines, int count)
{
    QStringList result;
    QString last;
    for (int i = 0; i < count; ++i) {
        if (i < lines.size())
            last = lines.at(i);
        result.append(last);
    }
    return result;
}

} // namespace repartix
