// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/recordreader.h"

#include <QStringList>
#include <QTest>

using namespace repartix;

namespace {

// What one run of the reader leaves: the entries passed to its callback, in order, and its two
// counters read after finish.
struct ReadBack
{
    std::vector<RecordEntry> entries;
    std::int64_t entriesRead = 0;
    std::int64_t skipped = 0;
};

// The bytes fed in pieces of chunk bytes (all at once for 0), then finished.
ReadBack readRecord(const QByteArray &bytes, qsizetype chunk = 0)
{
    ReadBack back;
    // The callback is the only way entries come out; it appends a copy of each one as it is read.
    RecordReader reader([&](const RecordEntry &entry) { back.entries.push_back(entry); });
    const std::string_view all(bytes.constData(), std::size_t(bytes.size()));
    // A chunk of 0 means the whole input in one feed. Otherwise the input goes in pieces of chunk
    // bytes, the last one possibly shorter.
    const std::size_t step = chunk > 0 ? std::size_t(chunk) : std::max<std::size_t>(all.size(), 1);
    for (std::size_t at = 0; at < all.size(); at += step)
        reader.feed(all.substr(at, step));
    // finish() is what ends a last line that has no line end, which several rows rely on.
    reader.finish();
    back.entriesRead = reader.entriesRead();
    back.skipped = reader.linesSkipped();
    return back;
}

// What the odd-input table compares: "dividend/divisor method wrong mistakes state pupil".
QString summary(const RecordEntry &entry)
{
    // Mistake counts are joined with dots in column order, and an unknown method prints as "?", so
    // each entry becomes one comparable string.
    QStringList kinds;
    for (const int count : entry.mistakes)
        kinds << QString::number(count);
    return QStringLiteral("%1/%2 %3 w%4 k%5 %6 %7")
        .arg(QString::fromStdString(entry.dividend), QString::fromStdString(entry.divisor),
             entry.knownMethod ? QString::fromUtf8(MethodName(entry.method)) : QStringLiteral("?"),
             QString::number(entry.wrongDigits), kinds.join(QLatin1Char('.')),
             entry.left ? QStringLiteral("left") : QStringLiteral("done"),
             QString::fromStdString(entry.pupil));
}

QStringList summaries(const ReadBack &back)
{
    QStringList all;
    for (const RecordEntry &entry : back.entries)
        all << summary(entry);
    return all;
}

// A division that touches every column: a negative half-hour offset, a picture name holding a
// comma and double quotes, nonzero mistake counts, left set and the Subtractions method. A reader
// that mishandles any of these shows it in the round trip.
FinishedDivision written()
{
    FinishedDivision division;
    division.finishedAt = {2026, 12, 3, 9, 5, 7, -3 * 3600 - 1800};
    division.dividend = "40506";
    division.divisor = "19";
    division.digitsToWrite = 17;
    division.wrongDigits = 6;
    division.millisecondsTaken = 83'400;
    division.pictureName = "40506 entre 19, \"otra\".png";
    division.mistakes = {1, 0, 2, 0, 1, 0, 2};
    division.helpAsked = 3;
    division.workedSteps = 1;
    division.left = true;
    division.method = DivisionMethod::Subtractions;
    return division;
}

QByteArray bytesOf(const std::string &text)
{
    return QByteArray::fromStdString(text);
}

// A line of the program with its CR LF changed to a lone LF.
QByteArray withLf(QByteArray line)
{
    // Replaces every CR LF, so the header and the line both end in a bare LF.
    line.replace("\r\n", "\n");
    return line;
}

} // namespace

class TstRecordReader : public QObject
{
    Q_OBJECT

private slots:
    void aLineTheProgramWroteReadsBackWhole_data();
    void aLineTheProgramWroteReadsBackWhole();
    void oddRecordsAreReadByName_data();
    void oddRecordsAreReadByName();
    void longLinesAreSkippedAndTheNextOneRead_data();
    void longLinesAreSkippedAndTheNextOneRead();
};

