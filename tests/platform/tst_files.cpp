// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/files.h"
#include "tests/support/testfiles.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

using namespace repartix;
using namespace repartix::test;

namespace {

// A folder with one of each kind of entry a listing or an existence test can meet.
struct Entries
{
    // Writes 2, 10 and 1 out of sorted order, plus a hidden file, a folder holding a file, a link
    // to a file, a link to a file never made and a link to the folder.
    Entries()
    {
        QVERIFY(dir.isValid());
        QDir root(dir.path());
        for (const char *name : {"2.bmp", "10.bmp", "1.bmp", ".oculto.bmp"})
            writeFile(root.filePath(QString::fromLatin1(name)), "x");
        QVERIFY(root.mkdir(QStringLiteral("sub")));
        writeFile(root.filePath(QStringLiteral("sub/3.bmp")), "x");
        QVERIFY(QFile::link(root.filePath(QStringLiteral("1.bmp")),
                            root.filePath(QStringLiteral("enlace.bmp"))));
        QVERIFY(QFile::link(root.filePath(QStringLiteral("gone.bmp")),
                            root.filePath(QStringLiteral("roto.bmp"))));
        QVERIFY(QFile::link(root.filePath(QStringLiteral("sub")),
                            root.filePath(QStringLiteral("carpeta"))));
    }

    QString path(const char *name) const { return dir.filePath(QString::fromLatin1(name)); }

    // The folder and everything in it is removed when the Entries value goes out of scope.
    QTemporaryDir dir;
};

} // namespace

