// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/record/divisionrecord.h"
#include "tests/support/messagecapture.h"
#include "tests/support/scriptedclock.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

using namespace repartix;
using namespace repartix::test;

namespace {

// The header a new record gets: 24 columns, ending with CRLF.
const QByteArray Header
    = "fecha_hora,dividendo,divisor,cociente,resto,cifras_a_escribir,"
      "cifras_mal,segundos,imagen,cociente_grande,cociente_pequeno,"
      "cero_olvidado,al_restar,al_bajar,sin_cifra,ayudas,pasos_resueltos,estado,multiplicacion,"
      "metodo,fecha,hora,alumno,practica\r\n";
// The end of a line without mistakes or help, finished at time on the scripted clock's day.
QByteArray noNotes(const char *time)
{
    // Starts at the comma after the picture column: eight zeros for the mistake, help and step
    // columns, the state, a zero multiplication count, the method, the date and the given time,
    // then empty pupil and practice columns.
    return QByteArray(",0,0,0,0,0,0,0,0,terminada,0,abreviado,2026-12-03,") + time + ",,\r\n";
}

// A file that cannot be read gives a marker instead of empty bytes, so it fails against an
// expected empty file.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Creates the parent folders first; a short write counts as a failure.
[[nodiscard]] bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && file.write(bytes) == bytes.size();
}

FinishedDivision division(const char *dividend, const char *divisor, const char *picture)
{
    FinishedDivision finished;
    finished.finishedAt = {2026, 12, 13, 9, 30, 0, 3600};
    finished.dividend = dividend;
    finished.divisor = divisor;
    finished.pictureName = picture;
    return finished;
}

// A division's end as the program takes it: timed by the record's clock, appended by the writer's
// record.
bool finishedAndAppended(const DivisionRecord &record, const QString &dividend,
                         const QString &divisor, int digitsToWrite, std::int16_t wrongDigits,
                         const QString &pictureName, const NoteCounts &notes,
                         DivisionMethod method = DivisionMethod::Abbreviated)
{
    // A new writer per division, so each append opens the file again the way a separate program
    // would.
    RecordWriter writer(record.folder());
    const DivisionSummary division {dividend.toStdString(),
                                    divisor.toStdString(),
                                    digitsToWrite,
                                    wrongDigits,
                                    notes,
                                    method,
                                    false};
    // The time and seconds come from the record's clock through finishedNow(); append() reports
    // whether the line reached the file.
    return writer.append(recordLine(record.finishedNow({}, division), pictureName));
}

// Another program's lock on the file, held as long as the object lives.
class ForeignLock
{
public:
    // Opens the file, creating it if absent, and takes an exclusive non-blocking lock; if someone
    // else holds it, isHeld() stays false.
    explicit ForeignLock(const QString &path)
        : m_fd(::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666))
    {
        // A lock of its own open file: it stops this process's other opens as another's would.
        m_held = m_fd >= 0 && ::flock(m_fd, LOCK_EX | LOCK_NB) == 0;
    }
    ~ForeignLock() { release(); }
    ForeignLock(const ForeignLock &) = delete;
    ForeignLock &operator=(const ForeignLock &) = delete;

    bool isHeld() const { return m_held; }
    // Closing the descriptor drops the lock; resetting it to -1 makes a second call, such as the
    // destructor's, do nothing.
    void release()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
        m_held = false;
    }

private:
    int m_fd;
    bool m_held = false;
};

} // namespace

class TstDivisionRecord : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void recordIsKeptUnderTheUserDataFolder_data();
    void recordIsKeptUnderTheUserDataFolder();
    void eachDivisionAddsOneLineAndARestartAddsMore();
    void handEditedRecordIsAppendedTo();
    void recordWithTheOlderColumnsKeepsItsHeader();
    void unwritableRecordReportsOneLineAndGoesOn_data();
    void unwritableRecordReportsOneLineAndGoesOn();
    void lineHeldOffByALockGoesInWithTheNext();
    void lineNeverWrittenIsPrintedAtTheEnd();
    void twoPupilsOnOneAccountKeepTheirOwnLines();

private:
    // A fresh folder per test that stands in as the home folder.
    std::unique_ptr<QTemporaryDir> m_home;
};

