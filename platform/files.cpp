// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <array>

namespace repartix {

namespace {

// Only the first 64 KiB of a text file are read; anything beyond that is dropped without notice.
constexpr qint64 MaxTextBytes = 64 * 1024;

// Windows-1252 differs from Latin-1 only in 0x80..0x9F; undefined codes map to U+FFFD.
constexpr std::array<char16_t, 32> Windows1252High = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178,
};

// Maps each byte to exactly one UTF-16 unit: bytes 0x80..0x9F go through the table, and every
// other byte keeps its own code point, e.g. 0xE9 becomes U+00E9.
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

// UTF-8 is tried first on the whole input; any invalid sequence sends all of it to Windows-1252,
// so one stray byte decides the decoding of every line. A leading byte order mark is dropped only
// from UTF-8 text.
QString decodeText(const QByteArray &bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    if (utf8.hasError())
        return fromWindows1252(bytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return text;
}

} // namespace

// Hidden files count as absent; QFileInfo follows links, so a link to a file counts as present.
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
    // A link to a folder, a missing folder or a plain file all give an empty list. Names come
    // without their folder, sorted without regard to case, hidden files left out.
    QString cleaned = QDir::cleanPath(folder);
    const QFileInfo info(cleaned);
    if (info.isSymLink() || !info.isDir())
        return {};
    return QDir(cleaned).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
}

std::optional<QStringList> readTextLines(const QString &path)
{
    QFile file(path);
    // Nullopt means unreadable or a folder; an empty file gives an empty list instead.
    if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QString text = decodeText(file.read(MaxTextBytes));
    // Split on line feeds only; a trailing carriage return is chopped below, so "a\r\nb\r\n" gives
    // "a" and "b".
    QStringList lines = text.split(QLatin1Char('\n'));
    // The text after the last line end is a line only if it holds something.
    if (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    for (QString &line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
    return lines;
}

} // namespace repartix

namespace repartix {

// Always returns exactly count lines, none when count is zero or less: lines past the file's end
// repeat the last one read, and an unreadable or empty file gives count empty strings. E.g. lines
// a and b with count 4 give a, b, b, b.
QStringList readTextLinesRepeatingLast(const QString &path, int count)
{
    const QStringList lines = readTextLines(path).value_or(QStringList());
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