class TestFiles : public QObject
{
    Q_OBJECT

private slots:
    void readTextLines_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("LF endings") << QByteArray("uno\ndos\n") << QStringList {"uno", "dos"};
        QTest::newRow("CR LF endings")
            << QByteArray("uno\r\ndos\r\n") << QStringList {"uno", "dos"};
        QTest::newRow("last line without an end")
            << QByteArray("uno\r\ndos") << QStringList {"uno", "dos"};
        QTest::newRow("blank lines between are lines")
            << QByteArray("uno\r\n\r\ntres\r\n") << QStringList {"uno", "", "tres"};
        // An empty but present file still gives a value: an empty list, not the no-value result of
        // a missing file.
        QTest::newRow("empty file") << QByteArray() << QStringList {};
        // A final line end does not add an empty line, but a file that is only a line end holds
        // one blank line.
        QTest::newRow("a single line end is one blank line")
            << QByteArray("\r\n") << QStringList {""};
        QTest::newRow("UTF-8 with accents")
            << QByteArray("\xc2\xa1Muy bien!\r\nDivisi\xc3\xb3n\r\n")
            << QStringList {u"¡Muy bien!"_qs, u"División"_qs};
        // The three-byte UTF-8 byte order mark is dropped rather than kept as text at the start of
        // the first line.
        QTest::newRow("UTF-8 byte order mark is not text")
            << QByteArray("\xef\xbb\xbfhola\r\n") << QStringList {"hola"};
        QTest::newRow("Windows-1252 o acute")
            << QByteArray("Divisi\xf3n correcta\r\n") << QStringList {u"División correcta"_qs};
        // 0x80 is a control code in Latin-1 but the euro sign in Windows-1252, and the latter is
        // expected.
        QTest::newRow("Windows-1252 euro sign, not a control code")
            << QByteArray("5 \x80\r\n") << QStringList {u"5 €"_qs};
        QTest::newRow("Windows-1252 quotes")
            << QByteArray("\x93hola\x94") << QStringList {u"“hola”"_qs};
        // The lone 0xF3 makes the file invalid UTF-8 as a whole, so every line is decoded as
        // Windows-1252, and even the valid pair 0xC3 0xB3 on the first line becomes "Ã³".
        QTest::newRow("one bad sequence makes the whole file Windows-1252")
            << QByteArray("Acci\xc3\xb3n\r\n\xf3\r\n") << QStringList {u"AcciÃ³n"_qs, u"ó"_qs};
    }

    void readTextLines()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, lines);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("ayuda.txt"));
        writeFile(path, bytes);
        const std::optional<QStringList> read = repartix::readTextLines(path);
        QVERIFY(read.has_value());
        QCOMPARE(*read, lines);
    }

    void readTextLinesOfWhatIsNoFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("missing file") << QStringLiteral("nada.txt");
        QTest::newRow("folder") << QStringLiteral("sub");
    }

    void readTextLinesOfWhatIsNoFile()
    {
        QFETCH(QString, name);
        Entries entries;
        QVERIFY(!repartix::readTextLines(entries.dir.filePath(name)).has_value());
    }

    // A fixed seed of 7 gives the same 8192 bytes on every run.
    void readTextLinesOfBinaryGarbage()
    {
        QRandomGenerator generator(7);
        QByteArray bytes(8192, Qt::Uninitialized);
        for (char &byte : bytes)
            byte = char(generator.bounded(256));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("basura.txt"));
        writeFile(path, bytes);
        const std::optional<QStringList> read = repartix::readTextLines(path);
        QVERIFY(read.has_value());
        // One line per line feed, plus one when the last line has no end: 30 line feeds without a
        // final one give 31 lines. Each line must also have lost its line feed and any carriage
        // return at its end.
        QCOMPARE(read->size(), bytes.count('\n') + (bytes.endsWith('\n') ? 0 : 1));
        for (const QString &line : *read)
            QVERIFY(!line.contains(u'\n') && !line.endsWith(u'\r'));
    }

    void fileExists_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("exists");
        QTest::newRow("ordinary file") << QStringLiteral("1.bmp") << true;
        // Hidden files count as not existing, and so do folders.
        QTest::newRow("hidden file") << QStringLiteral(".oculto.bmp") << false;
        QTest::newRow("folder") << QStringLiteral("sub") << false;
        QTest::newRow("missing") << QStringLiteral("nada.bmp") << false;
        // Links count only when they lead to an ordinary file.
        QTest::newRow("link to a file") << QStringLiteral("enlace.bmp") << true;
        QTest::newRow("link to nothing") << QStringLiteral("roto.bmp") << false;
        QTest::newRow("link to a folder") << QStringLiteral("carpeta") << false;
    }

    void fileExists()
    {
        QFETCH(QString, name);
        QFETCH(bool, exists);
        Entries entries;
        QCOMPARE(repartix::fileExists(entries.dir.filePath(name)), exists);
    }

    void deleteFile()
    {
        Entries entries;
        // Deleting a link removes only the link; 1.bmp, its target, stays.
        QVERIFY(repartix::deleteFile(entries.path("enlace.bmp")));
        QVERIFY(!QFileInfo(entries.path("enlace.bmp")).isSymLink());
        QVERIFY(QFileInfo::exists(entries.path("1.bmp")));

        QVERIFY(repartix::deleteFile(entries.path("2.bmp")));
        QVERIFY(!QFileInfo::exists(entries.path("2.bmp")));

        // A missing path and a folder both give false, and the folder's contents stay.
        QVERIFY(!repartix::deleteFile(entries.path("nada.bmp")));
        QVERIFY(!repartix::deleteFile(entries.path("sub")));
        QVERIFY(QFileInfo::exists(entries.path("sub/3.bmp")));
    }

    void listFiles()
    {
        Entries entries;
        // Names sort as text, so 10.bmp comes before 2.bmp. The hidden file, the folder, the
        // broken link and the link to a folder are left out, while the link to a file is listed.
        const QStringList expected {"1.bmp", "10.bmp", "2.bmp", "enlace.bmp"};
        QCOMPARE(repartix::listFiles(entries.dir.path()), expected);
        // A trailing slash on the folder gives the same list.
        QCOMPARE(repartix::listFiles(entries.dir.path() + u'/'), expected);
    }

    void listFilesOfWhatIsNoFolder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("missing folder") << QStringLiteral("nada");
        QTest::newRow("a file") << QStringLiteral("1.bmp");
        // A link to a folder is not listed as a folder, with or without a trailing slash.
        QTest::newRow("link to a folder") << QStringLiteral("carpeta");
        QTest::newRow("link to a folder, with a trailing slash") << QStringLiteral("carpeta/");
    }

    void listFilesOfWhatIsNoFolder()
    {
        QFETCH(QString, name);
        Entries entries;
        // sub itself lists, so the empty lists below come from the kind of path and not from
        // listing failing everywhere.
        QVERIFY(!repartix::listFiles(entries.path("sub")).isEmpty());
        QCOMPARE(repartix::listFiles(entries.dir.filePath(name)), QStringList());
    }
};

QTEST_MAIN(TestFiles)
#include "tst_files.moc"
