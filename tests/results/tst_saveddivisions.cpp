// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls/picturebox.h"
#include "platform/storage/files.h"
#include "platform/storage/pictures.h"
#include "results/pictures/saveddivisions.h"
#include "tests/results/folderstate.h"
#include "tests/results/numberedpicture.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <optional>
#include <sys/resource.h>

using namespace repartix;
using namespace repartix::test;

namespace {

// Size of every test picture and of the board's image. init makes the board fifteen times larger
// on screen and checks that its image still has exactly these pixels, so the board and the saved
// files can be compared pixel for pixel.
constexpr QSize BoardPixels(20, 10);
// Name of the lock file a copy keeps in the folder it holds. allEntries checks expect it beside
// the pictures, and lockLeftInTheFolder writes one by hand to play another owner.
const QString LockName = QStringLiteral(".repartix.lock");

// Picture k at board size. numberOf on a read-back file gives k again, which is how the tests tell
// which division a file or the board shows.
QImage picture(int k)
{
    return numberedPicture(k, BoardPixels);
}

// Converts to RGB32 so the comparison with picture(k) sees pixels in one fixed format, whatever
// format the loader returns.
QImage readBack(const QString &path)
{
    return LoadPicture(path).convertToFormat(QImage::Format_RGB32);
}

// Creates or truncates the file. The result is true only when the open succeeded and every byte
// went out, so a short write counts as a failure.
[[nodiscard]] bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && file.write(bytes) == bytes.size();
}

// True when the permission bits do not stop this user (root) from writing into the folder.
bool writableDespitePermissions(const QString &folder)
{
    // A file the test tries to create in the folder. Opening it for writing succeeds only when the
    // permission bits did not stop this user.
    QFile probe(folder + QStringLiteral("/probe"));
    if (!probe.open(QIODevice::WriteOnly))
        return false;
    probe.close();
    // The probe is removed again so that later folderState snapshots and allEntries lists do not
    // contain it.
    probe.remove();
    return true;
}

// Anchors the pattern to a whole warning line that starts with "repartix: ". The pattern is a
// regular expression, so callers escape paths with QRegularExpression::escape and write literal
// parentheses as \\(.
QRegularExpression line(const QString &pattern)
{
    return QRegularExpression(QStringLiteral("^repartix: ") + pattern + QLatin1Char('$'));
}

// Writes past this many bytes fail, as on a full disk, for as long as the object lives.
class FileSizeLimit
{
public:
    // Lowers only the soft RLIMIT_FSIZE of this whole test process. The hard limit is copied
    // unchanged from the old one, and the old values are kept so the destructor can put them back.
    explicit FileSizeLimit(rlim_t bytes)
    {
        // SIGXFSZ is ignored before the limit is set, because its default action ends the process.
        // With the signal ignored, a write past the limit fails with EFBIG, which failedSave
        // expects as "File too large".
        m_saved = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        // m_set records whether setrlimit succeeded. When it did not, no write is ever cut short,
        // and failedSave stops at isSet().
        m_set = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    // Undoes the constructor in reverse order: first the old limit, then the old SIGXFSZ handler,
    // so the signal is never restored while the low limit still holds.
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_saved);
    }
    bool isSet() const { return m_set; }

private:
    // The limits in force before the constructor ran, restored by the destructor.
    rlimit m_old {};
    // The SIGXFSZ handler in force before, returned by std::signal.
    void (*m_saved)(int) = nullptr;
    bool m_set = false;
};

// What stands at the save folder's path before a copy starts; saveFolderShapes runs one row for
// each value.
enum class Shape { Ordinary, Missing, LinkToFolder, File, ReadOnly };
// What takes the name 1.bmp after the copy has started and emptied its folder, so the copy's own
// start-up never saw it.
enum class Stranger { LinkToOutsideFile, OrdinaryFile, SubFolder, DanglingLink };
// How a save fails while the copy runs: the folder is gone, the folder can no longer be written,
// or the file size limit cuts the write short.
enum class WriteFailure { FolderRemoved, FolderMadeReadOnly, WriteStopsHalfway };
// The state of the program folder that savedDivisionsFolder is given.
enum class ProgramFolder { Writable, CannotExist, ReadOnly };
// Whose process id and which machine and boot a hand-written lock names.
enum class LockOwner { LiveUnderAnotherName, Ended, OnAnotherMachine, BeforeRestart };

} // namespace

// Lets QTest::addColumn and QFETCH hold these enum values in data rows.
Q_DECLARE_METATYPE(Shape)
Q_DECLARE_METATYPE(Stranger)
Q_DECLARE_METATYPE(WriteFailure)
Q_DECLARE_METATYPE(ProgramFolder)
Q_DECLARE_METATYPE(LockOwner)

