// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/storage/appendfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace repartix;

namespace {

// The first line appendLine is given to write into a new or empty file; the expected contents
// below all spell it out byte for byte, CR LF included.
const QByteArray Header = "a,b\r\n";
const QString Name = QStringLiteral("registro.csv");

// Replaces whatever is at path with exactly these bytes, truncating first; true only when the open
// succeeds and every byte was written, so an empty array leaves an empty file.
[[nodiscard]] bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && file.write(bytes) == bytes.size();
}

// When the file can't be opened, a marker is returned instead of an empty array, so a comparison
// fails with a visible value rather than matching an expected empty file.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

} // namespace

class TstAppendFile : public QObject
{
    Q_OBJECT

private slots:
    void newFileGetsTheFirstLineOnce();
    void missingFoldersAreMade();
    void handEditedFileIsAppendedTo_data();
    void handEditedFileIsAppendedTo();
    void refusesWhatItMustNotWriteThrough_data();
    void refusesWhatItMustNotWriteThrough();
    void readOnlyFileIsReportedAndKept();
    void linesFromManyWritersNeverMix();
    void partOfALineIsCutBack();
};

// Two appends to a new file give one header, not two; a file truncated to zero bytes is treated
// like a new one and gets the header again ahead of its line.
void TstAppendFile::newFileGetsTheFirstLineOnce()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const AppendResult first = appendLine(dir.path(), Name, "1,2\r\n", Header);
    // QVERIFY2 prints the returned error text as the failure message when written is false.
    QVERIFY2(first.written, qPrintable(first.error));
    QVERIFY(first.error.isEmpty());
    QVERIFY(appendLine(dir.path(), Name, "3,4\r\n", Header).written);
    QCOMPARE(contents(dir.filePath(Name)), QByteArray("a,b\r\n1,2\r\n3,4\r\n"));

    // An empty file, say one a teacher emptied, starts again with the first line.
    QVERIFY(writeBytes(dir.filePath(Name), {}));
    QVERIFY(appendLine(dir.path(), Name, "5,6\r\n", Header).written);
    QCOMPARE(contents(dir.filePath(Name)), QByteArray("a,b\r\n5,6\r\n"));
}

void TstAppendFile::missingFoldersAreMade()
{
    // The folder two levels below the temporary one does not exist, so appendLine has to create
    // the whole path before it can open the file.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString folder = dir.filePath(QStringLiteral("share/repartix"));
    QVERIFY(appendLine(folder, Name, "1,2\r\n", Header).written);
    QCOMPARE(contents(folder + QLatin1Char('/') + Name), QByteArray("a,b\r\n1,2\r\n"));
}

void TstAppendFile::handEditedFileIsAppendedTo_data()
{
    // Each row gives existing bytes and the bytes expected after one append; the header is never
    // added to a file with content, whatever that content is, and the old bytes stay as they were.
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");

    QTest::newRow("extra columns and LF line ends")
        << QByteArray("a,b,nota\n1,2,bien\n") << QByteArray("a,b,nota\n1,2,bien\n7,8\r\n");
    QTest::newRow("no first line") << QByteArray("1,2\r\n") << QByteArray("1,2\r\n7,8\r\n");
    QTest::newRow("a last line without its line end gets one before the new line")
        << QByteArray("a,b\r\n1,\"broken") << QByteArray("a,b\r\n1,\"broken\r\n7,8\r\n");
    // Only an LF counts as ending the last line, so a trailing lone CR still gets CR LF added:
    // "a,b\r" becomes "a,b\r\r\n", then "7,8\r\n" follows.
    QTest::newRow("a lone CR at the end is not a line end")
        << QByteArray("a,b\r") << QByteArray("a,b\r\r\n7,8\r\n");
    // The explicit sizes 5 and 10 keep the zero byte, which would otherwise end each literal
    // early.
    QTest::newRow("bytes that are not text")
        << QByteArray("\xff\xfe\x00x\n", 5) << QByteArray("\xff\xfe\x00x\n7,8\r\n", 10);
}

