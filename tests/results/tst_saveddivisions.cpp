// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/files.h"
#include "platform/picturebox.h"
#include "platform/pictures.h"
#include "results/saveddivisions.h"
#include "tests/support/testfiles.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <optional>

using namespace repartix;
using namespace repartix::test;

namespace {

constexpr QSize BoardPixels(20, 10);

// The k-th division's picture: a colour of its own, with a gradient so that a flipped or
// channel-swapped read-back shows.
QColor colourOf(int k)
{
    return QColor((k * 19) % 256, 255 - (k * 19) % 256, 128);
}

QImage picture(int k)
{
    QImage image(BoardPixels, QImage::Format_RGB32);
    image.fill(colourOf(k));
    for (int x = 1; x < image.width(); ++x)
        image.setPixelColor(x, image.height() - 1, QColor(x * 12, 0, 255 - x * 12));
    return image;
}

QImage readBack(const QString &path)
{
    return LoadPicture(path).convertToFormat(QImage::Format_RGB32);
}

// Everything in the folder, hidden entries and left-over temporary files included.
QStringList allEntries(const QString &folder)
{
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// True when the permission bits do not stop this user (root) from writing into the folder.
bool writableDespitePermissions(const QString &folder)
{
    QFile probe(folder + QStringLiteral("/probe"));
    if (!probe.open(QIODevice::WriteOnly))
        return false;
    probe.close();
    probe.remove();
    return true;
}

enum class WriteFailure { MissingFolder, NameTakenByFolder, ReadOnlyFolder };

enum class ProgramFolder { Writable, CannotExist, ReadOnly };

} // namespace

Q_DECLARE_METATYPE(WriteFailure)
Q_DECLARE_METATYPE(ProgramFolder)

class TestSavedDivisions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void savesNumberedPictures();
    void failedWriteStillUsesTheNumber_data();
    void failedWriteStillUsesTheNumber();
    void stopsAtTheLastNumber();

    void browses_data();
    void browses();
    void browseListInNumberOrder();
    void browseBeforeFirstSave();

    void startUpListingAndEmptying();
    void folderThatIsALinkIsLeftAlone();
    void missingFolderIsCreated();

    void folderBesideProgramOrPerUser_data();
    void folderBesideProgramOrPerUser();

private:
    QString path(const QString &relative) const { return m_tmp->filePath(relative); }
    // Shows which picture a browse press put on the board.
    void resetBoard();

    QTemporaryDir m_home;
    std::optional<QTemporaryDir> m_tmp;
    std::optional<PictureBox> m_board;
    QImage m_marker;
};

void TestSavedDivisions::initTestCase()
{
    // The per-user data location then lies inside a temporary folder.
    QVERIFY(m_home.isValid());
    qputenv("HOME", QFile::encodeName(m_home.path()));
    QStandardPaths::setTestModeEnabled(true);

    m_marker = QImage(BoardPixels, QImage::Format_RGB32);
    m_marker.fill(QColor(1, 2, 3));
}

void TestSavedDivisions::init()
{
    m_tmp.emplace();
    QVERIFY(m_tmp->isValid());
    m_board.emplace();
    m_board->setWidth(BoardPixels.width() * 15);
    m_board->setHeight(BoardPixels.height() * 15);
    QCOMPARE(m_board->image().size(), BoardPixels);
}

