// SPDX-License-Identifier: GPL-3.0-or-later
// What is not an ordinary file in the place of one the program reads: each reader returns at once
// (a reader that waited would hold this test until its time-out) and treats it as missing.
#include "platform/storage/files.h"
#include "platform/storage/folderlock.h"
#include "platform/storage/pictures.h"
#include "tests/support/messagecapture.h"
#include "tests/support/testfiles.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

using namespace repartix;
using namespace repartix::test;

namespace {

// Three entries that are not ordinary files, each made at the path a reader is handed.
enum class Thing { NamedPipe, Folder, Device };

// Puts the thing at path; false when it could not be made.
[[nodiscard]] bool putThing(Thing thing, const QString &path)
{
    switch (thing) {
    case Thing::NamedPipe:
        // Opening a FIFO for reading blocks until a writer appears, so a reader that opened it
        // plainly would never return.
        return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    case Thing::Folder:
        return QDir().mkdir(path);
    case Thing::Device:
        // A link to /dev/zero, which never ends, so a reader that read to the end would never
        // return.
        return QFile::link(QStringLiteral("/dev/zero"), path);
    }
    // Reached only for a value outside the enum.
    return false;
}

// A GIF of 35 bytes that declares 5700 x 5700 pixels: 130 MB once decoded.
QByteArray gifBomb()
{
    return QByteArray::fromHex("47494638396144164416800000000000ffff"
                               "ff2c00000000441644160002024401003b");
}

// Encodes the image as BMP into memory and gives an empty array if the buffer cannot be opened or
// the save fails.
QByteArray bmpBytes(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "BMP"))
        return {};
    return bytes;
}

} // namespace

class TestReadableFile : public QObject
{
    Q_OBJECT

private slots:
    // Nine rows, each of the three things against each of the three readers.
    void readersTakeWhatIsNoFileAsMissing_data()
    {
        QTest::addColumn<int>("thing");
        QTest::addColumn<QString>("reader");
        const struct
        {
            Thing thing;
            const char *what;
        } things[] = {{Thing::NamedPipe, "named pipe"},
                      {Thing::Folder, "folder"},
                      {Thing::Device, "link to /dev/zero"}};
        for (const auto &thing : things) {
            for (const char *reader : {"text", "picture", "lock"}) {
                QTest::addRow("a %s in place of the %s file is passed over at once", thing.what,
                              reader)
                    << int(thing.thing) << QString::fromLatin1(reader);
            }
        }
    }

    void readersTakeWhatIsNoFileAsMissing()
    {
        QFETCH(int, thing);
        QFETCH(QString, reader);
        QTemporaryDir dir;
        MessageCapture messages;

        if (reader == QLatin1String("text")) {
            const QString path = dir.filePath(QStringLiteral("ayuda.txt"));
            QVERIFY(putThing(Thing(thing), path));
            // The text reader must give no value, as for a missing file, and write a line naming
            // the path.
            QVERIFY(!readTextLines(path).has_value());
            QVERIFY2(messages.take().contains(path.toUtf8() + ": "), "one line names the file");
        } else if (reader == QLatin1String("picture")) {
            const QString path = dir.filePath(QStringLiteral("7.gif"));
            QVERIFY(putThing(Thing(thing), path));
            QVERIFY(LoadPicture(path).isNull());
            const QByteArray said = messages.take();
            // The picture reader must write exactly one line.
            QCOMPARE(said.count('\n'), 1);
            QVERIFY(said.contains(path.toUtf8() + ": "));
        } else {
            // An unreadable lock is taken over like an abandoned one; a folder cannot be.
            QVERIFY(putThing(Thing(thing), dir.filePath(FolderLock::fileName())));
            FolderLock lock(dir.path());
            QString whyNot;
            // whyNot is filled but not checked.
            const FolderLock::Outcome outcome = lock.tryTake(&whyNot);
            // For a folder any outcome but Taken passes.
            if (Thing(thing) == Thing::Folder)
                QVERIFY(outcome != FolderLock::Outcome::Taken);
            else
                QCOMPARE(outcome, FolderLock::Outcome::Taken);
            // Taking over the lock must leave /dev/zero, the link's target, in place.
            QVERIFY(QFileInfo::exists(QStringLiteral("/dev/zero")));
        }
    }