void TstAppendFile::handEditedFileIsAppendedTo()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(writeBytes(dir.filePath(Name), before));

    const AppendResult result = appendLine(dir.path(), Name, "7,8\r\n", Header);
    QVERIFY2(result.written, qPrintable(result.error));
    const QByteArray now = contents(dir.filePath(Name));
    // The prefix check runs before the full compare, so a failure shows whether old bytes were
    // altered or only the appended part differs.
    QVERIFY(now.startsWith(before));
    QCOMPARE(now, after);
}

void TstAppendFile::refusesWhatItMustNotWriteThrough_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("the file is a symbolic link") << "file link";
    QTest::newRow("the file is a dangling symbolic link") << "dangling link";
    QTest::newRow("the folder is a symbolic link") << "folder link";
    QTest::newRow("the file has a second hard link") << "hard link";
    QTest::newRow("a folder stands in the file's place") << "folder";
    QTest::newRow("a named pipe stands in the file's place") << "pipe";
    QTest::newRow("the folder's place is taken by a file") << "file as folder";
}

void TstAppendFile::refusesWhatItMustNotWriteThrough()
{
    // Every case puts "theirs.csv" in a separate folder; after the refused append it must still
    // hold its bytes and be the only file, pipe or socket there, so nothing was written through a
    // link or created at a link's far end.
    QFETCH(QString, kind);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString elsewhere = dir.filePath(QStringLiteral("elsewhere"));
    QVERIFY(QDir().mkpath(elsewhere));
    const QString target = elsewhere + QStringLiteral("/theirs.csv");
    QVERIFY(writeBytes(target, "not ours\n"));

    QString folder = dir.filePath(QStringLiteral("repartix"));
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + QLatin1Char('/') + Name;
    if (kind == QLatin1String("file link")) {
        QVERIFY(QFile::link(target, path));
    } else if (kind == QLatin1String("dangling link")) {
        // A link to a file that does not exist: following it would create new.csv in elsewhere,
        // which the final listing check would catch.
        QVERIFY(QFile::link(elsewhere + QStringLiteral("/new.csv"), path));
    } else if (kind == QLatin1String("folder link")) {
        // These steps leave the folder itself as a link to elsewhere, with no entry named Name
        // left in elsewhere; writing through the folder link would add one there.
        QVERIFY(QFile::link(target, elsewhere + QLatin1Char('/') + Name));
        QVERIFY(QDir(folder).removeRecursively());
        QVERIFY(QFile::link(elsewhere, folder));
        QVERIFY(QFile::remove(elsewhere + QLatin1Char('/') + Name));
    } else if (kind == QLatin1String("hard link")) {
        // QFile::link makes symbolic links, so the POSIX call is used to give target a second hard
        // link at path.
        QCOMPARE(::link(QFile::encodeName(target).constData(), QFile::encodeName(path).constData()),
                 0);
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(path));
    } else if (kind == QLatin1String("pipe")) {
        // Makes a named pipe readable and writable by the owner; opening a pipe for writing with
        // no reader blocks, so refusing it matters for the test to finish.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (kind == QLatin1String("file as folder")) {
        folder = target; // an ordinary file: no folder can be made there
    }

    const AppendResult result = appendLine(folder, Name, "1,2\r\n", Header);
    QVERIFY(!result.written);
    QVERIFY(!result.error.isEmpty());
    QCOMPARE(contents(target), QByteArray("not ours\n"));
    // QDir::System adds pipes, sockets and device files to the listing, so one created in
    // elsewhere would show.
    QCOMPARE(QDir(elsewhere).entryList(QDir::Files | QDir::System),
             QStringList {QStringLiteral("theirs.csv")});
}

void TstAppendFile::readOnlyFileIsReportedAndKept()
{
    // Root ignores permission bits, so the append would succeed and the checks below would not
    // hold.
    if (::geteuid() == 0)
        QSKIP("root writes to read-only files");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(Name);
    QVERIFY(writeBytes(path, "a,b\r\n"));
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner));

    const AppendResult result = appendLine(dir.path(), Name, "1,2\r\n", Header);
    QVERIFY(!result.written);
    // The error must name the full path of the file it could not write.
    QVERIFY2(result.error.contains(path), qPrintable(result.error));
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
    QCOMPARE(contents(path), QByteArray("a,b\r\n"));
}