void TestSavedDivisions::cleanup()
{
    m_board.reset();
    if (m_tmp) {
        // Read-only folders left by a test must not stop the clean-up.
        const auto folders = QDir(m_tmp->path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        for (const QString &folder : folders)
            QFile::setPermissions(path(folder),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    m_tmp.reset();
}

void TestSavedDivisions::resetBoard()
{
    m_board->setPicture(m_marker);
}

void TestSavedDivisions::savesNumberedPictures()
{
    SavedDivisions saved(path(QStringLiteral("guardadivisiones")));
    saved.listFolder();
    // Left there by something else: a save replaces a file of its name.
    writeFile(path(QStringLiteral("guardadivisiones/1.bmp")), "not a picture");

    std::int16_t SavedCount = 0;
    QCOMPARE(saved.SaveBoardPicture(picture(1), SavedCount), QStringLiteral("1.bmp"));
    QCOMPARE(SavedCount, 1);
    QCOMPARE(readBack(path(QStringLiteral("guardadivisiones/1.bmp"))), picture(1));

    QCOMPARE(saved.SaveBoardPicture(picture(2), SavedCount), QStringLiteral("2.bmp"));
    QCOMPARE(SavedCount, 2);
    QCOMPARE(readBack(path(QStringLiteral("guardadivisiones/2.bmp"))), picture(2));
    QCOMPARE(readBack(path(QStringLiteral("guardadivisiones/1.bmp"))), picture(1));

    const QStringList expected {QStringLiteral("1.bmp"), QStringLiteral("2.bmp")};
    QCOMPARE(allEntries(saved.folder()), expected);
    QCOMPARE(saved.browseList(), expected);
}

void TestSavedDivisions::failedWriteStillUsesTheNumber_data()
{
    QTest::addColumn<WriteFailure>("failure");
    QTest::addColumn<bool>("secondWritten");

    QTest::newRow("folder gone since start-up") << WriteFailure::MissingFolder << false;
    QTest::newRow("a sub-folder holds the first name") << WriteFailure::NameTakenByFolder << true;
    QTest::newRow("read-only folder") << WriteFailure::ReadOnlyFolder << false;
}

void TestSavedDivisions::failedWriteStillUsesTheNumber()
{
    QFETCH(WriteFailure, failure);
    QFETCH(bool, secondWritten);

    const QString folder = path(QStringLiteral("guardadivisiones"));
    SavedDivisions saved(folder);
    if (failure != WriteFailure::MissingFolder)
        saved.listFolder();
    if (failure == WriteFailure::NameTakenByFolder)
        QVERIFY(QDir(folder).mkdir(QStringLiteral("1.bmp")));
    if (failure == WriteFailure::ReadOnlyFolder) {
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        if (writableDespitePermissions(folder))
            QSKIP("This user writes into a read-only folder anyway (root); the other rows cover "
                  "the failed write.");
    }

    std::int16_t SavedCount = 0;
    QCOMPARE(saved.SaveBoardPicture(picture(1), SavedCount), QString());
    QCOMPARE(SavedCount, 1);
    QVERIFY(!fileExists(folder + QStringLiteral("/1.bmp")));

    QCOMPARE(saved.SaveBoardPicture(picture(2), SavedCount),
             secondWritten ? QStringLiteral("2.bmp") : QString());
    QCOMPARE(SavedCount, 2);
    QCOMPARE(fileExists(folder + QStringLiteral("/2.bmp")), secondWritten);
    QCOMPARE(saved.browseList(),
             secondWritten ? QStringList {QStringLiteral("2.bmp")} : QStringList {});
    if (failure == WriteFailure::MissingFolder)
        QVERIFY(!QFileInfo::exists(folder)); // saving never creates the folder
}

void TestSavedDivisions::stopsAtTheLastNumber()
{
    SavedDivisions saved(path(QStringLiteral("guardadivisiones")));
    saved.listFolder();
    std::int16_t SavedCount = 32766;

    saved.SaveBoardPicture(picture(1), SavedCount);
    QCOMPARE(SavedCount, 32767);
    const QString last = path(QStringLiteral("guardadivisiones/32767.bmp"));
    QCOMPARE(readBack(last), picture(1));

    QCOMPARE(saved.SaveBoardPicture(picture(2), SavedCount), QString());
    QCOMPARE(SavedCount, 32767);
    QCOMPARE(readBack(last), picture(1)); // not overwritten by the save past the limit
    QCOMPARE(allEntries(saved.folder()), QStringList {QStringLiteral("32767.bmp")});
}

void TestSavedDivisions::browses_data()
{
    QTest::addColumn<int>("pictures");
    QTest::addColumn<QString>("presses"); // '+' next, '-' previous
    QTest::addColumn<QList<int>>("indices");

    QTest::newRow("empty list: next does nothing") << 0 << "++" << QList<int> {0, 0};
    QTest::newRow("empty list: previous does nothing") << 0 << "--" << QList<int> {0, 0};
    QTest::newRow("one picture: next shows it every time") << 1 << "++" << QList<int> {0, 0};
    QTest::newRow("one picture: previous shows it every time") << 1 << "--" << QList<int> {0, 0};
    QTest::newRow("three: next from start-up wraps past the end")
        << 3 << "++++" << QList<int> {1, 2, 0, 1};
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

    std::int16_t BrowseIndex = 0;
    for (int i = 0; i < presses.size(); ++i) {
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

void TestSavedDivisions::browseListInNumberOrder()
{
    const QString folder = path(QStringLiteral("guardadivisiones"));
    SavedDivisions saved(folder);
    saved.listFolder();
    for (const char *other : {"b.bmp", "2b.bmp", "a.bmp"})
        writeFile(folder + QLatin1Char('/') + QLatin1String(other), "other");

    std::int16_t SavedCount = 0;
    for (int k = 1; k <= 12; ++k)
        saved.SaveBoardPicture(picture(k), SavedCount);

    QStringList expected;
    for (int k = 1; k <= 12; ++k)
        expected.append(QStringLiteral("%1.bmp").arg(k));
    expected << QStringLiteral("2b.bmp") << QStringLiteral("a.bmp") << QStringLiteral("b.bmp");
    QCOMPARE(saved.browseList(), expected);

    std::int16_t BrowseIndex = 8;
    saved.BrowseNext(BrowseIndex, *m_board);
    QCOMPARE(BrowseIndex, 9);
    QCOMPARE(m_board->image(), picture(10));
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
    QCOMPARE(saved.browseList().size(), 3);

    std::int16_t BrowseIndex = 0;
    resetBoard();
    saved.BrowseNext(BrowseIndex, *m_board);
    QCOMPARE(BrowseIndex, 1);
    QCOMPARE(m_board->image(), m_marker); // the file is gone: the board keeps what it shows

    // The first save of the run replaces the list by the folder's one picture.
    std::int16_t SavedCount = 0;
    saved.SaveBoardPicture(picture(7), SavedCount);
    QCOMPARE(saved.browseList(), QStringList {QStringLiteral("1.bmp")});
    saved.BrowseNext(BrowseIndex, *m_board);
    QCOMPARE(BrowseIndex, 0);
    QCOMPARE(m_board->image(), picture(7));
    BrowseIndex = 5; // from a longer list
    resetBoard();
    saved.BrowsePrevious(BrowseIndex, *m_board);
    QCOMPARE(BrowseIndex, 0);
    QCOMPARE(m_board->image(), picture(7));
}

void TestSavedDivisions::startUpListingAndEmptying()
{
    const QString folder = path(QStringLiteral("guardadivisiones"));
    QVERIFY(QDir().mkpath(folder + QStringLiteral("/sub")));
    for (const char *name : {"1.bmp", "2.bmp", "10.bmp", ".oculto.bmp", "sub/3.bmp"})
        writeFile(folder + QLatin1Char('/') + QLatin1String(name), "old");
    const QString outside = path(QStringLiteral("outside.bmp"));
    writeFile(outside, "not ours");
    QVERIFY(QFile::link(outside, folder + QStringLiteral("/enlace.bmp")));

    SavedDivisions saved(folder);
    saved.listFolder();
    const QStringList listed {QStringLiteral("1.bmp"), QStringLiteral("10.bmp"),
                              QStringLiteral("2.bmp"), QStringLiteral("enlace.bmp")};
    QCOMPARE(saved.listing(), listed);

    saved.emptyFolder();
    QCOMPARE(allEntries(folder),
             (QStringList {QStringLiteral(".oculto.bmp"), QStringLiteral("sub")}));
    QVERIFY(QFileInfo::exists(folder + QStringLiteral("/sub/3.bmp")));
    QFile target(outside);
    QVERIFY(target.open(QIODevice::ReadOnly));
    QCOMPARE(target.readAll(), QByteArray("not ours"));
    // Not read again: the list still names the deleted files.
    QCOMPARE(saved.listing(), listed);
    QCOMPARE(saved.browseList(), listed);
}

void TestSavedDivisions::folderThatIsALinkIsLeftAlone()
{
    const QString elsewhere = path(QStringLiteral("elsewhere"));
    QVERIFY(QDir().mkpath(elsewhere));
    writeFile(elsewhere + QStringLiteral("/1.bmp"), "someone else's");
    const QString folder = path(QStringLiteral("guardadivisiones"));
    QVERIFY(QFile::link(elsewhere, folder));

    SavedDivisions saved(folder);
    saved.listFolder();
    saved.emptyFolder();
    QVERIFY(saved.listing().isEmpty());
    QVERIFY(saved.browseList().isEmpty());
    QCOMPARE(allEntries(elsewhere), QStringList {QStringLiteral("1.bmp")});
    QVERIFY(QFileInfo(folder).isSymLink());
}

void TestSavedDivisions::missingFolderIsCreated()
{
    // Like a first run's per-user folder: its parent is missing too.
    const QString folder = path(QStringLiteral("repartix/guardadivisiones"));
    SavedDivisions saved(folder);
    saved.listFolder();
    QVERIFY(QFileInfo(folder).isDir());
    QVERIFY(saved.listing().isEmpty());

    std::int16_t SavedCount = 0;
    saved.SaveBoardPicture(picture(1), SavedCount);
    QVERIFY(fileExists(folder + QStringLiteral("/1.bmp")));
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
    if (program == ProgramFolder::CannotExist) {
        // A file where a folder of the path should be: not even root can create it.
        writeFile(path(QStringLiteral("file")), "");
        programFolder = path(QStringLiteral("file/bin"));
    } else {
        QVERIFY(QDir().mkpath(programFolder));
    }
    if (program == ProgramFolder::ReadOnly) {
        QVERIFY(QFile::setPermissions(programFolder, QFile::ReadOwner | QFile::ExeOwner));
        if (writableDespitePermissions(programFolder))
            QSKIP("This user writes into a read-only folder anyway (root); the row with a "
                  "program folder that cannot be created covers the per-user folder.");
    }

    const QString folder = savedDivisionsFolder(programFolder);
    if (beside) {
        QCOMPARE(folder, programFolder + QStringLiteral("/guardadivisiones"));
    } else {
        QCOMPARE(folder,
                 QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                     + QStringLiteral("/repartix/guardadivisiones"));
        QVERIFY2(folder.startsWith(m_home.path() + QLatin1Char('/')), qPrintable(folder));
    }
}

QTEST_MAIN(TestSavedDivisions)
#include "tst_saveddivisions.moc"
