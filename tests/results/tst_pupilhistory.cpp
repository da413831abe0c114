// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/recordline.h"
#include "results/record/divisionrecord.h"
#include "results/record/pupilhistory.h"
#include "tests/support/messagecapture.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <numeric>
#include <sys/stat.h>

using namespace repartix;
using namespace repartix::test;

namespace {

// A division with a forgotten zero, of the pupil, in the method.
std::string forgottenZero(const std::string &pupil, DivisionMethod method)
{
    // 40506 divided by 5 is 8101 with remainder 1, a quotient with a zero inside it, so a
    // forgotten zero is a mistake this division can really hold.
    FinishedDivision division;
    division.dividend = "40506";
    division.divisor = "5";
    division.digitsToWrite = 9;
    division.wrongDigits = 1;
    // The mistakes array is indexed by the mistake kind cast to a size: one missing quotient zero
    // is the single mistake the reader has to find on the line.
    division.mistakes[std::size_t(MistakeKind::MissingQuotientZero)] = 1;
    division.method = method;
    division.pupil = pupil;
    // The line as the record stores it, converted to text so that cases can append it after
    // RecordHeader().
    return RecordLine(division);
}

// A line of a record whose header is reorderedHeader.
QByteArray reorderedLine(const char *pupil, const char *at, int wrongDigits)
{
    // The fields follow ReorderedHeader: pupil, time, then 845 and 13 (which divide exactly to
    // 65), the wrong digits, and the state, ending in CRLF.
    return QByteArray(pupil) + ',' + at + ",845,13," + QByteArray::number(wrongDigits)
        + ",terminada\r\n";
}

// The columns are in an order of their own, so a reader that placed fields by position rather than
// by the header's names would read the wrong columns.
constexpr const char *ReorderedHeader = "alumno,fecha_hora,dividendo,divisor,cifras_mal,estado\r\n";

// The record a case reads, in its own folder; an empty one is no file at all.
bool writeRecord(const QTemporaryDir &folder, const QByteArray &record)
{
    // An empty record writes nothing, so the "no record yet" rows test a missing file, not an
    // empty one.
    if (record.isEmpty())
        return true;
    QFile file(folder.filePath(DivisionRecord::FileName));
    // This fails on a short write too, so a partly written record never reaches a case.
    return file.open(QIODevice::WriteOnly) && file.write(record) == record.size();
}

} // namespace

class TstPupilHistory : public QObject
{
    Q_OBJECT

private slots:
    void theirOwnLinesChooseTheirProblems_data();
    void theirOwnLinesChooseTheirProblems();
    void aPipeInTheRecordsPlaceIsNotRead();
    void theirWeeksForTheNotebook_data();
    void theirWeeksForTheNotebook();
};

void TstPupilHistory::theirOwnLinesChooseTheirProblems_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<QString>("pupil");
    QTest::addColumn<bool>("practisesZeros");
    QTest::addColumn<QByteArray>("reported");

    // Three rounds give six interleaved lines: three forgotten zeros for Ana in the abbreviated
    // method, and three for Luis in the subtractions method.
    QByteArray anas = QByteArray::fromStdString(RecordHeader());
    for (int i = 0; i < 3; ++i) {
        anas += QByteArray::fromStdString(forgottenZero("Ana", DivisionMethod::Abbreviated));
        anas += QByteArray::fromStdString(forgottenZero("Luis", DivisionMethod::Subtractions));
    }
    QTest::newRow("Ana's forgotten zeros choose zeros for her")
        << anas << "Ana" << true << QByteArray();
    // Luis's zeros were made in subtractions, but the case asks for the abbreviated method, so
    // nothing is chosen for him.
    QTest::newRow("not for Luis, whose were in another method")
        << anas << "Luis" << false << QByteArray();
    // Every line names a pupil, so none of them belongs to the child without a name.
    QTest::newRow("nor for a child without a name") << anas << "" << false << QByteArray();
    // Two broken lines are added, "garbage" and a quoted field left open at the end of the file;
    // both are counted in the one message, and Ana's three good lines still choose zeros.
    QTest::newRow("lines that do not read are passed over and said")
        << anas + "garbage\r\n\"cut"
        << "Ana" << true << QByteArray("registro.csv: 2 lines that do not read passed over");
    QTest::newRow("no record yet") << QByteArray() << "Ana" << false << QByteArray();
}

void TstPupilHistory::theirOwnLinesChooseTheirProblems()
{
    QFETCH(QByteArray, record);
    QFETCH(QString, pupil);
    QFETCH(bool, practisesZeros);
    QFETCH(QByteArray, reported);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(writeRecord(folder, record));
    // It is made before the read so that it catches whatever ReadPupilHistory reports.
    MessageCapture messages;
    const ProblemChooser chooser = ReadPupilHistory(folder.path(), pupil.toStdString());
    QCOMPARE(chooser.nextPractice(DivisionMethod::Abbreviated) == Practice::Zero, practisesZeros);
    const QByteArray said = messages.take();
    // An empty "reported" demands silence; otherwise the captured text must contain it. The
    // captured text is printed when the check fails.
    QVERIFY2(reported.isEmpty() ? said.isEmpty() : said.contains(reported), said.constData());
}