void TstAppendFile::linesFromManyWritersNeverMix()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Six threads each append 150 lines to the same file at once; every call must succeed, the
    // header must appear once, and each line must come out whole.
    constexpr int Writers = 6;
    constexpr int LinesEach = 150;
    // Long lines, so that a write split in two would show.
    const auto lineOf = [](int writer, int n) {
        return QByteArray::number(writer) + ',' + QByteArray(200, char('a' + writer)) + ','
            + QByteArray::number(n) + "\r\n";
    };
    std::vector<std::thread> threads;
    std::vector<int> failures(Writers, 0);
    for (int writer = 0; writer < Writers; ++writer) {
        // Threads share dir, lineOf and failures by reference; each increments only its own slot
        // of failures, so no two threads touch one counter.
        threads.emplace_back([&, writer] {
            for (int n = 0; n < LinesEach; ++n) {
                if (!appendLine(dir.path(), Name, lineOf(writer, n), Header).written)
                    ++failures[writer];
            }
        });
    }
    for (std::thread &thread : threads)
        thread.join();
    QCOMPARE(failures, std::vector<int>(Writers, 0));

    const QList<QByteArray> lines = contents(dir.filePath(Name)).split('\n');
    // Splitting on LF gives the header, 6 × 150 = 900 lines, and one empty piece after the final
    // LF: 902.
    QCOMPARE(lines.size(), 1 + Writers * LinesEach + 1); // the last split is after the last end
    // The CR stays because the split is on LF alone.
    QCOMPARE(lines.first(), QByteArray("a,b\r"));
    std::vector<int> nextOf(Writers, 0);
    for (qsizetype i = 1; i < lines.size() - 1; ++i) {
        // Putting the LF back lets the line be compared with lineOf's output directly.
        const QByteArray line = lines.at(i) + '\n';
        const int writer = line.left(line.indexOf(',')).toInt();
        QVERIFY(writer >= 0 && writer < Writers);
        // nextOf holds each writer's next expected index, so writers may interleave, but each
        // writer's lines must appear whole and in the order it wrote them.
        QCOMPARE(line, lineOf(writer, nextOf[writer]++));
    }
}

void TstAppendFile::partOfALineIsCutBack()
{
    // A full disk, made by a limit on the size of the files this process writes: the write takes
    // the bytes up to the limit and no more, as a disk that fills up does.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QByteArray before = Header + "1,2\r\n";
    QVERIFY(writeBytes(dir.filePath(Name), before));
    struct rlimit limit;
    // The current limits are kept so they can be put back right after the append.
    QVERIFY(::getrlimit(RLIMIT_FSIZE, &limit) == 0);
    const struct rlimit full
    {
        // The existing file is 10 bytes (5 of header, 5 of "1,2\r\n"), so the soft limit of 13
        // leaves room for 3 of the 9 bytes of "345,678\r\n"; the hard limit is kept unchanged so
        // the old soft limit can be restored.
        rlim_t(before.size() + 3), limit.rlim_max
    };
    // Writing past RLIMIT_FSIZE raises SIGXFSZ, which ends the process by default; ignoring it
    // makes the write come back short or failed instead.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    QVERIFY(::setrlimit(RLIMIT_FSIZE, &full) == 0);
    const AppendResult torn = appendLine(dir.path(), Name, "345,678\r\n", Header);
    // Limit and handler are restored before any check, since a failing QVERIFY returns from the
    // function and would leave them in place.
    QVERIFY(::setrlimit(RLIMIT_FSIZE, &limit) == 0);
    std::signal(SIGXFSZ, previousHandler);

    QVERIFY(!torn.written);
    QVERIFY2(torn.error.contains(QStringLiteral("only part of the line")), qPrintable(torn.error));
    // The 3 bytes that did fit must have been removed again, leaving exactly the 10 bytes from
    // before.
    QCOMPARE(contents(dir.filePath(Name)), before);
    // With room again, the next line follows the old ones directly.
    QVERIFY(appendLine(dir.path(), Name, "9,9\r\n", Header).written);
    QCOMPARE(contents(dir.filePath(Name)), before + "9,9\r\n");
}

QTEST_GUILESS_MAIN(TstAppendFile)
#include "tst_appendfile.moc"