void TstDivisionRecord::init()
{
    // HOME and XDG_DATA_HOME point inside the new folder, so the record is written there, under
    // data/repartix by default.
    m_home = std::make_unique<QTemporaryDir>();
    QVERIFY(m_home->isValid());
    qputenv("HOME", QFile::encodeName(m_home->path()));
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_home->filePath(QStringLiteral("data"))));
}

void TstDivisionRecord::cleanup()
{
    m_home.reset();
}

void TstDivisionRecord::recordIsKeptUnderTheUserDataFolder_data()
{
    // The temporary path is not known when rows are made, so "<home>" is replaced in the test
    // itself.
    QTest::addColumn<QByteArray>("dataHome"); // XDG_DATA_HOME; empty: unset
    QTest::addColumn<QString>("folder"); // under the home folder

    // clang-format off
    QTest::newRow("an absolute data folder holds it") << QByteArray("<home>/data") << "data/repartix";
    QTest::newRow("without a data folder it is under .local/share")
        << QByteArray() << ".local/share/repartix";
    // The expected folder shows that a relative data folder falls back to the home's .local/share,
    // as without one.
    QTest::newRow("a relative data folder is ignored") << QByteArray("rel/data")
                                                       << ".local/share/repartix";
    // clang-format on
}

void TstDivisionRecord::recordIsKeptUnderTheUserDataFolder()
{
    QFETCH(QByteArray, dataHome);
    QFETCH(QString, folder);
    if (dataHome.isEmpty())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", dataHome.replace("<home>", QFile::encodeName(m_home->path())));

    QCOMPARE(divisionRecordFolder(), m_home->filePath(folder));
    QCOMPARE(DivisionRecord(divisionRecordFolder()).filePath(),
             m_home->filePath(folder + QStringLiteral("/registro.csv")));
}