// Each row wraps one program-written line in a different envelope, and every one must read back as
// the same single entry.
void TstRecordReader::aLineTheProgramWroteReadsBackWhole_data()
{
    QTest::addColumn<QByteArray>("bytes");

    const QByteArray header = bytesOf(RecordHeader());
    const QByteArray line = bytesOf(RecordLine(written()));
    QTest::newRow("under its header") << header + line;
    QTest::newRow("without a header, in the program's order") << line;
    // A UTF-8 byte order mark before the header must not spoil the first column name.
    QTest::newRow("after a byte order mark and the header") << "\xEF\xBB\xBF" + header + line;
    QTest::newRow("with line feeds alone as line ends") << withLf(header + line);
    QTest::newRow("with carriage returns alone as line ends")
        << QByteArray(header + line).replace("\r\n", "\r");
    QTest::newRow("without its last line end") << header + line.chopped(2);
    // Blank lines count neither as entries nor as skipped lines.
    QTest::newRow("between blank lines") << "\r\n\r\n" + header + "\n\n" + line + "\r\n\r\n";
}

void TstRecordReader::aLineTheProgramWroteReadsBackWhole()
{
    QFETCH(QByteArray, bytes);
    const FinishedDivision division = written();
    // Chunks of 1 and 7 bytes split the CR LF, the byte order mark and the quoted picture name
    // across feeds.
    for (const qsizetype chunk : {0, 1, 7}) {
        const ReadBack back = readRecord(bytes, chunk);
        QCOMPARE(back.skipped, 0);
        QCOMPARE(back.entries.size(), std::size_t(1));
        QCOMPARE(back.entriesRead, 1);
        const RecordEntry &entry = back.entries.front();
        QVERIFY(entry.finishedAt.has_value());
        // Moments are compared through FormatDateTime, so the offset must come back exactly, not
        // only the clock time.
        QCOMPARE(FormatDateTime(*entry.finishedAt), FormatDateTime(division.finishedAt));
        QCOMPARE(entry.dividend, division.dividend);
        QCOMPARE(entry.divisor, division.divisor);
        QCOMPARE(entry.digitsToWrite, division.digitsToWrite);
        QCOMPARE(entry.wrongDigits, division.wrongDigits);
        // 83400 ms were written as 83 whole seconds, and that is what comes back.
        QCOMPARE(entry.seconds, 83);
        QVERIFY(entry.mistakes == division.mistakes);
        QCOMPARE(entry.helpAsked, division.helpAsked);
        QCOMPARE(entry.workedSteps, division.workedSteps);
        QCOMPARE(entry.left, division.left);
        QCOMPARE(entry.method, division.method);
        QVERIFY(entry.knownMethod);
        // What the writer counts of a division before its line is read back.
        QVERIFY(entry == EntryOf(division));
    }
}