    void picturesTooLargeAreRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<qint64>("maxPixels");
        QTest::addColumn<bool>("read");
        // Converted to qint64 before multiplying, so the square of the side cannot overflow int.
        const qint64 anyPicture = qint64(MaxPictureSide) * MaxPictureSide;
        // Format_Mono keeps the encoded picture small. Its width is one pixel past MaxPictureSide
        // while its pixel total, MaxPictureSide + 1, is far below anyPicture, so the refusal must
        // come from the side, not the total.
        QImage wide(MaxPictureSide + 1, 1, QImage::Format_Mono);
        wide.fill(0);
        QImage digit(120, 120, QImage::Format_RGB32);
        digit.fill(Qt::white);
        QTest::newRow("a GIF of 35 bytes declaring 5700 x 5700 pixels")
            << gifBomb() << anyPicture << false;
        QTest::newRow("a GIF whose frame is 1 x 0 on a screen of 5700 x 33")
            << QByteArray::fromHex("47494638396144162100800000000000"
                                   "ff64ff2c0000000001000000000000003b")
            << anyPicture << false;
        QTest::newRow("one pixel wider than any picture of the program")
            << bmpBytes(wide) << anyPicture << false;
        QTest::newRow("a digit picture of 120 x 120 is read")
            << bmpBytes(digit) << anyPicture << true;
        // A budget of 120 * 120 - 1 = 14399 pixels is one short of the 14400 the digit has, so it
        // is refused.
        QTest::newRow("a digit picture beyond the pixels left for it")
            << bmpBytes(digit) << qint64(120 * 120 - 1) << false;
    }

    void picturesTooLargeAreRefused()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(qint64, maxPixels);
        QFETCH(bool, read);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("0.gif"));
        QVERIFY(writeFile(path, bytes));
        MessageCapture messages;
        // A picture must load exactly when the row's read flag is true.
        QCOMPARE(!LoadPicture(path, maxPixels).isNull(), read);
        const QByteArray said = messages.take();
        // A load that succeeds writes nothing; a refusal writes text naming the file and the word
        // "pixels".
        QCOMPARE(said.isEmpty(), read);
        if (!read)
            QVERIFY2(said.contains(path.toUtf8() + ": ") && said.contains("pixels"),
                     said.constData());
    }

    void lockOfAProcessNumberNoProcessCanHaveIsTakenOver_data()
    {
        QTest::addColumn<QByteArray>("number");
        const qint64 self = QCoreApplication::applicationPid();
        // 4294967296 is 2^32, whose low 32 bits are all zero.
        QTest::newRow("2^32, process 0 when cut to a process id") << QByteArray("4294967296");
        QTest::newRow("2^32 above this very process")
            << QByteArray::number((qint64(1) << 32) + self);
        // A 23-digit number, more than any 64-bit integer can hold.
        QTest::newRow("beyond any 64-bit number") << QByteArray("99999999999999999999999");
    }

    void lockOfAProcessNumberNoProcessCanHaveIsTakenOver()
    {
        QFETCH(QByteArray, number);
        QTemporaryDir dir;
        // Only the first line, the number, differs between rows; the rest of the file is the same
        // in each.
        QVERIFY(writeFile(dir.filePath(FolderLock::fileName()), number + "\nrepartix\n\n\n\n"));
        FolderLock lock(dir.path());
        QString whyNot;
        // No process can have any of these numbers, so every row expects the lock to be taken
        // over.
        QCOMPARE(lock.tryTake(&whyNot), FolderLock::Outcome::Taken);
    }
};

QTEST_MAIN(TestReadableFile)
#include "tst_readablefile.moc"
