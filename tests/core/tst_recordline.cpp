// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/recordline.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace repartix;

namespace {

// A fixed local moment whose last field is the UTC offset in seconds (3600 is +01:00). The other
// tests copy it and change single fields.
LocalDateTime madridWinterMorning()
{
    return {2026, 12, 3, 9, 5, 7, 3600};
}

} // namespace

class TstRecordLine : public QObject
{
    Q_OBJECT

private slots:
    void formatDateTime_data();
    void formatDateTime();
    void csvField_data();
    void csvField();
    void divideDigits_data();
    void divideDigits();
    void recordLineHoldsEveryColumnInOrder();
    void recordLineQuotesAPictureNameWithAComma();
    void aSpreadsheetReadsTheDateAndTheTime();
    void secondsAreRoundedAndNeverNegative_data();
    void secondsAreRoundedAndNeverNegative();
};

// Offsets are whole seconds, written as sign, hours and minutes. For example, -(3 * 3600 + 1800) =
// -12600 s is 3 h 30 min west, written -03:30, and 5 * 3600 + 45 * 60 = 20700 s is +05:45.
void TstRecordLine::formatDateTime_data()
{
    QTest::addColumn<int>("offsetSeconds");
    QTest::addColumn<QString>("expected");

    QTest::newRow("an hour east of UTC") << 3600 << "2026-12-03T09:05:07+01:00";
    // A zero offset gets an explicit +00:00, so every value has the same length and shape.
    QTest::newRow("UTC is written as +00:00, not Z") << 0 << "2026-12-03T09:05:07+00:00";
    QTest::newRow("west of UTC") << -3 * 3600 << "2026-12-03T09:05:07-03:00";
    QTest::newRow("half an hour west of UTC") << -(3 * 3600 + 1800) << "2026-12-03T09:05:07-03:30";
    QTest::newRow("quarter-hour offset") << 5 * 3600 + 45 * 60 << "2026-12-03T09:05:07+05:45";
}

void TstRecordLine::formatDateTime()
{
    QFETCH(int, offsetSeconds);
    QFETCH(QString, expected);
    LocalDateTime moment = madridWinterMorning();
    moment.utcOffsetSeconds = offsetSeconds;
    QCOMPARE(QString::fromStdString(FormatDateTime(moment)), expected);
}

// A field is quoted only when it holds a comma, a double quote, a line feed or a carriage return,
// and any quotes inside are doubled.
void TstRecordLine::csvField_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("field");

    QTest::newRow("plain text as it stands") << "12.bmp"
                                             << "12.bmp";
    QTest::newRow("empty stays empty") << ""
                                       << "";
    QTest::newRow("a comma is quoted") << "a,b.bmp"
                                       << "\"a,b.bmp\"";
    QTest::newRow("a quote is doubled inside quotes") << "say \"hi\""
                                                      << "\"say \"\"hi\"\"\"";
    QTest::newRow("a line feed is quoted") << "a\nb"
                                           << "\"a\nb\"";
    QTest::newRow("a carriage return is quoted") << "a\rb"
                                                 << "\"a\rb\"";
    // Semicolons are left bare, so the comma alone is treated as the separator.
    QTest::newRow("spaces and semicolons need no quotes") << "a b;c"
                                                          << "a b;c";
    QTest::newRow("UTF-8 as it stands") << u"división.bmp"_qs << u"división.bmp"_qs;
}

void TstRecordLine::csvField()
{
    QFETCH(QString, text);
    QFETCH(QString, field);
    QCOMPARE(QString::fromStdString(CsvField(text.toStdString())), field);
}

// DivideDigits takes both numbers as digit strings and returns no value when either is not a
// number the board can hold.
void TstRecordLine::divideDigits_data()
{
    QTest::addColumn<QString>("dividend");
    QTest::addColumn<QString>("divisor");
    QTest::addColumn<bool>("divides");
    QTest::addColumn<int>("quotient");
    QTest::addColumn<int>("remainder");

    // 7 * 1410 = 9870, leaving 6.
    QTest::newRow("with a remainder") << "9876"
                                      << "7" << true << 1410 << 6;
    QTest::newRow("without a remainder") << "845"
                                         << "5" << true << 169 << 0;
    // Eight digits is the largest dividend accepted; the nine-digit row below is refused.
    QTest::newRow("largest problem") << "99999999"
                                     << "2" << true << 49999999 << 1;
    QTest::newRow("divisor one below dividend") << "99999999"
                                                << "99999998" << true << 1 << 1;
    // Leading zeros are read as the value, so "0045" by "07" is 45 by 7, giving 6 remainder 3.
    QTest::newRow("leading zeros read as the number") << "0045"
                                                      << "07" << true << 6 << 3;
    // A zero divisor, a letter or an empty divisor gives no result at all rather than a zero
    // quotient.
    QTest::newRow("divisor 0") << "45"
                               << "0" << false << 0 << 0;
    QTest::newRow("nine digits") << "123456789"
                                 << "2" << false << 0 << 0;
    QTest::newRow("letters") << "12a"
                             << "2" << false << 0 << 0;
    QTest::newRow("empty divisor") << "12"
                                   << "" << false << 0 << 0;
}

