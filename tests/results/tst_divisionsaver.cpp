// SPDX-License-Identifier: GPL-3.0-or-later
// The one writer of a division's picture, record line and notebook page: the order it takes the
// divisions in, and the end of a run while the disk is slow or the record locked.
#include "platform/storage/pictures.h"
#include "results/writer/divisionsaver.h"
#include "tests/support/latch.h"
#include "tests/support/messagecapture.h"
#include "tests/support/pdftools.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtTest>
#include <atomic>
#include <condition_variable>
#include <fcntl.h>
#include <mutex>
#include <optional>
#include <sched.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

using namespace repartix;
using namespace repartix::test;

namespace {

// Another program's lock on the record, held as long as the object lives.
class ForeignLock
{
public:
    explicit ForeignLock(const QString &path)
        : m_fd(::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666))
    {
        m_held = m_fd >= 0 && ::flock(m_fd, LOCK_EX | LOCK_NB) == 0;
    }
    ~ForeignLock()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    ForeignLock(const ForeignLock &) = delete;
    ForeignLock &operator=(const ForeignLock &) = delete;
    bool isHeld() const { return m_held; }

private:
    int m_fd;
    bool m_held = false;
};

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A board of its own for each division, so that a picture tells which division it is.
FinishedWork work(const QString &dividend, const QString &divisor, int shade)
{
    FinishedWork finished;
    finished.board = QImage(720, 360, QImage::Format_RGB32);
    finished.board.fill(qRgb(shade, 255 - shade, 128));
    finished.dividend = dividend;
    finished.divisor = divisor;
    finished.digitsToWrite = 4;
    finished.finished = QDateTime(QDate(2026, 12, 13), QTime(10, shade % 60, 0));
    finished.millisecondsTaken = 30'000;
    return finished;
}

QByteArray lineOf(const FinishedWork &finished, const QString &pictureName = {})
{
    return QByteArray::fromStdString(RecordLine(recordLine(finished, pictureName)));
}

struct Folders
{
    QTemporaryDir top;
    QString pictures = top.filePath(QStringLiteral("guardadivisiones"));
    QString record = top.filePath(QStringLiteral("datos"));

    Folders()
    {
        QDir().mkpath(pictures);
        QDir().mkpath(record);
    }
    DivisionSaver::Places places() const
    {
        QString why;
        const LanguageSet language(top.path());
        return {SaveFolder::open(pictures, &why), pictures, record, language, {}, {}};
    }
    QString recordFile() const { return record + QStringLiteral("/registro.csv"); }
};

} // namespace

class TestDivisionSaver : public QObject
{
    Q_OBJECT

private slots:
    void divisionsAreWrittenInTheOrderTheyWereFinished()
    {
        // The first is held in the writer while two more wait: a queue taken from its back
        // would write the third before the second (with two, no order shows).
        Folders folders;
        QStringList namesBack;
        DivisionSaver saver(folders.places(), 0, this,
                            [&](const SavedPicture &picture) { namesBack.append(picture.name); });
        const auto latch = std::make_shared<Latch>();
        saver.setBeforeSave([latch] { latch->hold(); });
        const QList<FinishedWork> works {work(QStringLiteral("111"), QStringLiteral("2"), 10),
                                         work(QStringLiteral("222"), QStringLiteral("3"), 20),
                                         work(QStringLiteral("333"), QStringLiteral("4"), 30)};
        saver.save(works.at(0));
        QTRY_VERIFY(latch->isHolding());
        saver.save(works.at(1));
        saver.save(works.at(2));
        QCOMPARE(saver.unfinished(), 3);
        latch->release();
        QTRY_COMPARE_WITH_TIMEOUT(saver.unfinished(), 0, 60000);

        QTRY_COMPARE(namesBack, (QStringList {"1.bmp", "2.bmp", "3.bmp"}));
        for (int i = 0; i < 3; ++i) {
            const QImage saved
                = LoadPicture(folders.pictures + QStringLiteral("/%1.bmp").arg(i + 1));
            QCOMPARE(saved.pixel(5, 5), works.at(i).board.pixel(5, 5));
        }
        const QList<QByteArray> lines = contents(folders.recordFile()).split('\n');
        QCOMPARE(lines.size(), 5); // the header, three lines, nothing after the last line end
        for (int i = 0; i < 3; ++i)
            QCOMPARE(lines.at(i + 1) + '\n',
                     lineOf(works.at(i), QStringLiteral("%1.bmp").arg(i + 1)));
        const QString notebook = pdfText(folders.pictures + QStringLiteral("/cuaderno.pdf"));
        QVERIFY(notebook.indexOf(QStringLiteral("111")) < notebook.indexOf(QStringLiteral("222")));
        QVERIFY(notebook.indexOf(QStringLiteral("222")) < notebook.indexOf(QStringLiteral("333")));
        // The notebook's date is the last division's, not today's.
        QVERIFY2(notebook.contains(QStringLiteral("13 de diciembre de 2026")),
                 qPrintable(notebook));
        QVERIFY(saver.finish(std::chrono::steady_clock::now() + std::chrono::seconds(30)));
    }