void TstDivisionRecord::eachDivisionAddsOneLineAndARestartAddsMore()
{
    // Advanced only by hand, in milliseconds, so times and durations are exact.
    ScriptedClock time;
    const QString path = m_home->filePath(QStringLiteral("data/repartix/registro.csv"));
    {
        DivisionRecord record(divisionRecordFolder(), time.clock());
        // The seconds column counts from exerciseStarted(), not from the record's creation: 95 400
        // ms gives 95, and 60 + 95.4 s after the clock's start gives the time 09:02:35.
        time.advance(60'000); // the program ran a minute before the first start
        record.exerciseStarted();
        time.advance(95'400);
        QVERIFY(finishedAndAppended(record, QStringLiteral("9876"), QStringLiteral("7"), 11, 0,
                                    QStringLiteral("1.bmp"), {}));
        time.advance(20'000);
        record.exerciseStarted();
        time.advance(41'600);
        // Written with the subtractions, one product digit wrong among them.
        const NoteCounts notes {{0, 1, 0, 2, 0, 0, 1}, 4, 1};
        QVERIFY(finishedAndAppended(record, QStringLiteral("845"), QStringLiteral("23"), 7, 4,
                                    QStringLiteral("2.bmp"), notes, DivisionMethod::Subtractions));
    }
    // 9876 = 7 × 1410 + 6 and 845 = 23 × 36 + 17; the second line is 217 s in (155.4 + 20 + 41.6),
    // and its 41.6 s rounds to 42.
    const QByteArray twoDivisions = Header + "2026-12-03T09:02:35+01:00,9876,7,1410,6,11,0,95,1.bmp"
        + noNotes("09:02:35")
        + "2026-12-03T09:03:37+01:00,845,23,36,17,7,4,42,2.bmp,0,1,0,2,0,0,4,1,terminada,1,"
          "restas,2026-12-03,09:03:37,,\r\n";
    QCOMPARE(contents(path), twoDivisions);

    // The next run: a new record object, its pictures numbered from 1 again.
    time.advance(3'600'000);
    DivisionRecord afterRestart(divisionRecordFolder(), time.clock());
    afterRestart.exerciseStarted();
    time.advance(12'000);
    QVERIFY(finishedAndAppended(afterRestart, QStringLiteral("50"), QStringLiteral("8"), 3, 1,
                                QString(), {}));
    QCOMPARE(contents(path),
             twoDivisions + "2026-12-03T10:03:49+01:00,50,8,6,2,3,1,12," + noNotes("10:03:49"));
}

void TstDivisionRecord::handEditedRecordIsAppendedTo()
{
    // A teacher added a column of notes and left the last line without its line end.
    const QByteArray edited = "fecha,dividendo,divisor,nota\n2026-11-01,100,7,bien";
    const QString path = m_home->filePath(QStringLiteral("data/repartix/registro.csv"));
    QVERIFY(writeBytes(path, edited));

    ScriptedClock time;
    DivisionRecord record(divisionRecordFolder(), time.clock());
    record.exerciseStarted();
    time.advance(5'000);
    QVERIFY(finishedAndAppended(record, QStringLiteral("100"), QStringLiteral("7"), 4, 0,
                                QStringLiteral("1.bmp"), {}));
    QCOMPARE(contents(path),
             edited + "\r\n2026-12-03T09:00:05+01:00,100,7,14,2,4,0,5,1.bmp" + noNotes("09:00:05"));
}

void TstDivisionRecord::recordWithTheOlderColumnsKeepsItsHeader()
{
    // Written before the columns of mistakes by kind: header and lines stay byte for byte.
    const QByteArray older = "fecha_hora,dividendo,divisor,cociente,resto,cifras_a_escribir,"
                             "cifras_mal,segundos,imagen\r\n"
                             "2026-11-30T10:00:00+01:00,9876,7,1410,6,11,0,95,1.bmp\r\n";
    const QString path = m_home->filePath(QStringLiteral("data/repartix/registro.csv"));
    QVERIFY(writeBytes(path, older));

    ScriptedClock time;
    DivisionRecord record(divisionRecordFolder(), time.clock());
    record.exerciseStarted();
    time.advance(30'000);
    QVERIFY(finishedAndAppended(record, QStringLiteral("845"), QStringLiteral("13"), 7, 2,
                                QStringLiteral("1.bmp"), {{0, 0, 0, 2, 0, 0}, 1, 0}));
    // The older nine-column header stays, yet the new line carries every column; 845 = 13 × 65.
    QCOMPARE(contents(path),
             older
                 + "2026-12-03T09:00:30+01:00,845,13,65,0,7,2,30,1.bmp,0,0,0,2,0,0,1,0,terminada,0,"
                   "abreviado,2026-12-03,09:00:30,,\r\n");
}

void TstDivisionRecord::unwritableRecordReportsOneLineAndGoesOn_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("the data folder's place is taken by a file") << "file";
    QTest::newRow("the record is a link to someone else's file") << "link";
    QTest::newRow("there is no per-user data folder") << "none";
}

void TstDivisionRecord::unwritableRecordReportsOneLineAndGoesOn()
{
    QFETCH(QString, kind);
    const QString theirs = m_home->filePath(QStringLiteral("theirs.csv"));
    QVERIFY(writeBytes(theirs, "theirs\n"));
    QString folder = divisionRecordFolder();
    if (kind == QLatin1String("file")) {
        // A plain file where the data folder should be, so the record's folder cannot be created.
        QVERIFY(writeBytes(m_home->filePath(QStringLiteral("data")), "not a folder"));
    } else if (kind == QLatin1String("link")) {
        QVERIFY(QDir().mkpath(folder));
        // The record is a link to another file; the end check shows nothing was written through
        // it.
        QVERIFY(QFile::link(theirs, folder + QStringLiteral("/registro.csv")));
    } else {
        // An empty folder stands for having no per-user data folder.
        folder.clear();
    }

    ScriptedClock time;
    DivisionRecord record(folder, time.clock());
    MessageCapture capture;
    QVERIFY(capture.isCapturing());
    for (const char *picture : {"1.bmp", "2.bmp"}) {
        record.exerciseStarted();
        time.advance(1'000);
        QVERIFY(!finishedAndAppended(record, QStringLiteral("9876"), QStringLiteral("7"), 11, 0,
                                     QString::fromLatin1(picture), {}));
    }
    const QList<QByteArray> lines = capture.take().split('\n');
    // For each division which one it is, then its line in full, to be copied into the record by
    // hand; nothing after the last line end.
    QCOMPARE(lines.size(), 5);
    QVERIFY2(lines.at(0).startsWith("repartix: the division 9876 : 7 was not recorded "),
             lines.at(0));
    QCOMPARE(lines.at(1),
             "2026-12-03T09:00:01+01:00,9876,7,1410,6,11,0,1,1.bmp"
                 + noNotes("09:00:01").trimmed());
    QCOMPARE(lines.at(3),
             "2026-12-03T09:00:02+01:00,9876,7,1410,6,11,0,1,2.bmp"
                 + noNotes("09:00:02").trimmed());
    QCOMPARE(contents(theirs), QByteArray("theirs\n"));
}

void TstDivisionRecord::lineHeldOffByALockGoesInWithTheNext()
{
    const QString folder = m_home->filePath(QStringLiteral("data/repartix"));
    const QString path = folder + QStringLiteral("/registro.csv");
    QVERIFY(writeBytes(path, Header));
    // A separate open of the same file, so the writer's own lock attempt fails as it would against
    // another process.
    ForeignLock lock(path);
    QVERIFY(lock.isHeld());

    MessageCapture capture;
    RecordWriter writer(folder, 50);
    // The failed append reports exactly one line, naming the file and saying the line waits for
    // the next division.
    QVERIFY(!writer.append(division("9876", "7", "1.bmp")));
    const QByteArray reported = capture.take();
    QVERIFY2(reported.count('\n') == 1 && reported.contains("registro.csv")
                 && reported.contains("next division"),
             reported.constData());
    QCOMPARE(contents(path), Header); // nothing written while the lock was held

    lock.release();
    // The waiting line goes in first, then the new one, keeping their order.
    QVERIFY(writer.append(division("125", "5", "2.bmp")));
    QCOMPARE(contents(path),
             Header + QByteArray::fromStdString(RecordLine(division("9876", "7", "1.bmp")))
                 + QByteArray::fromStdString(RecordLine(division("125", "5", "2.bmp"))));
    QVERIFY(writer.waitingLines().isEmpty());
    // Once written, nothing is reported about the earlier failure.
    QCOMPARE(capture.take(), QByteArray());
}

void TstDivisionRecord::lineNeverWrittenIsPrintedAtTheEnd()
{
    const QString folder = m_home->filePath(QStringLiteral("data/repartix"));
    const QString path = folder + QStringLiteral("/registro.csv");
    QVERIFY(writeBytes(path, Header));
    ForeignLock lock(path);
    QVERIFY(lock.isHeld());

    MessageCapture capture;
    RecordWriter writer(folder, 50);
    QVERIFY(!writer.append(division("9876", "7", "1.bmp")));
    capture.take();
    // With the lock still held, flushing fails and the waiting line is printed in full.
    QVERIFY(!writer.flushWaiting());
    // The line itself, so that it can still be copied into the record by hand.
    const QByteArray reported = capture.take();
    const QByteArray line = QByteArray::fromStdString(RecordLine(division("9876", "7", "1.bmp")));
    QVERIFY2(reported.contains(line.trimmed()), reported.constData());
    QCOMPARE(contents(path), Header);
}

void TstDivisionRecord::twoPupilsOnOneAccountKeepTheirOwnLines()
{
    // Two copies of the program at once, each with its pupil, in turn on one record.
    ScriptedClock time;
    // Three records share one folder and clock, appending in turn like copies running at once.
    DivisionRecord ana(divisionRecordFolder(), time.clock());
    ana.setPupil(QStringLiteral("Ana, \"la peque\""));
    DivisionRecord luis(divisionRecordFolder(), time.clock());
    luis.setPupil(QStringLiteral("Luis"));
    DivisionRecord nobody(divisionRecordFolder(), time.clock());
    for (const DivisionRecord *record : {&ana, &luis, &ana, &nobody}) {
        time.advance(1'000);
        QVERIFY(finishedAndAppended(*record, QStringLiteral("50"), QStringLiteral("8"), 3, 0,
                                    QString(), {}));
    }
    const QList<QByteArray> lines
        = contents(m_home->filePath(QStringLiteral("data/repartix/registro.csv"))).split('\n');
    QCOMPARE(lines.size(), 6); // the header, four lines and nothing after the last line end
    // A pupil name with a comma and quotes is quoted, its inner quotes doubled.
    QVERIFY2(lines[1].endsWith(",\"Ana, \"\"la peque\"\"\",\r"), lines[1].constData());
    QVERIFY2(lines[2].endsWith(",Luis,\r"), lines[2].constData());
    QVERIFY2(lines[3].endsWith(",\"Ana, \"\"la peque\"\"\",\r"), lines[3].constData());
    // Splitting on LF leaves the CR at each line's end; the pupil-less line ends at 09:00:04 with
    // empty pupil and practice columns.
    QVERIFY2(lines[4].endsWith(":04,,\r"), lines[4].constData());
}

QTEST_GUILESS_MAIN(TstDivisionRecord)
#include "tst_divisionrecord.moc"