void TstRecordLine::divideDigits()
{
    QFETCH(QString, dividend);
    QFETCH(QString, divisor);
    QFETCH(bool, divides);
    QFETCH(int, quotient);
    QFETCH(int, remainder);

    const auto result = DivideDigits(dividend.toStdString(), divisor.toStdString());
    QCOMPARE(result.has_value(), divides);
    if (result) {
        QCOMPARE(result->quotient, quotient);
        QCOMPARE(result->remainder, remainder);
    }
}

// The header is what every record line must match: 24 comma-separated names ending in CR LF.
void TstRecordLine::recordLineHoldsEveryColumnInOrder()
{
    QCOMPARE(QString::fromStdString(RecordHeader()),
             QStringLiteral("fecha_hora,dividendo,divisor,cociente,resto,cifras_a_escribir,"
                            "cifras_mal,segundos,imagen,cociente_grande,cociente_pequeno,"
                            "cero_olvidado,al_restar,al_bajar,sin_cifra,ayudas,"
                            "pasos_resueltos,estado,multiplicacion,metodo,fecha,hora,alumno,"
                            "practica\r\n"));

    // Every kind a different count, so a column out of place shows; the product's kind comes
    // after the state, where it joined the record.
    FinishedDivision division {madridWinterMorning(), "9876", "7", 11, 21, 83'400, "3.bmp",
                               {1, 2, 3, 4, 5, 6, 9}, 7,      8};
    // Subtractions is written as "restas". When the method is left at its default, the column
    // reads "abreviado", as the lines below show.
    division.method = DivisionMethod::Subtractions;
    division.pupil = "Ana, la de 4º";
    division.practice = "cero";
    // Quotient and remainder are computed from the digits (9876 / 7 = 1410 remainder 6), and 83400
    // ms become 83 seconds. The first six mistake counts fill cociente_grande to sin_cifra, and
    // the seventh, 9, lands in multiplicacion after estado. Fecha and hora repeat the moment split
    // in two, and the pupil is quoted for its comma.
    QCOMPARE(QString::fromStdString(RecordLine(division)),
             QStringLiteral("2026-12-03T09:05:07+01:00,9876,7,1410,6,11,21,83,3.bmp,1,2,3,4,5,6,7,"
                            "8,terminada,9,restas,2026-12-03,09:05:07,\"Ana, la de 4º\",cero\r\n"));

    // Fields left out keep their defaults: zero counts, no pupil or practice, and the default
    // method. 4000 ms give 4 seconds, and 45 / 9 = 5 remainder 0.
    const FinishedDivision unsaved {madridWinterMorning(), "45", "9", 3, 0, 4'000, ""};
    QCOMPARE(QString::fromStdString(RecordLine(unsaved)),
             QStringLiteral("2026-12-03T09:05:07+01:00,45,9,5,0,3,0,4,,0,0,0,0,0,0,0,0,terminada,0,"
                            "abreviado,2026-12-03,09:05:07,,\r\n"));

    // Left before its last digit: no picture, and the last column says so.
    FinishedDivision left {madridWinterMorning(), "98765432", "1234", 23, 5, 600'000, ""};
    // With left set, the state column reads "dejada" instead of "terminada". 98765432 / 1234 =
    // 80036 remainder 1008, and 600000 ms make 600 seconds.
    left.left = true;
    QCOMPARE(QString::fromStdString(RecordLine(left)),
             QStringLiteral("2026-12-03T09:05:07+01:00,98765432,1234,80036,1008,23,5,600,,0,0,0,0,"
                            "0,0,0,0,dejada,0,abreviado,2026-12-03,09:05:07,,\r\n"));
}

// 50 / 7 leaves remainder 1 and 1000 ms give 1 second, so the ",1," just before the quoted picture
// is the seconds column.
void TstRecordLine::recordLineQuotesAPictureNameWithAComma()
{
    const FinishedDivision division {madridWinterMorning(), "50", "7", 4, 0, 1'000, "1,5.bmp"};
    const QString line = QString::fromStdString(RecordLine(division));
    QVERIFY2(line.contains(QStringLiteral(",1,\"1,5.bmp\",")), qPrintable(line));
    QVERIFY2(line.endsWith(QStringLiteral(",terminada,0,abreviado,2026-12-03,09:05:07,,\r\n")),
             qPrintable(line));
    // The comma in the name adds no line break: the only line feed is the CR LF that ends the
    // record.
    QCOMPARE(line.count(QLatin1Char('\n')), 1);
}

// Skipped unless soffice is found on the path. When it runs, it checks end to end that the fecha
// and hora columns are typed as a date and a time on import, while fecha_hora stays text.
void TstRecordLine::aSpreadsheetReadsTheDateAndTheTime()
{
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty())
        QSKIP("soffice is not installed (libreoffice-calc-nogui): the record is not opened in a "
              "spreadsheet");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // A moment late in the evening at +01:00, so a converter that shifted the time to UTC would
    // show a different hour from the expected cells below.
    const FinishedDivision late {
        {2026, 12, 13, 23, 12, 36, 3600}, "9876", "7", 11, 0, 83'400, "1.bmp"};
    QFile record(dir.filePath(QStringLiteral("registro.csv")));
    QVERIFY(record.open(QIODevice::WriteOnly));
    record.write(QByteArray::fromStdString(RecordHeader() + RecordLine(late)));
    record.close();

    // Opened as a double click opens it (comma, UTF-8, the import's other settings as they come),
    // and saved as a flat spreadsheet whose cells say what Calc took them for.
    QProcess calc;
    // The user installation points into the temporary directory, so the conversion starts from a
    // fresh profile and leaves the user's own untouched. The output goes into the same directory
    // as registro.fods.
    calc.start(soffice,
               {"-env:UserInstallation=" + QUrl::fromLocalFile(dir.filePath("profile")).toString(),
                "--headless", "--convert-to", "fods", "--infilter=CSV:44,34,76,1", "--outdir",
                dir.path(), record.fileName()});
    // Waits at most 180000 ms, so a stuck conversion fails the test instead of hanging it.
    QVERIFY(calc.waitForFinished(180'000));
    QCOMPARE(calc.exitCode(), 0);
    QFile sheet(dir.filePath(QStringLiteral("registro.fods")));
    QVERIFY2(sheet.open(QIODevice::ReadOnly), calc.readAllStandardError().constData());
    const QString xml = QString::fromUtf8(sheet.readAll());

    QStringList types; // the second row's cells, in order
    // The search for the second row starts one character past the first row's tag, so it passes
    // over the header row and lands on the data row.
    const qsizetype row = xml.indexOf(QStringLiteral("<table:table-row"),
                                      xml.indexOf(QStringLiteral("<table:table-row")) + 1);
    // Captures each cell's value type and, when present, its date or time value. Cells with no
    // value type do not match at all.
    static const QRegularExpression cell(
        QStringLiteral("<table:table-cell[^>]*office:value-type=\"([a-z]+)\"(?:[^>]*"
                       "office:(?:date|time)-value=\"([^\"]+)\")?"));
    // Matching starts at the data row and runs to the end of the document, so any later rows would
    // add their cells too.
    for (const QRegularExpressionMatch &match : cell.globalMatch(xml, row))
        types << match.captured(1) + (match.captured(2).isEmpty() ? "" : " " + match.captured(2));
    QVERIFY2(types.size() >= 3, qPrintable(types.join(u'|')));
    QCOMPARE(types.first(), "string"); // fecha_hora stays as it is, text to a spreadsheet
    // The date cell keeps the local day and the time cell the local clock time, the latter written
    // as an ISO 8601 duration. The test relies on the empty alumno and practica cells carrying no
    // value type, so these two are the last matched.
    QCOMPARE(types.at(types.size() - 2), "date 2026-12-13");
    QCOMPARE(types.last(), "time PT23H12M36S");
}

// Milliseconds are rounded to the nearest second with halves going up, and a negative duration is
// clamped to zero.
void TstRecordLine::secondsAreRoundedAndNeverNegative_data()
{
    QTest::addColumn<qint64>("milliseconds");
    QTest::addColumn<QString>("seconds");

    QTest::newRow("under half a second is 0") << qint64(499) << "0";
    QTest::newRow("half a second rounds up") << qint64(500) << "1";
    QTest::newRow("just under a minute and a half") << qint64(89'499) << "89";
    QTest::newRow("an hour") << qint64(3'600'000) << "3600";
    QTest::newRow("a clock that went back counts as 0") << qint64(-5'000) << "0";
}

void TstRecordLine::secondsAreRoundedAndNeverNegative()
{
    QFETCH(qint64, milliseconds);
    QFETCH(QString, seconds);
    const FinishedDivision division {madridWinterMorning(), "50", "7", 4, 1, milliseconds, "1.bmp"};
    const QStringList fields
        = QString::fromStdString(RecordLine(division)).trimmed().split(QLatin1Char(','));
    // Splitting on commas is exact here because no field of this line holds one. 24 matches the
    // header, and index 7 is segundos.
    QCOMPARE(fields.size(), 24);
    QCOMPARE(fields.at(7), seconds);
}

QTEST_APPLESS_MAIN(TstRecordLine)
#include "tst_recordline.moc"
