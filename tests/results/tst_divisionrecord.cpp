// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/divisionrecord.h"
#include "tests/support/messagecapture.h"
#include "tests/support/scriptedclock.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace repartix;
using namespace repartix::test;

namespace {

const QByteArray Header = "fecha_hora,dividendo,divisor,cociente,resto,cifras_a_escribir,"
                          "cifras_mal,segundos,imagen,estado\r\n";

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

[[nodiscard]] bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && file.write(bytes) == bytes.size();
}

} // namespace

class TstDivisionRecord : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void recordIsKeptUnderTheUserDataFolder();
    void eachDivisionAddsOneLineAndARestartAddsMore();
    void handEditedRecordIsAppendedTo();
    void unwritableRecordReportsOneLineAndGoesOn_data();
    void unwritableRecordReportsOneLineAndGoesOn();

private:
    std::unique_ptr<QTemporaryDir> m_home;
};

void TstDivisionRecord::init()
{
    m_home = std::make_unique<QTemporaryDir>();
    QVERIFY(m_home->isValid());
    qputenv("HOME", QFile::encodeName(m_home->path()));
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_home->filePath(QStringLiteral("data"))));
}

void TstDivisionRecord::cleanup()
{
    m_home.reset();
}

void TstDivisionRecord::recordIsKeptUnderTheUserDataFolder()
{
    QCOMPARE(divisionRecordFolder(), m_home->filePath(QStringLiteral("data/repartix")));
    QCOMPARE(DivisionRecord(divisionRecordFolder()).filePath(),
             m_home->filePath(QStringLiteral("data/repartix/registro.csv")));
}

void TstDivisionRecord::eachDivisionAddsOneLineAndARestartAddsMore()
{
    ScriptedClock time;
    const QString path = m_home->filePath(QStringLiteral("data/repartix/registro.csv"));
    {
        DivisionRecord record(divisionRecordFolder(), time.clock());
        time.advance(60'000); // the program ran a minute before the first start
        record.exerciseStarted();
        time.advance(95'400);
        QVERIFY(record.divisionFinished(QStringLiteral("9876"), QStringLiteral("7"), 11, 0,
                                        QStringLiteral("1.bmp")));
        time.advance(20'000);
        record.exerciseStarted();
        time.advance(41'600);
        QVERIFY(record.divisionFinished(QStringLiteral("845"), QStringLiteral("23"), 7, 3,
                                        QStringLiteral("2.bmp")));
    }
    const QByteArray twoDivisions = Header
        + "2026-12-03T09:02:35+01:00,9876,7,1410,6,11,0,95,1.bmp,terminada\r\n"
          "2026-12-03T09:03:37+01:00,845,23,36,17,7,3,42,2.bmp,terminada\r\n";
    QCOMPARE(contents(path), twoDivisions);

    // The next run: a new record object, its pictures numbered from 1 again.
    time.advance(3'600'000);
    DivisionRecord afterRestart(divisionRecordFolder(), time.clock());
    afterRestart.exerciseStarted();
    time.advance(12'000);
    QVERIFY(
        afterRestart.divisionFinished(QStringLiteral("50"), QStringLiteral("8"), 3, 1, QString()));
    QCOMPARE(contents(path), twoDivisions + "2026-12-03T10:03:49+01:00,50,8,6,2,3,1,12,,terminada\r\n");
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
    QVERIFY(record.divisionFinished(QStringLiteral("100"), QStringLiteral("7"), 4, 0,
                                    QStringLiteral("1.bmp")));
    QCOMPARE(contents(path),
             edited + "\r\n2026-12-03T09:00:05+01:00,100,7,14,2,4,0,5,1.bmp,terminada\r\n");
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
        QVERIFY(writeBytes(m_home->filePath(QStringLiteral("data")), "not a folder"));
    } else if (kind == QLatin1String("link")) {
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(QFile::link(theirs, folder + QStringLiteral("/registro.csv")));
    } else {
        folder.clear();
    }

    ScriptedClock time;
    DivisionRecord record(folder, time.clock());
    MessageCapture capture;
    QVERIFY(capture.isCapturing());
    for (const char *picture : {"1.bmp", "2.bmp"}) {
        record.exerciseStarted();
        time.advance(1'000);
        QVERIFY(!record.divisionFinished(QStringLiteral("9876"), QStringLiteral("7"), 11, 0,
                                         QString::fromLatin1(picture)));
    }
    const QList<QByteArray> lines = capture.take().split('\n');
    QCOMPARE(lines.size(), 3); // one line for each division, then nothing after the last end
    QVERIFY2(lines.at(0).startsWith("repartix: the division was not recorded: "), lines.at(0));
    QCOMPARE(contents(theirs), QByteArray("theirs\n"));
}

QTEST_GUILESS_MAIN(TstDivisionRecord)
#include "tst_divisionrecord.moc"