class TestSavedDivisions : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls initTestCase once, before any test.
    void initTestCase();
    // Qt Test calls init before each test function and before each data row of a _data-driven
    // test.
    void init();
    // Qt Test calls cleanup after each test function and after each data row.
    void cleanup();

    void savesNumberedPictures();
    // Each *_data slot adds the rows its matching test runs with, once per row.
    void saveFolderShapes_data();
    void saveFolderShapes();
    void namesTakenAfterStart_data();
    void namesTakenAfterStart();
    void failedSave_data();
    void failedSave();
    void stopsAtTheLastNumber();

    void browses_data();
    void browses();
    void browseListIsThisRunsPicturesInOrder();
    void browseBeforeFirstSave();
    void browseShowsOnlyThisRunsFiles();

    void startUpListingAndEmptying();
    void secondCopyInTheSameFolder();
    void lockLeftInTheFolder_data();
    void lockLeftInTheFolder();

    void folderBesideProgramOrPerUser_data();
    void folderBesideProgramOrPerUser();

private:
    // A path inside this test's temporary folder. path(QString()) names the folder itself, which
    // the tests snapshot whole.
    QString path(const QString &relative) const { return m_tmp->filePath(relative); }
    // The folder a copy falls back to. init checks that it lies under this test's own HOME.
    QString perUserFolder() const { return perUserSavedDivisionsFolder(); }
    // Shows which picture a browse press put on the board.
    void resetBoard();

    // A fresh HOME for each test, so per-user folders from earlier tests never carry over.
    std::optional<QTemporaryDir> m_home;
    std::optional<QTemporaryDir> m_tmp;
    // Optional so that each test gets a new board and cleanup can destroy it before the folders
    // go.
    std::optional<PictureBox> m_board;
    // A plain single-colour image. The board still equal to it after a press means that press put
    // no picture on the board.
    QImage m_marker;
};

void TestSavedDivisions::initTestCase()
{
    // Test mode makes QStandardPaths answer with locations under a test folder of HOME. Together
    // with the HOME that init sets, the per-user data location ends up inside m_home.
    QStandardPaths::setTestModeEnabled(true);
    m_marker = QImage(BoardPixels, QImage::Format_RGB32);
    m_marker.fill(QColor(1, 2, 3));
}

void TestSavedDivisions::init()
{
    // A per-user data location of each test's own, inside a temporary folder.
    m_home.emplace();
    QVERIFY(m_home->isValid());
    // HOME must be set before perUserFolder is asked, since the check on the next line shows that
    // folder is derived from it.
    qputenv("HOME", QFile::encodeName(m_home->path()));
    QVERIFY(perUserFolder().startsWith(m_home->path() + QLatin1Char('/')));
    m_tmp.emplace();
    QVERIFY(m_tmp->isValid());
    m_board.emplace();
    // The on-screen size is a multiple of the picture size. The check below confirms the board's
    // image keeps BoardPixels, which the pixel comparisons in the browse tests depend on.
    m_board->setWidth(BoardPixels.width() * 15);
    m_board->setHeight(BoardPixels.height() * 15);
    QCOMPARE(m_board->image().size(), BoardPixels);
    // Every line on standard error is one the test expects.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("^repartix:")));
}