// Each row gives raw bytes, the summaries expected in order, and how many lines are skipped as
// unreadable.
void TstRecordReader::oddRecordsAreReadByName_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<int>("skipped");

    const QByteArray line = bytesOf(RecordLine(written()));
    const QString writtenSummary = QStringLiteral("40506/19 restas w6 k1.0.2.0.1.0.2 left ");
    const QByteArray oldest = "fecha_hora,dividendo,divisor,cociente,resto,cifras_a_escribir,"
                              "cifras_mal,segundos,imagen\r\n";
    const QByteArray beforeTheMethod
        = "fecha_hora,dividendo,divisor,cociente,resto,cifras_a_escribir,cifras_mal,segundos,"
          "imagen,cociente_grande,cociente_pequeno,cero_olvidado,al_restar,al_bajar,sin_cifra,"
          "ayudas,pasos_resueltos,estado\r\n";

    // Columns absent from the header read as zero, the method as abreviado and the state as done.
    QTest::newRow("the oldest header reads the first columns and leaves the others at naught")
        << oldest + "2026-01-02T10:00:00+01:00,845,5,169,0,5,2,30,845.png\r\n"
        << QStringList {"845/5 abreviado w2 k0.0.0.0.0.0.0 done "} << 0;
    // That header has 18 names but the program's line has 24 fields. The extra fields are still
    // read in the program's column order, which is why the method and the seventh mistake count
    // come through.
    QTest::newRow("lines appended under an older header of the program read their newer columns")
        << beforeTheMethod + line << QStringList {writtenSummary} << 0;
    QTest::newRow("reordered columns are read by their names")
        << QByteArray("fecha_hora,metodo,cero_olvidado,divisor,dividendo,alumno\r\n"
                      "2026-01-02T10:00:00+01:00,english,3,7,6405,Ana\r\n")
        << QStringList {"6405/7 english w0 k0.0.3.0.0.0.0 done Ana"} << 0;
    QTest::newRow("a header whose date is not the first column is still a header")
        << QByteArray("alumno,dividendo,divisor,fecha_hora\r\n"
                      "Ana,6405,7,2026-01-02T10:00:00+01:00\r\n")
        << QStringList {"6405/7 abreviado w0 k0.0.0.0.0.0.0 done Ana"} << 0;
    // Unknown names such as nota and color are passed over by position, a quoted comma inside one
    // included. A moment that does not read, such as "x", costs no line.
    QTest::newRow("unknown columns are passed over")
        << QByteArray("fecha_hora,nota,dividendo,color,divisor,cifras_mal\r\n"
                      "x,\"bien, muy bien\",918,azul,9,4\r\n")
        << QStringList {"918/9 abreviado w4 k0.0.0.0.0.0.0 done "} << 0;
    // Inside quotes, a CR LF belongs to the field and does not end the line, so the pupil keeps
    // it.
    QTest::newRow("quoted fields hold commas, doubled quotes and line ends")
        << QByteArray("fecha_hora,dividendo,divisor,alumno\r\n"
                      "x,\"12\",3,\"Ana, \"\"la\"\"\r\nP\xC3\xA9rez\"\r\n")
        << QStringList {QString::fromUtf8(
               "12/3 abreviado w0 k0.0.0.0.0.0.0 done Ana, \"la\"\r\nPérez")}
        << 0;
    // A line that reads as a header replaces the column map, so the same "x,100,4" reads as 100/4
    // and then as 4/100.
    QTest::newRow("a second header names the columns of the lines after it")
        << QByteArray("fecha_hora,dividendo,divisor\r\nx,100,4\r\n"
                      "fecha_hora,divisor,dividendo\r\nx,100,4\r\n")
        << QStringList {"100/4 abreviado w0 k0.0.0.0.0.0.0 done ",
                        "4/100 abreviado w0 k0.0.0.0.0.0.0 done "}
        << 0;
    // The cut line lacks a divisor, so it is skipped and counted once, and the program's line
    // after it still reads whole.
    QTest::newRow("a line cut before its divisor is skipped and the next one read")
        << "2026-01-02T10:00:00+01:00,4050\r\n" + line << QStringList {writtenSummary} << 1;
    // Keeps the first seven fields, up to cifras_mal, so w6 survives while every later column
    // takes its default.
    QTest::newRow("a line cut after its divisor keeps the columns it has")
        << QByteArray(line.split(',').mid(0, 7).join(',')) + "\r\n"
        << QStringList {"40506/19 abreviado w6 k0.0.0.0.0.0.0 done "} << 0;
    QTest::newRow("a line cut inside a quoted field at the end of the bytes still reads")
        << QByteArray("fecha_hora,dividendo,divisor,alumno\r\nx,77,7,\"Lu, ci")
        << QStringList {"77/7 abreviado w0 k0.0.0.0.0.0.0 done Lu, ci"} << 0;
    // Each of "tres", "-1", "3x", an empty field and 99999999999 makes its line unreadable. Only
    // the last line, with 2, reads, giving 5 skipped.
    QTest::newRow("a count that is not a number skips its line")
        << QByteArray("fecha_hora,dividendo,divisor,cifras_mal\r\n"
                      "x,50,5,tres\r\nx,50,5,-1\r\nx,50,5,3x\r\nx,50,5,\r\n"
                      "x,50,5,99999999999\r\nx,50,5,2\r\n")
        << QStringList {"50/5 abreviado w2 k0.0.0.0.0.0.0 done "} << 5;
    // Nine digits, an empty number or an inner space each cost the line, as DivideDigits refuses
    // them too.
    QTest::newRow("numbers the board cannot hold are skipped")
        << QByteArray("fecha_hora,dividendo,divisor\r\nx,123456789,3\r\nx,12,\r\nx,,3\r\n"
                      "x,1 2,3\r\nx,12,3\r\n")
        << QStringList {"12/3 abreviado w0 k0.0.0.0.0.0.0 done "} << 4;
    // The garbage costs two skipped lines and does not disturb reading the program's line after
    // it.
    QTest::newRow("binary garbage is skipped and the program's line after it read")
        << QByteArray("\x00\xff\x01,\x02\x80\"\x00\"\n\x7f,,,\r", 15) + line
        << QStringList {writtenSummary} << 2;
    // An unknown or empty method keeps the line but clears knownMethod, shown as "?".
    QTest::newRow("a method the program does not know is marked as such")
        << QByteArray("fecha_hora,dividendo,divisor,metodo\r\nx,81,9,chino\r\nx,81,9,\r\n")
        << QStringList {"81/9 ? w0 k0.0.0.0.0.0.0 done ", "81/9 ? w0 k0.0.0.0.0.0.0 done "} << 0;
    // Month 13 leaves finishedAt empty, but the line still counts because its dividend and divisor
    // read.
    QTest::newRow("a moment that does not read leaves the date empty and the line read")
        << QByteArray("2026-13-02T10:00:00+01:00,81,9\r\n")
        << QStringList {"81/9 abreviado w0 k0.0.0.0.0.0.0 done "} << 0;
    QTest::newRow("a header alone holds no division")
        << bytesOf(RecordHeader()) << QStringList {} << 0;
}