    void divisionsThatArriveTogetherShareOneNotebook()
    {
        // Three more divisions finished while the writer is held on the first: the notebook is
        // written once, after the last of them, not once for each.
        Folders folders;
        const QString notebook = folders.pictures + QStringLiteral("/cuaderno.pdf");
        DivisionSaver saver(folders.places(), 0, this, {});
        const auto latch = std::make_shared<Latch>();
        std::mutex seenMutex;
        QList<bool> notebookBefore; // before each division after the first, on the writer
        bool first = true;
        saver.setBeforeSave([&, latch] {
            if (std::exchange(first, false)) {
                latch->hold();
                return;
            }
            std::lock_guard lock(seenMutex);
            notebookBefore.append(QFileInfo::exists(notebook));
        });
        for (int i = 1; i <= 4; ++i) {
            saver.save(work(QString::number(111 * i), QStringLiteral("7"), 10 * i));
            if (i == 1)
                QTRY_VERIFY(latch->isHolding());
        }
        latch->release();
        QTRY_COMPARE_WITH_TIMEOUT(saver.unfinished(), 0, 60000);
        {
            std::lock_guard lock(seenMutex);
            QCOMPARE(notebookBefore, (QList<bool> {false, false, false}));
        }
        QCOMPARE(pdfPageCount(notebook), 3);
        QVERIFY(pdfText(notebook).contains(QStringLiteral("Divisiones terminadas: 4")));
        QVERIFY(saver.finish(std::chrono::steady_clock::now() + std::chrono::seconds(30)));
    }

    void theWriterKeepsTheProgramsPriority()
    {
        // An idle-priority writer gets almost no time on a busy machine, and no ordinary account
        // can raise it again for the closing: it runs at the window's own priority.
        Folders folders;
        DivisionSaver saver(folders.places(), 0, this, {});
        std::atomic<int> writerPolicy {-2};
        saver.setBeforeSave([&] { writerPolicy = sched_getscheduler(0); });
        saver.save(work(QStringLiteral("9876"), QStringLiteral("7"), 40));
        QVERIFY(saver.finish(std::chrono::steady_clock::now() + std::chrono::seconds(30)));
        QCOMPARE(writerPolicy.load(), sched_getscheduler(0));
    }