void TestSavedDivisions::cleanup()
{
    // The board goes first; the temporary folders are emptied afterwards.
    m_board.reset();
    // Read-only folders left by a test must not stop the clean-up.
    for (const auto *dir : {&m_tmp, &m_home}) {
        // Skipped when init stopped before this folder was made.
        if (!*dir)
            continue;
        // Goes through hidden folders and sub-folders too, and gives the owner rwx on each.
        // Read-only folders left by a test would otherwise make removing the QTemporaryDir fail.
        QDirIterator it((*dir)->path(), QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            QFile::setPermissions(it.next(),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // Resetting each optional removes its temporary folder with everything in it.
    m_tmp.reset();
    m_home.reset();
}

void TestSavedDivisions::resetBoard()
{
    // Each browse check calls this before a press, so it can tell "showed nothing" from "showed
    // the same picture again".
    m_board->setPicture(m_marker);
}

void TestSavedDivisions::savesNumberedPictures()
{
    // Every test starts a copy the same way: construct it, listFolder, then emptyFolder.
    SavedDivisions saved(path(QStringLiteral("guardadivisiones")));
    saved.listFolder();
    saved.emptyFolder();

    // In-out counter: SaveBoardPicture raises it and names the file after it. From 0 the first
    // save becomes 1.bmp and leaves the counter at 1.
    std::int16_t SavedCount = 0;
    QCOMPARE(saved.SaveBoardPicture(picture(1), SavedCount), QStringLiteral("1.bmp"));
    QCOMPARE(SavedCount, 1);
    QCOMPARE(readBack(path(QStringLiteral("guardadivisiones/1.bmp"))), picture(1));

    QCOMPARE(saved.SaveBoardPicture(picture(2), SavedCount), QStringLiteral("2.bmp"));
    QCOMPARE(SavedCount, 2);
    QCOMPARE(readBack(path(QStringLiteral("guardadivisiones/2.bmp"))), picture(2));
    QCOMPARE(readBack(path(QStringLiteral("guardadivisiones/1.bmp"))), picture(1));

    // No temporary file left beside the pictures, only this copy's lock.
    QCOMPARE(allEntries(saved.folder()), (QStringList {LockName, "1.bmp", "2.bmp"}));
    // browseList holds only this run's saves, in save order.
    QCOMPARE(saved.browseList(), (QStringList {"1.bmp", "2.bmp"}));
}

void TestSavedDivisions::saveFolderShapes_data()
{
    QTest::addColumn<Shape>("shape");
    QTest::addColumn<bool>("used");
    // The reason expected inside the fallback warning; empty for the rows whose folder is used.
    QTest::addColumn<QString>("why");

    QTest::newRow("an ordinary folder is used and emptied") << Shape::Ordinary << true << "";
    QTest::newRow("a missing folder is created and used") << Shape::Missing << true << "";
    QTest::newRow("a link to a folder with files is not used, that folder stays as it was")
        << Shape::LinkToFolder << false << "it is a symbolic link";
    QTest::newRow("a file in its place is not used and stays")
        << Shape::File << false << "it is not a folder";
    QTest::newRow("a read-only folder is not used and stays")
        << Shape::ReadOnly << false << "it cannot be written";
}

void TestSavedDivisions::saveFolderShapes()
{
    QFETCH(Shape, shape);
    QFETCH(bool, used);
    QFETCH(QString, why);

    const QString folder = path(QStringLiteral("guardadivisiones"));
    const QString elsewhere = path(QStringLiteral("elsewhere"));
    QVERIFY(QDir().mkpath(elsewhere));
    // The outside folder holds pictures and a text file, so the LinkToFolder row can show that a
    // linked folder with files is neither emptied nor written.
    for (const char *name : {"1.bmp", "2.bmp", "3.bmp", "tesis.txt"})
        QVERIFY(writeBytes(elsewhere + QLatin1Char('/') + QLatin1String(name),
                           QByteArray("someone's ") + name));
    switch (shape) {
    case Shape::Ordinary:
        QVERIFY(QDir().mkpath(folder));
        // An old picture from a previous run, which the Ordinary row expects to be emptied away.
        QVERIFY(SavePicture(picture(9), folder + QStringLiteral("/1.bmp")));
        break;
    case Shape::Missing:
        break;
    case Shape::LinkToFolder:
        QVERIFY(QFile::link(elsewhere, folder));
        break;
    case Shape::File:
        QVERIFY(writeBytes(folder, "a file"));
        break;
    case Shape::ReadOnly:
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(SavePicture(picture(9), folder + QStringLiteral("/1.bmp")));
        // Owner read and execute only, so the folder can be listed but no file can be created in
        // it.
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        // Root writes here despite the bits, so this row would test nothing and is skipped.
        if (writableDespitePermissions(folder))
            QSKIP("This user writes into a read-only folder anyway (root).");
        break;
    }
    // Snapshot of the whole temporary tree, for the rows where nothing may change at all.
    const auto before = folderState(path(QString()));

    // Since init fails the test on any unexpected "repartix:" warning, the fallback warning has to
    // be announced here, with the folder and the per-user folder escaped as regex text.
    if (!used)
        QTest::ignoreMessage(
            QtWarningMsg,
            line(QStringLiteral("not saving divisions in \"%1\" \\(%2\\); saving them in "
                                "\"%3\" instead")
                     .arg(QRegularExpression::escape(folder), why,
                          QRegularExpression::escape(perUserFolder()))));
    SavedDivisions saved(folder);
    saved.listFolder();
    saved.emptyFolder();
    std::int16_t SavedCount = 0;
    saved.SaveBoardPicture(picture(1), SavedCount);
    saved.SaveBoardPicture(picture(2), SavedCount);

    // A folder that is not used leads to the per-user folder, and both saves still succeed there.
    QCOMPARE(saved.folder(), used ? folder : perUserFolder());
    QCOMPARE(SavedCount, 2);
    QCOMPARE(readBack(saved.folder() + QStringLiteral("/1.bmp")), picture(1));
    QCOMPARE(readBack(saved.folder() + QStringLiteral("/2.bmp")), picture(2));
    QCOMPARE(saved.browseList(), (QStringList {"1.bmp", "2.bmp"}));
    // Only checked when the folder was not used, because using it creates the lock and the
    // pictures.
    if (!used)
        QCOMPARE(folderState(path(QString())), before); // not a byte changed, nothing added
}

void TestSavedDivisions::namesTakenAfterStart_data()
{
    QTest::addColumn<Stranger>("stranger");

    QTest::newRow("a link named 1.bmp to an outside file: the file stays, the picture is 2.bmp")
        << Stranger::LinkToOutsideFile;
    QTest::newRow("an ordinary 1.bmp of someone else's is kept, the picture is 2.bmp")
        << Stranger::OrdinaryFile;
    QTest::newRow("a folder named 1.bmp is kept, the picture is 2.bmp") << Stranger::SubFolder;
    QTest::newRow("a link named 1.bmp to nowhere creates nothing there, the picture is 2.bmp")
        << Stranger::DanglingLink;
}

void TestSavedDivisions::namesTakenAfterStart()
{
    QFETCH(Stranger, stranger);

    const QString folder = path(QStringLiteral("guardadivisiones"));
    // The copy starts on a missing folder, so whatever is put at 1.bmp below appears after its
    // start-up.
    SavedDivisions saved(folder);
    saved.listFolder();
    saved.emptyFolder();

    const QString first = folder + QStringLiteral("/1.bmp");
    const QString outside = path(QStringLiteral("outside.bmp"));
    switch (stranger) {
    case Stranger::LinkToOutsideFile:
        QVERIFY(writeBytes(outside, "not ours"));
        QVERIFY(QFile::link(outside, first));
        break;
    case Stranger::OrdinaryFile:
        QVERIFY(writeBytes(first, "someone else's"));
        break;
    case Stranger::SubFolder:
        QVERIFY(QDir().mkpath(first));
        break;
    case Stranger::DanglingLink:
        QVERIFY(QFile::link(outside, first));
        break;
    }
    // The snapshot already contains the stranger, so the later comparison checks that the copy did
    // not touch it.
    const auto before = folderState(path(QString()));

    std::int16_t SavedCount = 0;
    // The name 1.bmp is taken, so the counter moves past it: from 0 through 1 to 2, the picture
    // becomes 2.bmp, and the counter is left at 2.
    QCOMPARE(saved.SaveBoardPicture(picture(1), SavedCount), QStringLiteral("2.bmp"));
    QCOMPARE(SavedCount, 2);
    QCOMPARE(saved.SaveBoardPicture(picture(2), SavedCount), QStringLiteral("3.bmp"));
    QCOMPARE(SavedCount, 3);

    auto after = folderState(path(QString()));
    QVERIFY(QFileInfo(folder + QStringLiteral("/2.bmp")).isFile());
    // The saved picture is a real file, not a link.
    QVERIFY(!QFileInfo(folder + QStringLiteral("/2.bmp")).isSymLink());
    QCOMPARE(readBack(folder + QStringLiteral("/2.bmp")), picture(1));
    QCOMPARE(readBack(folder + QStringLiteral("/3.bmp")), picture(2));
    // With the two new pictures taken out, anything else that changed anywhere in the tree,
    // including outside.bmp, would make the snapshots differ.
    after.remove(QStringLiteral("guardadivisiones/2.bmp"));
    after.remove(QStringLiteral("guardadivisiones/3.bmp"));
    QCOMPARE(after, before); // the stranger, and whatever it points at, as they were
    // The stranger's name is not in the browse list; only the two pictures this run wrote are.
    QCOMPARE(saved.browseList(), (QStringList {"2.bmp", "3.bmp"}));
}

void TestSavedDivisions::failedSave_data()
{
    QTest::addColumn<WriteFailure>("failure");
    // The system error text expected at the end of each "division not saved" warning.
    QTest::addColumn<QString>("why");

    QTest::newRow("folder removed under the running program")
        << WriteFailure::FolderRemoved << "No such file or directory";
    QTest::newRow("folder made read-only under the running program")
        << WriteFailure::FolderMadeReadOnly << "Permission denied";
    QTest::newRow("the write stops halfway, as on a full disk")
        << WriteFailure::WriteStopsHalfway << "File too large";
}

void TestSavedDivisions::failedSave()
{
    QFETCH(WriteFailure, failure);
    QFETCH(QString, why);

    const QString folder = path(QStringLiteral("guardadivisiones"));
    SavedDivisions saved(folder);
    saved.listFolder();
    saved.emptyFolder();

    // Optional so that only the WriteStopsHalfway row lowers the limit, and reset() restores it
    // before the test's own checks write anything.
    std::optional<FileSizeLimit> limit;
    switch (failure) {
    case WriteFailure::FolderRemoved:
        // Removed after start-up, so the copy believes it holds the folder when it saves.
        QVERIFY(QDir(folder).removeRecursively());
        // The toolkit's own line when the copy ends and finds its lock gone with the folder.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Could not remove our own lock"));
        break;
    case WriteFailure::FolderMadeReadOnly:
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        if (writableDespitePermissions(folder))
            QSKIP("This user writes into a read-only folder anyway (root); the other rows cover "
                  "the failed save.");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Could not remove our own lock"));
        break;
    case WriteFailure::WriteStopsHalfway:
        // The limit is well below the size of one picture file, so every save stops partway
        // through its write.
        limit.emplace(300); // the picture has 654 bytes
        // False would mean setrlimit failed, and nothing would cut the write short.
        QVERIFY(limit->isSet());
        break;
    }

    // One expected warning per attempted save, for 1.bmp and 2.bmp, because the counter moves on
    // after each failure.
    for (int k = 1; k <= 2; ++k)
        QTest::ignoreMessage(QtWarningMsg,
                             line(QStringLiteral("division not saved to \"%1/%2.bmp\": %3")
                                      .arg(QRegularExpression::escape(folder))
                                      .arg(k)
                                      .arg(why)));
    std::int16_t SavedCount = 0;
    // An empty name is how a save reports that no file was written.
    QCOMPARE(saved.SaveBoardPicture(picture(1), SavedCount), QString());
    QCOMPARE(SavedCount, 1); // the number is used up all the same
    saved.SaveBoardPicture(picture(2), SavedCount);
    QCOMPARE(SavedCount, 2);
    // Lifted before the checks so they run without the file size limit.
    limit.reset();

    // No partial file, no temporary file, and nothing made in the folder's place.
    if (failure == WriteFailure::FolderRemoved)
        QVERIFY(!QFileInfo::exists(folder));
    else
        QCOMPARE(allEntries(folder), QStringList {LockName});
    // A failed save adds nothing to the browse list, so a next press on the empty list leaves the
    // index at 0 and the board unchanged.
    QVERIFY(saved.browseList().isEmpty());
    std::int16_t BrowseIndex = 0;
    resetBoard();
    saved.BrowseNext(BrowseIndex, *m_board);
    QCOMPARE(BrowseIndex, 0);
    QCOMPARE(m_board->image(), m_marker);
}

void TestSavedDivisions::stopsAtTheLastNumber()
{
    SavedDivisions saved(path(QStringLiteral("guardadivisiones")));
    saved.listFolder();
    // One below the int16 maximum of 32767, so the first save uses the last number.
    std::int16_t SavedCount = 32766;

    saved.SaveBoardPicture(picture(1), SavedCount);
    QCOMPARE(SavedCount, 32767);
    const QString last = path(QStringLiteral("guardadivisiones/32767.bmp"));
    QCOMPARE(readBack(last), picture(1));

    // At 32767 no further number is available: the save returns an empty name, the counter stays
    // put, and no file is written.
    QCOMPARE(saved.SaveBoardPicture(picture(2), SavedCount), QString());
    QCOMPARE(SavedCount, 32767);
    QCOMPARE(readBack(last), picture(1)); // not overwritten by the save past the limit
    // Only the lock and the single picture: the refused save left no file, not even a temporary
    // one.
    QCOMPARE(allEntries(saved.folder()), (QStringList {LockName, "32767.bmp"}));
}

void TestSavedDivisions::browses_data()
{
    QTest::addColumn<int>("pictures");
    QTest::addColumn<QString>("presses"); // '+' next, '-' previous
    // The BrowseIndex expected after each press, in order.
    QTest::addColumn<QList<int>>("indices");

    QTest::newRow("empty list: next does nothing") << 0 << "++" << QList<int> {0, 0};
    QTest::newRow("empty list: previous does nothing") << 0 << "--" << QList<int> {0, 0};
    QTest::newRow("one picture: next shows it every time") << 1 << "++" << QList<int> {0, 0};
    QTest::newRow("one picture: previous shows it every time") << 1 << "--" << QList<int> {0, 0};
    // From index 0, next goes to 1, then 2, then wraps back to 0. So the start-up index counts as
    // already on the first picture, and the first next shows the second.
    QTest::newRow("three: next from start-up wraps past the end")
        << 3 << "++++" << QList<int> {1, 2, 0, 1};
    // From index 0, previous wraps to the last position, 2, and then counts down.
    QTest::newRow("three: previous from start-up starts at the end")
        << 3 << "----" << QList<int> {2, 1, 0, 2};
    QTest::newRow("three: forward then back shows the same picture again")
        << 3 << "++-" << QList<int> {1, 2, 1};
    QTest::newRow("three: back from the start, then forward past the end")
        << 3 << "-+" << QList<int> {2, 0};
}

void TestSavedDivisions::browses()
{
    QFETCH(int, pictures);
    QFETCH(QString, presses);
    QFETCH(QList<int>, indices);

    SavedDivisions saved(path(QStringLiteral("guardadivisiones")));
    saved.listFolder();
    std::int16_t SavedCount = 0;
    for (int k = 1; k <= pictures; ++k)
        saved.SaveBoardPicture(picture(k), SavedCount);

    // In-out position in the browse list; each press reads it and writes it back.
    std::int16_t BrowseIndex = 0;
    for (int i = 0; i < presses.size(); ++i) {
        // Reset before every press, so a press that shows nothing would leave the marker on the
        // board.
        resetBoard();
        if (presses.at(i) == QLatin1Char('+'))
            saved.BrowseNext(BrowseIndex, *m_board);
        else
            saved.BrowsePrevious(BrowseIndex, *m_board);
        QCOMPARE(BrowseIndex, indices.at(i));
        // Position p holds (p + 1).bmp.
        QCOMPARE(m_board->image(), pictures == 0 ? m_marker : picture(indices.at(i) + 1));
    }
}

void TestSavedDivisions::browseListIsThisRunsPicturesInOrder()
{
    const QString folder = path(QStringLiteral("guardadivisiones"));
    SavedDivisions saved(folder);
    saved.listFolder();
    // Put there by someone else during the run: never part of the list.
    for (const char *other : {"b.bmp", "2b.bmp", "3.bmp"})
        QVERIFY(writeBytes(folder + QLatin1Char('/') + QLatin1String(other), "other"));

    std::int16_t SavedCount = 0;
    // 3.bmp is already taken, so the third picture goes to 4.bmp and the twelfth to 13.bmp,
    // leaving the counter at 13.
    for (int k = 1; k <= 12; ++k)
        saved.SaveBoardPicture(picture(k), SavedCount);
    QCOMPARE(SavedCount, 13);

    QStringList expected;
    for (int number : {1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13})
        expected.append(QStringLiteral("%1.bmp").arg(number));
    // b.bmp, 2b.bmp and the foreign 3.bmp are left out, and 10.bmp sorts after 9.bmp because the
    // list follows save order rather than name order.
    QCOMPARE(saved.browseList(), expected);

    // Starting in the middle shows that next moves one position in the list, not one file number.
    std::int16_t BrowseIndex = 8;
    saved.BrowseNext(BrowseIndex, *m_board);
    QCOMPARE(BrowseIndex, 9);
    QCOMPARE(m_board->image(), picture(10)); // the tenth division, saved as 11.bmp
}

void TestSavedDivisions::browseBeforeFirstSave()
{
    // The previous run's pictures: listed at start-up, then deleted.
    const QString folder = path(QStringLiteral("guardadivisiones"));
    QVERIFY(QDir().mkpath(folder));
    for (int k = 1; k <= 3; ++k)
        QVERIFY(SavePicture(picture(k), folder + QStringLiteral("/%1.bmp").arg(k)));
    SavedDivisions saved(folder);
    saved.listFolder();
    saved.emptyFolder();
    // listing holds the three names found at start-up. The browse list is separate and starts
    // empty.
    QCOMPARE(saved.listing().size(), 3);
    QVERIFY(saved.browseList().isEmpty());

    // Even a picture that appears under a listed name is not this run's.
    QVERIFY(SavePicture(picture(5), folder + QStringLiteral("/2.bmp")));
    // Each round does a next and then a previous. The index stays 0 and the board keeps the
    // marker, although a picture named 2.bmp is back in the folder.
    std::int16_t BrowseIndex = 0;
    for (int press = 0; press < 2; ++press) {
        resetBoard();
        saved.BrowseNext(BrowseIndex, *m_board);
        saved.BrowsePrevious(BrowseIndex, *m_board);
        QCOMPARE(BrowseIndex, 0);
        QCOMPARE(m_board->image(), m_marker);
    }

    std::int16_t SavedCount = 0;
    // emptyFolder removed the old 1.bmp, so this run's first picture is 1.bmp again.
    saved.SaveBoardPicture(picture(7), SavedCount);
    QCOMPARE(saved.browseList(), QStringList {QStringLiteral("1.bmp")});
    // With one entry, next stays at 0 and shows that entry.
    saved.BrowseNext(BrowseIndex, *m_board);
    QCOMPARE(BrowseIndex, 0);
    QCOMPARE(m_board->image(), picture(7));
    BrowseIndex = 5; // from elsewhere
    resetBoard();
    // An index beyond the one-entry list still ends at 0 and shows the only picture.
    saved.BrowsePrevious(BrowseIndex, *m_board);
    QCOMPARE(BrowseIndex, 0);
    QCOMPARE(m_board->image(), picture(7));
}

void TestSavedDivisions::browseShowsOnlyThisRunsFiles()
{
    const QString folder = path(QStringLiteral("guardadivisiones"));
    SavedDivisions saved(folder);
    saved.listFolder();
    std::int16_t SavedCount = 0;
    for (int k = 1; k <= 3; ++k)
        saved.SaveBoardPicture(picture(k), SavedCount);

    // 1.bmp replaced by another picture, 2.bmp by a link to one, 3.bmp rewritten in place.
    const QString outside = path(QStringLiteral("outside.bmp"));
    QVERIFY(SavePicture(picture(8), outside));
    QVERIFY(QFile::remove(folder + QStringLiteral("/1.bmp")));
    QVERIFY(QFile::copy(outside, folder + QStringLiteral("/1.bmp")));
    QVERIFY(QFile::remove(folder + QStringLiteral("/2.bmp")));
    QVERIFY(QFile::link(outside, folder + QStringLiteral("/2.bmp")));
    QFile third(folder + QStringLiteral("/3.bmp"));
    QVERIFY(third.open(QIODevice::ReadWrite));
    // Zeroes the last four bytes, so the file keeps its name and size but its content changes.
    QVERIFY(third.seek(third.size() - 4));
    QCOMPARE(third.write("\0\0\0\0", 4), 4);
    third.close();

    // The replaced file, the link and the file changed in place are all refused: three presses and
    // the marker is still on the board.
    std::int16_t BrowseIndex = 0;
    for (int press = 0; press < 3; ++press) {
        resetBoard();
        saved.BrowseNext(BrowseIndex, *m_board);
        QCOMPARE(m_board->image(), m_marker);
    }
}

void TestSavedDivisions::startUpListingAndEmptying()
{
    const QString folder = path(QStringLiteral("guardadivisiones"));
    QVERIFY(QDir().mkpath(folder + QStringLiteral("/sub")));
    for (const char *name : {"1.bmp", "2.bmp", "10.bmp", ".oculto.bmp", "sub/3.bmp",
                             ".saving-x1y2.tmp", ".saving-notes.txt"})
        QVERIFY(writeBytes(folder + QLatin1Char('/') + QLatin1String(name), "old"));
    const QString outside = path(QStringLiteral("outside.bmp"));
    QVERIFY(writeBytes(outside, "not ours"));
    QVERIFY(QFile::link(outside, folder + QStringLiteral("/enlace.bmp")));

    SavedDivisions saved(folder);
    saved.listFolder();
    // Sorted as strings, so 10.bmp comes before 2.bmp. Hidden files, the sub-folder and its
    // content are not listed, but the link enlace.bmp is.
    const QStringList listed {"1.bmp", "10.bmp", "2.bmp", "enlace.bmp"};
    QCOMPARE(saved.listing(), listed);

    // Removes the listed names and the leftover .tmp file. Removing the link leaves its target, as
    // checked below.
    saved.emptyFolder();
    // A save cut short by a copy that died goes; other hidden files and sub-folders stay.
    QCOMPARE(allEntries(folder),
             (QStringList {".oculto.bmp", LockName, ".saving-notes.txt", "sub"}));
    QVERIFY(QFileInfo::exists(folder + QStringLiteral("/sub/3.bmp")));
    QFile target(outside);
    QVERIFY(target.open(QIODevice::ReadOnly));
    // The target still holds the bytes written before: only the link was removed, not the file it
    // pointed to.
    QCOMPARE(target.readAll(), QByteArray("not ours"));
    // Not read again: the list still names the deleted files.
    QCOMPARE(saved.listing(), listed);
}

void TestSavedDivisions::secondCopyInTheSameFolder()
{
    // Two copies in one process hold the folder as two processes would.
    const QString folder = path(QStringLiteral("guardadivisiones"));
    SavedDivisions first(folder);
    first.listFolder();
    first.emptyFolder();
    std::int16_t firstCount = 0;
    first.SaveBoardPicture(picture(1), firstCount);
    const auto firstFiles = folderState(folder);

    // The regex part for a folder held by another copy; .* stands for the details of the holder.
    const QString held = QStringLiteral("\"%1\" \\(it is in use by another running copy .*\\)")
                             .arg(QRegularExpression::escape(folder));
    QTest::ignoreMessage(QtWarningMsg,
                         line(QStringLiteral("not saving divisions in %1; saving them in \"%2\" "
                                             "instead")
                                  .arg(held, QRegularExpression::escape(perUserFolder()))));
    // Held in an optional so reset() ends this copy at a chosen point and releases its folder.
    std::optional<SavedDivisions> second(std::in_place, folder);
    second->listFolder();
    second->emptyFolder();
    // The second copy ends up in the per-user folder and leaves the first copy's files exactly as
    // they were.
    QCOMPARE(second->folder(), perUserFolder());
    QCOMPARE(folderState(folder), firstFiles);

    // A third copy gets a fresh folder of its own for the run, inside the per-user one.
    QTest::ignoreMessage(QtWarningMsg,
                         line(QStringLiteral("not saving divisions in %1; .*").arg(held)));
    // The third copy finds the program folder and the per-user folder both held. It warns for each
    // and saves in a new sub-folder of the per-user folder.
    QTest::ignoreMessage(QtWarningMsg,
                         line(QStringLiteral("not saving divisions in \"%1\" \\(it is in use by "
                                             "another running copy .*\\); saving them in "
                                             "\"%1/[0-9-]+\" instead")
                                  .arg(QRegularExpression::escape(perUserFolder()))));
    std::optional<SavedDivisions> third(std::in_place, folder);
    third->listFolder();
    third->emptyFolder();
    QCOMPARE(QFileInfo(third->folder()).path(), perUserFolder());
    std::int16_t thirdCount = 0;
    third->SaveBoardPicture(picture(3), thirdCount);
    QCOMPARE(readBack(third->folder() + QStringLiteral("/1.bmp")), picture(3));

    std::int16_t secondCount = 0;
    // Each copy writes only its own folder: the second copy's first picture is 1.bmp in the
    // per-user folder, and the first copy's second picture is 2.bmp in the program folder.
    second->SaveBoardPicture(picture(2), secondCount);
    first.SaveBoardPicture(picture(4), firstCount);
    QCOMPARE(readBack(folder + QStringLiteral("/1.bmp")), picture(1));
    QCOMPARE(readBack(folder + QStringLiteral("/2.bmp")), picture(4));
    QCOMPARE(readBack(perUserFolder() + QStringLiteral("/1.bmp")), picture(2));

    // Both runs over, the next copy that takes the per-user folder clears the run's folder away.
    const QString thirdFolder = third->folder();
    // The third copy ends before the second; after both have ended, the per-run folder still
    // exists, as checked below.
    third.reset();
    second.reset();
    QVERIFY(QFileInfo::exists(thirdFolder + QStringLiteral("/1.bmp")));
    QTest::ignoreMessage(QtWarningMsg,
                         line(QStringLiteral("not saving divisions in %1; .*").arg(held)));
    SavedDivisions fourth(folder);
    // The first copy still holds the program folder, so this copy takes the per-user folder.
    // listFolder alone, without emptyFolder, removes the earlier per-run folder.
    fourth.listFolder();
    QCOMPARE(fourth.folder(), perUserFolder());
    QVERIFY(!QFileInfo::exists(thirdFolder));
}

void TestSavedDivisions::lockLeftInTheFolder_data()
{
    QTest::addColumn<LockOwner>("owner");
    QTest::addColumn<bool>("used");

    QTest::newRow("held by a live process under another program name: not used")
        << LockOwner::LiveUnderAnotherName << false;
    QTest::newRow("left by a process that has ended: taken over") << LockOwner::Ended << true;
    QTest::newRow("written on another machine: not used") << LockOwner::OnAnotherMachine << false;
    QTest::newRow("written before the machine restarted: taken over")
        << LockOwner::BeforeRestart << true;
}

void TestSavedDivisions::lockLeftInTheFolder()
{
    QFETCH(LockOwner, owner);
    QFETCH(bool, used);

    // A process that runs for the test, or one that has ended.
    QProcess process;
    // A live process that stays up for the whole test and is not named repartix; its id goes into
    // the lock.
    process.setProgram(QStringLiteral("sleep"));
    process.setArguments({QStringLiteral("60")});
    process.start();
    QVERIFY(process.waitForStarted());
    const qint64 pid = process.processId();
    // For the Ended row the process is killed and waited for, so the lock names a process that has
    // finished.
    if (owner == LockOwner::Ended) {
        process.kill();
        QVERIFY(process.waitForFinished());
    }
    // Only the OnAnotherMachine row gets a machine id other than this machine's; the other rows
    // use the real one.
    const QByteArray machine = owner == LockOwner::OnAnotherMachine
        ? QByteArray("another-machine-id")
        : QSysInfo::machineUniqueId();
    // Only the BeforeRestart row gets a boot id other than the current one.
    const QByteArray boot = owner == LockOwner::BeforeRestart ? QByteArray("an-earlier-boot")
                                                              : QSysInfo::bootUniqueId();
    const QString folder = path(QStringLiteral("guardadivisiones"));
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(SavePicture(picture(1), folder + QStringLiteral("/1.bmp")));
    // The lock written line by line: process id, program name, host name, machine id, boot id,
    // each ending in a newline.
    QVERIFY(writeBytes(folder + QLatin1Char('/') + LockName,
                       QByteArray::number(pid) + "\nrepartix\n"
                           + (owner == LockOwner::OnAnotherMachine
                                  ? QByteArray("elsewhere")
                                  : QSysInfo::machineHostName().toUtf8())
                           + '\n' + machine + '\n' + boot + '\n'));
    const auto before = folderState(folder);

    // A lock that is honoured produces a warning naming the folder and the holding process id.
    if (!used)
        QTest::ignoreMessage(QtWarningMsg,
                             line(QStringLiteral("not saving divisions in \"%1\" \\(it is in use "
                                                 "by another running copy \\(process %2 .*")
                                      .arg(QRegularExpression::escape(folder))
                                      .arg(pid)));
    SavedDivisions saved(folder);
    saved.listFolder();
    saved.emptyFolder();
    // A taken-over folder is emptied of the ended run's picture; a folder that is left alone is
    // unchanged.
    QCOMPARE(saved.folder(), used ? folder : perUserFolder());
    if (used)
        QCOMPARE(allEntries(folder), QStringList {LockName}); // the ended run's picture is gone
    else
        QCOMPARE(folderState(folder), before);
    // Ends the sleep process for the rows where it still runs.
    process.kill();
    process.waitForFinished();
}

void TestSavedDivisions::folderBesideProgramOrPerUser_data()
{
    QTest::addColumn<ProgramFolder>("program");
    QTest::addColumn<bool>("beside");

    QTest::newRow("writable program folder: beside the program") << ProgramFolder::Writable << true;
    QTest::newRow("program folder that cannot be created: per user")
        << ProgramFolder::CannotExist << false;
    QTest::newRow("read-only program folder: per user") << ProgramFolder::ReadOnly << false;
}

void TestSavedDivisions::folderBesideProgramOrPerUser()
{
    QFETCH(ProgramFolder, program);
    QFETCH(bool, beside);

    QString programFolder = path(QStringLiteral("bin"));
    // A plain file stands where a folder of the path should be, so the program folder cannot be
    // created, not even by root.
    if (program == ProgramFolder::CannotExist) {
        // A file where a folder of the path should be: not even root can create it.
        QVERIFY(writeBytes(path(QStringLiteral("file")), ""));
        programFolder = path(QStringLiteral("file/bin"));
    } else {
        QVERIFY(QDir().mkpath(programFolder));
    }
    if (program == ProgramFolder::ReadOnly) {
        // Owner read and execute only; root is caught by the probe and the row is skipped.
        QVERIFY(QFile::setPermissions(programFolder, QFile::ReadOwner | QFile::ExeOwner));
        if (writableDespitePermissions(programFolder))
            QSKIP("This user writes into a read-only folder anyway (root); the row with a "
                  "program folder that cannot be created covers the per-user folder.");
    }

    // Returns either the folder beside the program or the per-user one.
    const QString folder = savedDivisionsFolder(programFolder);
    if (beside) {
        QCOMPARE(folder, programFolder + QStringLiteral("/guardadivisiones"));
    } else {
        // The per-user choice is the generic data location followed by repartix/guardadivisiones.
        // With test mode and the HOME set in init, it lies inside this test's folder.
        QCOMPARE(folder,
                 QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                     + QStringLiteral("/repartix/guardadivisiones"));
        QVERIFY2(folder.startsWith(m_home->path() + QLatin1Char('/')), qPrintable(folder));
    }
}

// Builds the main that runs every private slot of TestSavedDivisions.
QTEST_MAIN(TestSavedDivisions)
#include "tst_saveddivisions.moc"