void TstRecordReader::oddRecordsAreReadByName()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, expected);
    QFETCH(int, skipped);
    // However the bytes come, in one piece or a byte at a time, they read the same.
    for (const qsizetype chunk : {0, 1, 5}) {
        const ReadBack back = readRecord(bytes, chunk);
        QCOMPARE(summaries(back), expected);
        QCOMPARE(back.skipped, skipped);
        // entriesRead counts only the entries handed to the callback, so it equals the number of
        // summaries.
        QCOMPARE(back.entriesRead, expected.size());
    }
}

// The prefix "x,12,3," makes each long line a readable division if it were kept, so keeping or
// skipping it shows in the counts. The program's line is appended after each case.
void TstRecordReader::longLinesAreSkippedAndTheNextOneRead_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<int>("entries");
    QTest::addColumn<int>("skipped");

    const qsizetype limit = qsizetype(RecordReader::MaxLineBytes);
    const QByteArray start = "x,12,3,";
    // MaxLineBytes counts the bytes before the line end. A line of exactly that many reads, and
    // one byte more is skipped.
    QTest::newRow("a line of exactly the longest length reads")
        << start + QByteArray(limit - start.size(), 'a') + "\r\n"
        << 1 << 0;
    QTest::newRow("a line a byte longer is skipped")
        << start + QByteArray(limit - start.size() + 1, 'a') + "\r\n"
        << 0 << 1;
    // 8 * 16 times the limit in commas is skipped as one line, not once per limit-sized stretch.
    QTest::newRow("a line of many megabytes is skipped once") << start
            + QByteArray(8 * limit * 16, ',') + "\n" << 0 << 1;
    // The open quote would swallow the line end and the program's line after it. Reading stops at
    // the length limit instead, so only one line is lost and the program's line still reads.
    QTest::newRow("a quote that never closes costs the lines up to the longest length only")
        << "x,12,3,\"" + QByteArray(limit, 'b') + "\r\n"
        << 0 << 1;
    // The quoted run of line feeds passes the limit and is skipped. What follows is read as
    // ordinary lines, where the closing end" line gives the second skip.
    QTest::newRow("a long quoted field of line ends is skipped, its rest read as lines")
        << "x,12,3,\"" + QByteArray(limit + 10, '\n') + "end\"\r\n"
        << 0 << 2;
}

void TstRecordReader::longLinesAreSkippedAndTheNextOneRead()
{
    QFETCH(QByteArray, before);
    QFETCH(int, entries);
    QFETCH(int, skipped);
    const QByteArray after = bytesOf(RecordLine(written()));
    // Chunks of 4096 and the odd 4093 put the feed boundaries at different places relative to the
    // length limit.
    for (const qsizetype chunk : {0, 4096, 4093}) {
        const ReadBack back = readRecord(before + after, chunk);
        // Every case ends with the program's line read, one entry more than the long line gives.
        QCOMPARE(back.entriesRead, entries + 1);
        QCOMPARE(back.skipped, skipped);
        QCOMPARE(summary(back.entries.back()),
                 QStringLiteral("40506/19 restas w6 k1.0.2.0.1.0.2 left "));
    }
}

QTEST_GUILESS_MAIN(TstRecordReader)
#include "tst_recordreader.moc"