void TstPupilHistory::aPipeInTheRecordsPlaceIsNotRead()
{
    // Nobody writes into it: a reader that opened it for reading would wait for ever.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // A named pipe, readable and writable by the owner only, takes the record's place.
    QVERIFY(::mkfifo(QFile::encodeName(folder.filePath(DivisionRecord::FileName)).constData(), 0600)
            == 0);
    MessageCapture messages;
    const ProblemChooser chooser = ReadPupilHistory(folder.path(), "Ana");
    // No practice is chosen and something is said, instead of the read waiting on the pipe.
    QVERIFY(!chooser.nextPractice(DivisionMethod::Abbreviated));
    QVERIFY(!messages.take().isEmpty());
    // The weeks reader is checked on the same pipe: it counts nothing and also reports.
    QCOMPARE(ReadPupilWeeks(folder.path(), "Ana", {2026, 12, 10}).counted(), 0);
    QVERIFY(!messages.take().isEmpty());
}

void TstPupilHistory::theirWeeksForTheNotebook_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<QString>("pupil");
    QTest::addColumn<qint64>("tailBytes"); // 0: the whole record
    QTest::addColumn<bool>("goOn");
    QTest::addColumn<QList<int>>("done"); // the last three of the eight weeks to 10 December
    QTest::addColumn<QList<int>>("clean");

    // Ana's lines fall on 24 November (none wrong), 8 December (one wrong) and 9 December (none
    // wrong). With weeks starting 23 November, 30 November and 7 December, she has 1, 0 and 2
    // done, with 1, 0 and 1 clean. The nameless line of 1 December, with 2 wrong, gives the row
    // without a pupil 0, 1 and 0 done, none clean.
    QByteArray mixed = ReorderedHeader;
    mixed += reorderedLine("Ana", "2026-11-24T10:00:00+01:00", 0);
    mixed += reorderedLine("Luis", "2026-11-24T10:01:00+01:00", 0);
    mixed += reorderedLine("", "2026-12-01T10:00:00+01:00", 2);
    mixed += reorderedLine("Ana", "2026-12-08T10:00:00+01:00", 1);
    mixed += reorderedLine("Ana", "2026-12-09T10:00:00+01:00", 0);
    // A line with a control byte and a 0xff byte, which is not valid text.
    mixed += "garbage\r\n\x01\xff\r\n";
    QTest::newRow("her lines among others', by the header's names, garbage passed over")
        << mixed << "Ana" << qint64(0) << true << QList {1, 0, 2} << QList {1, 0, 1};
    QTest::newRow("without a pupil, the lines that name none")
        << mixed << "" << qint64(0) << true << QList {0, 1, 0} << QList {0, 0, 0};
    // goOn is false, so the stop callback halts the reader before its first piece.
    QTest::newRow("stopped before the first piece, nothing counted")
        << mixed << "Ana" << qint64(0) << false << QList {0, 0, 0} << QList {0, 0, 0};
    QTest::newRow("no record yet")
        << QByteArray() << "Ana" << qint64(0) << true << QList {0, 0, 0} << QList {0, 0, 0};

    // Past the tail: a week of old lines that would count if read, then the last lines, the
    // tail starting inside the first of those.
    QByteArray longer = ReorderedHeader;
    // 2000 lines of 25 November would put 2000 into the first compared week if they were read.
    for (int i = 0; i < 2000; ++i)
        longer += reorderedLine("Ana", "2026-11-25T10:00:00+01:00", 0);
    const QByteArray last = reorderedLine("Ana", "2026-12-09T11:00:00+01:00", 0);
    for (int i = 0; i < 4; ++i)
        longer += last;
    // The four last lines take 4 × size bytes, so a tail of 3 × size + 5 begins 5 bytes before the
    // end of the first of them. That cut line is dropped, leaving 3 whole lines, and the header is
    // still read to name the columns.
    QTest::newRow("a long record: its header and the whole lines of its tail")
        << longer << "Ana" << qint64(last.size() * 3 + 5) << true << QList {0, 0, 3}
        << QList {0, 0, 3};
}

void TstPupilHistory::theirWeeksForTheNotebook()
{
    QFETCH(QByteArray, record);
    QFETCH(QString, pupil);
    QFETCH(qint64, tailBytes);
    QFETCH(bool, goOn);
    QFETCH(QList<int>, done);
    QFETCH(QList<int>, clean);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(writeRecord(folder, record));
    const PupilWeeks weeks = ReadPupilWeeks(
        folder.path(), pupil.toStdString(), {2026, 12, 10}, [goOn] { return goOn; },
        tailBytes > 0 ? tailBytes : MaxRecordBytesRead);
    const std::vector<WeekFigures> series = weeks.weeks();
    // The series always has Shown weeks, and the last one is the week of 10 December, which begins
    // on Monday the 7th.
    QCOMPARE(int(series.size()), PupilWeeks::Shown);
    QCOMPARE(series.back().monday, DayNumber({2026, 12, 7}));
    QList<int> doneGot;
    QList<int> cleanGot;
    for (std::size_t w = series.size() - 3; w < series.size(); ++w) {
        doneGot.append(series[w].done);
        cleanGot.append(series[w].clean);
    }
    QCOMPARE(doneGot, done);
    QCOMPARE(cleanGot, clean);
    // Every row puts all its lines into the three compared weeks, so the total counted equals the
    // sum of "done".
    QCOMPARE(weeks.counted(), std::accumulate(done.cbegin(), done.cend(), 0));
}

// No widgets are needed here, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TstPupilHistory)
#include "tst_pupilhistory.moc"