    void theEndOfTheRunWaitsForASlowDisk()
    {
        // A flush that takes a second and a half, well within the limit: the end waits for it,
        // and no longer.
        Folders folders;
        DivisionSaver saver(folders.places(), 0, this, {});
        saver.setBeforeSave([] { QThread::msleep(1500); });
        const FinishedWork finished = work(QStringLiteral("9876"), QStringLiteral("7"), 40);
        saver.save(finished);
        QElapsedTimer timer;
        timer.start();
        QVERIFY(saver.finish(std::chrono::steady_clock::now() + std::chrono::seconds(30)));
        QVERIFY2(timer.elapsed() < 20'000, qPrintable(QString::number(timer.elapsed())));
        QVERIFY(contents(folders.recordFile()).endsWith(lineOf(finished, QStringLiteral("1.bmp"))));
        QVERIFY(QFileInfo::exists(folders.pictures + QStringLiteral("/1.bmp")));
        QVERIFY(pdfText(folders.pictures + QStringLiteral("/cuaderno.pdf"))
                    .contains(QStringLiteral("9876")));
    }

    void whatIsNotWrittenIsPrintedInFull_data()
    {
        QTest::addColumn<bool>("diskHeld"); // the writer held past the limit, before the picture
        QTest::addColumn<bool>("recordLocked"); // another program keeps the record's lock
        QTest::addColumn<bool>("writerDone"); // everything written or reported by the limit
        QTest::newRow("a disk that does not answer by the limit") << true << false << false;
        QTest::newRow("a record locked by another program through the end")
            << false << true << true;
        QTest::newRow("both at once") << true << true << false;
    }

    void whatIsNotWrittenIsPrintedInFull()
    {
        QFETCH(bool, diskHeld);
        QFETCH(bool, recordLocked);
        QFETCH(bool, writerDone);
        Folders folders;
        std::optional<ForeignLock> lock;
        if (recordLocked) {
            lock.emplace(folders.recordFile());
            QVERIFY(lock->isHeld());
        }
        const auto latch = std::make_shared<Latch>();
        const FinishedWork first = work(QStringLiteral("9876"), QStringLiteral("7"), 50);
        const FinishedWork second = work(QStringLiteral("845"), QStringLiteral("13"), 51);
        MessageCapture capture;
        QByteArray said;
        {
            DivisionSaver saver(folders.places(), 0, this, {});
            if (recordLocked) {
                // The first line waits for the lock, to go in with the next.
                saver.save(first);
                QTRY_VERIFY_WITH_TIMEOUT(saver.unfinished() == 0, 30000);
            }
            if (diskHeld)
                saver.setBeforeSave([latch] { latch->hold(); });
            saver.save(second);
            if (diskHeld)
                QTRY_VERIFY(latch->isHolding());
            const auto limit = std::chrono::milliseconds(diskHeld ? 300 : 30'000);
            QCOMPARE(saver.finish(std::chrono::steady_clock::now() + limit), writerDone);
            said = capture.take();
            latch->release();
        }
        // Each line in full, to be copied into the record by hand, and none written after.
        if (recordLocked)
            QVERIFY2(said.contains(lineOf(first, QStringLiteral("1.bmp")).trimmed()),
                     said.constData());
        const QByteArray secondLine
            = lineOf(second, diskHeld ? QString() : QStringLiteral("2.bmp"));
        QVERIFY2(said.contains(secondLine.trimmed()), said.constData());
        QVERIFY2(said.contains("845 : 13"), said.constData());
        QVERIFY(!contents(folders.recordFile()).contains("845"));
        // A division held before its picture has none, and is not said to have one.
        if (diskHeld)
            QVERIFY(!said.contains("saved as"));
        QCOMPARE(QDir(folders.pictures).entryList({QStringLiteral("*.bmp")}).size(),
                 (recordLocked ? 1 : 0) + (diskHeld ? 0 : 1));
        QVERIFY(capture.take().isEmpty());
    }

    void aClosingAtItsLimitNamesEveryDivisionTheNotebookLacks()
    {
        // The first division's page waits in memory for the second, which came while it was
        // written and shares its notebook write; the disk then holds the second past the limit.
        // The file on disk has neither, and both are named.
        Folders folders;
        const auto firstHeld = std::make_shared<Latch>();
        const auto secondHeld = std::make_shared<Latch>();
        const FinishedWork first = work(QStringLiteral("9876"), QStringLiteral("7"), 60);
        const FinishedWork second = work(QStringLiteral("845"), QStringLiteral("13"), 61);
        MessageCapture capture;
        QByteArray said;
        {
            DivisionSaver saver(folders.places(), 0, this, {});
            std::atomic<int> calls {0};
            saver.setBeforeSave(
                [&, firstHeld, secondHeld] { (calls++ == 0 ? firstHeld : secondHeld)->hold(); });
            saver.save(first);
            QTRY_VERIFY(firstHeld->isHolding());
            saver.save(second);
            firstHeld->release();
            QTRY_VERIFY_WITH_TIMEOUT(secondHeld->isHolding(), 30000);
            QVERIFY(!QFileInfo::exists(folders.pictures + QStringLiteral("/cuaderno.pdf")));
            QVERIFY(
                !saver.finish(std::chrono::steady_clock::now() + std::chrono::milliseconds(300)));
            said = capture.take();
            secondHeld->release();
        }
        const QList<QByteArray> lines = said.split('\n');
        for (const char *problem : {"9876 : 7", "845 : 13"}) {
            const bool named = std::any_of(lines.cbegin(), lines.cend(), [&](const QByteArray &l) {
                return l.contains(problem) && l.contains("notebook");
            });
            QVERIFY2(named, said.constData());
        }
        // The first is through its picture and line, and said to be.
        QVERIFY2(said.contains("9876 : 7 is saved and recorded"), said.constData());
    }

    void theNotebookChartsTheRecordAndThisRun_data()
    {
        QTest::addColumn<QString>("record"); // "lines", "none" or "pipe"
        QTest::addColumn<QStringList>("shown"); // on the first page
        QTest::addColumn<QStringList>("absent");

        // The weeks of 30 November and 7 December: 1 of 4 clean, then 2 of 3 with this run's
        // two divisions (a line read twice would make it 3 of 5, 60 %).
        QTest::newRow("earlier lines and this run's divisions, each counted once")
            << "lines" << QStringList {"Semana del", "30 nov", "7 dic", "25 %", "67 %"}
            << QStringList {"Aún no hay divisiones anteriores", "60 %"};
        QTest::newRow("no record yet: one line, no chart")
            << "none" << QStringList {"Aún no hay divisiones anteriores en el registro."}
            << QStringList {"Semana del"};
        QTest::newRow("a pipe in the record's place is not waited on: as no record")
            << "pipe" << QStringList {"Aún no hay divisiones anteriores en el registro."}
            << QStringList {"Semana del"};
    }

    void theNotebookChartsTheRecordAndThisRun()
    {
        QFETCH(QString, record);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, absent);
        Folders folders;
        if (record == QLatin1String("lines")) {
            QByteArray lines = QByteArray::fromStdString(RecordHeader());
            const auto add = [&lines](int month, int day, int wrongDigits, const char *pupil) {
                FinishedDivision division;
                division.finishedAt = {2026, month, day, 9, 0, 0, 3600};
                division.dividend = "845";
                division.divisor = "13";
                division.wrongDigits = wrongDigits;
                division.pupil = pupil;
                lines += QByteArray::fromStdString(RecordLine(division));
            };
            add(12, 1, 0, "");
            add(12, 2, 1, "");
            add(12, 2, 1, "");
            add(12, 3, 2, "");
            add(12, 4, 0, "Bruno"); // another pupil's
            add(12, 8, 0, "");
            QFile file(folders.recordFile());
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(lines), lines.size());
        } else if (record == QLatin1String("pipe")) {
            QVERIFY(::mkfifo(QFile::encodeName(folders.recordFile()).constData(), 0600) == 0);
        }
        MessageCapture messages;
        {
            DivisionSaver saver(folders.places(), 0, this, {});
            saver.save(work(QStringLiteral("845"), QStringLiteral("13"), 10));
            FinishedWork wrong = work(QStringLiteral("9876"), QStringLiteral("7"), 20);
            wrong.ErrorCount = 2;
            saver.save(wrong);
            QVERIFY(saver.finish(std::chrono::steady_clock::now() + std::chrono::seconds(30)));
        }
        const QString firstPage
            = pdfText(folders.pictures + QStringLiteral("/cuaderno.pdf")).split(u'\f').value(0);
        // pdftotext gives the no-break space of "25 %" as one.
        const QString text = QString(firstPage).replace(QChar(0xa0), u' ').simplified();
        for (const QString &expected : std::as_const(shown))
            QVERIFY2(text.contains(expected), qPrintable(expected + u'\n' + text));
        for (const QString &unexpected : std::as_const(absent))
            QVERIFY2(!text.contains(unexpected), qPrintable(unexpected + u'\n' + text));
    }
};

QTEST_MAIN(TestDivisionSaver)
#include "tst_divisionsaver.moc"
