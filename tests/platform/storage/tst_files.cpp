// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/storage/files.h"
#include "tests/support/messagecapture.h"
#include "tests/support/testfiles.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QStringEncoder>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace repartix;
using namespace repartix::test;

namespace {

// A folder with one of each kind of entry a listing or an existence test can meet.
struct Entries
{
    // Makes the entries; false when the folder could not be set up.
    [[nodiscard]] bool make() const
    {
        // Invalid when the temporary folder could not be created.
        if (!dir.isValid())
            return false;
        const QDir root(dir.path());
        auto put = [&](const char *name) {
            QFile file(root.filePath(QString::fromLatin1(name)));
            // Each file gets one byte, so none of them is empty.
            return file.open(QIODevice::WriteOnly) && file.write("x") == 1;
        };
        auto link = [&](const char *target, const char *name) {
            // Makes a symbolic link at name pointing to target, both inside the temporary folder.
            return QFile::link(root.filePath(QString::fromLatin1(target)),
                               root.filePath(QString::fromLatin1(name)));
        };
        // Files are made out of name order so listFiles has to sort. The set holds three plain
        // files, a hidden file, a subfolder holding a file, a link to a file, a link to the
        // missing gone.bmp, and a link to the folder; && stops at the first step that fails.
        return put("2.bmp") && put("10.bmp") && put("1.bmp") && put(".oculto.bmp")
            && root.mkdir(QStringLiteral("sub")) && put("sub/3.bmp") && link("1.bmp", "enlace.bmp")
            && link("gone.bmp", "roto.bmp") && link("sub", "carpeta");
    }

    // Full path of a name inside the temporary folder, whether or not that entry exists.
    QString path(const char *name) const { return dir.filePath(QString::fromLatin1(name)); }

    // QTemporaryDir removes the folder and everything in it when an Entries is destroyed.
    QTemporaryDir dir;
};

// The text as a file saved in UTF-16 with its byte-order mark.
QByteArray utf16WithBom(const QString &text, QSysInfo::Endian order)
{
    // WriteBom makes the encoder put the byte-order mark, in the chosen byte order, ahead of the
    // first character.
    QStringEncoder encoder(order == QSysInfo::LittleEndian ? QStringEncoder::Utf16LE
                                                           : QStringEncoder::Utf16BE,
                           QStringEncoder::Flag::WriteBom);
    return encoder(text);
}

} // namespace

class TestFiles : public QObject
{
    Q_OBJECT

private slots:
    void readTextLines_data()
    {
        // Each row pairs file bytes with the lines readTextLines must return: CR, LF and CR LF
        // each end a line, a last line without an end still counts, a leading UTF-8 or UTF-16
        // byte-order mark is dropped, and bytes that are not valid UTF-8 make the whole file
        // Windows-1252.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("LF endings") << QByteArray("uno\ndos\n") << QStringList {"uno", "dos"};
        QTest::newRow("CR LF endings")
            << QByteArray("uno\r\ndos\r\n") << QStringList {"uno", "dos"};
        QTest::newRow("last line without an end")
            << QByteArray("uno\r\ndos") << QStringList {"uno", "dos"};
        QTest::newRow("blank lines between are lines")
            << QByteArray("uno\r\n\r\ntres\r\n") << QStringList {"uno", "", "tres"};
        QTest::newRow("empty file") << QByteArray() << QStringList {};
        QTest::newRow("a single line end is one blank line")
            << QByteArray("\r\n") << QStringList {""};
        QTest::newRow("UTF-8 with accents")
            << QByteArray("\xc2\xa1Muy bien!\r\nDivisi\xc3\xb3n\r\n")
            << QStringList {u"¡Muy bien!"_qs, u"División"_qs};
        QTest::newRow("UTF-8 byte order mark is not text")
            << QByteArray("\xef\xbb\xbfhola\r\n") << QStringList {"hola"};
        QTest::newRow("Windows-1252 o acute")
            << QByteArray("Divisi\xf3n correcta\r\n") << QStringList {u"División correcta"_qs};
        QTest::newRow("Windows-1252 euro sign, not a control code")
            << QByteArray("5 \x80\r\n") << QStringList {u"5 €"_qs};
        QTest::newRow("Windows-1252 quotes")
            << QByteArray("\x93hola\x94") << QStringList {u"“hola”"_qs};
        // The lone byte on the second line is not valid UTF-8, so even the valid pair on the first
        // line is read as two Windows-1252 letters, giving "AcciÃ³n".
        QTest::newRow("one bad sequence makes the whole file Windows-1252")
            << QByteArray("Acci\xc3\xb3n\r\n\xf3\r\n") << QStringList {u"AcciÃ³n"_qs, u"ó"_qs};
        QTest::newRow("old Mac CR endings")
            << QByteArray("uno\rdos\r") << QStringList {"uno", "dos"};
        QTest::newRow("CR, LF and CR LF mixed") << QByteArray("uno\rdos\ntres\r\ncuatro")
                                                << QStringList {"uno", "dos", "tres", "cuatro"};
        QTest::newRow("CR then CR LF is a blank line between")
            << QByteArray("uno\r\r\ntres") << QStringList {"uno", "", "tres"};
        QTest::newRow("UTF-8 with a byte order mark and accents")
            << QByteArray("\xef\xbb\xbf\xc2\xa1Muy bien!\r\n") << QStringList {u"¡Muy bien!"_qs};
        QTest::newRow("UTF-16 little endian with a byte order mark, as Windows saves Unicode")
            << utf16WithBom(u"¡Muy bien!\r\nDivisión\r\n"_qs, QSysInfo::LittleEndian)
            << QStringList {u"¡Muy bien!"_qs, u"División"_qs};
        QTest::newRow("UTF-16 big endian with a byte order mark")
            << utf16WithBom(u"¡Muy bien!\r\nDivisión\r\n"_qs, QSysInfo::BigEndian)
            << QStringList {u"¡Muy bien!"_qs, u"División"_qs};
        QTest::newRow("UTF-16 with old Mac CR endings")
            << utf16WithBom(u"uno\rdós"_qs, QSysInfo::LittleEndian)
            << QStringList {"uno", u"dós"_qs};
        const QByteArray line("1234567\n"); // 8 bytes: 8192 of them fill the 64 KiB read
        // 9000 lines of 8 bytes make 72000 bytes; 65536 / 8 = 8192 lines fit exactly, and the rest
        // is never read.
        QTest::newRow("only the first 64 KiB of a larger file are read")
            << line.repeated(9000) << QStringList(8192, QStringLiteral("1234567"));
        QByteArray cutInsideLetter("\xc3\xb1\n"); // "ñ", then the 64 KiB end inside an "ó"
        // Three bytes plus 65532 'a' make 65535, so the first byte of the two-byte letter is the
        // last byte read; this cut letter does not make the file Windows-1252, and the unended
        // line of 'a' is dropped, leaving only "ñ".
        cutInsideLetter.append(QByteArray(64 * 1024 - cutInsideLetter.size() - 1, 'a'));
        cutInsideLetter.append("\xc3\xb3 y m\xc3\xa1s\n");
        QTest::newRow("a letter cut at 64 KiB leaves the file UTF-8, its cut line dropped")
            << cutInsideLetter << QStringList {u"ñ"_qs};
        QByteArray cutInsideProblem = line.repeated(8191); // the last 8 bytes: "98765 123"
        // 8191 × 8 = 65528 bytes, and the next 8 bytes, "98765 12", reach the limit; that part
        // must be dropped, not returned as a line.
        cutInsideProblem.append("98765 123\n");
        QTest::newRow("a line cut by the 64 KiB limit is never read as a shorter one")
            << cutInsideProblem << QStringList(8191, QStringLiteral("1234567"));
        QByteArray cutInsideLineEnd = line.repeated(8191);
        // 65528 + 8 bytes ends exactly at the CR, with the LF beyond the limit; that CR alone ends
        // the line, so 8192 lines come back and "more" is never reached.
        cutInsideLineEnd.append("1234567\r\nmore\r\n"); // the limit between CR and LF
        QTest::newRow("a line whose CR is the last byte read is whole")
            << cutInsideLineEnd << QStringList(8192, QStringLiteral("1234567"));
    }

    void cutFileSaysHowManyBytesWereNotRead()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("lista.txt"));
        // 1234 bytes past the 64 KiB limit; reading must still succeed, and one message names the
        // path and that count.
        QVERIFY(writeFile(path, QByteArray(64 * 1024 + 1234, 'x')));
        MessageCapture messages;
        QVERIFY(repartix::readTextLines(path).has_value());
        QCOMPARE(messages.take(),
                 "repartix: " + path.toUtf8() + ": cut at 64 KiB, 1234 bytes not read\n");

        // A file of exactly 64 KiB is read whole, so the second take expects no message.
        QVERIFY(writeFile(path, QByteArray(64 * 1024, 'x')));
        QVERIFY(repartix::readTextLines(path).has_value());
        QCOMPARE(messages.take(), QByteArray());
    }

    void readTextLines()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, lines);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("ayuda.txt"));
        QVERIFY(writeFile(path, bytes));
        // Each row writes its bytes to a fresh file and expects exactly that row's list of lines.
        const std::optional<QStringList> read = repartix::readTextLines(path);
        QVERIFY(read.has_value());
        QCOMPARE(*read, lines);
    }

    // A path that is missing and a path that is a folder both give no value, not an empty list.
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
        QVERIFY(entries.make());
        QVERIFY(!repartix::readTextLines(entries.dir.filePath(name)).has_value());
    }

    void readTextLinesOfBinaryGarbage()
    {
        // The fixed seed gives the same 8192 bytes on every run, so a failure can be repeated.
        QRandomGenerator generator(7);
        QByteArray bytes(8192, Qt::Uninitialized);
        for (char &byte : bytes)
            byte = char(generator.bounded(256));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("basura.txt"));
        QVERIFY(writeFile(path, bytes));
        const std::optional<QStringList> read = repartix::readTextLines(path);
        QVERIFY(read.has_value());
        // CR LF is replaced first so it counts as one end, then each remaining lone CR becomes
        // one.
        QByteArray lineEnds = bytes; // CR LF, LF and CR each end one line
        lineEnds.replace("\r\n", "\n").replace('\r', '\n');
        // The count must equal the number of line ends, plus one when the bytes do not end with an
        // LF after replacement, for the last line that has no end.
        QCOMPARE(read->size(), lineEnds.count('\n') + (lineEnds.endsWith('\n') ? 0 : 1));
        for (const QString &line : *read)
            QVERIFY(!line.contains(u'\n') && !line.endsWith(u'\r'));
    }

    void fileExists_data()
    {
        // Only a visible plain file or a link to one counts as existing; a hidden file, a folder,
        // a broken link and a link to a folder all count as absent.
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("exists");
        QTest::newRow("ordinary file") << QStringLiteral("1.bmp") << true;
        QTest::newRow("hidden file") << QStringLiteral(".oculto.bmp") << false;
        QTest::newRow("folder") << QStringLiteral("sub") << false;
        QTest::newRow("missing") << QStringLiteral("nada.bmp") << false;
        QTest::newRow("link to a file") << QStringLiteral("enlace.bmp") << true;
        QTest::newRow("link to nothing") << QStringLiteral("roto.bmp") << false;
        QTest::newRow("link to a folder") << QStringLiteral("carpeta") << false;
    }

    void fileExists()
    {
        QFETCH(QString, name);
        QFETCH(bool, exists);
        Entries entries;
        QVERIFY(entries.make());
        QCOMPARE(repartix::fileExists(entries.dir.filePath(name)), exists);
    }

    void deleteFile()
    {
        // Deleting a link removes the link and leaves its target; deleting a missing name or a
        // folder fails and leaves the folder's contents.
        Entries entries;
        QVERIFY(entries.make());
        QVERIFY(repartix::deleteFile(entries.path("enlace.bmp")));
        QVERIFY(!QFileInfo(entries.path("enlace.bmp")).isSymLink());
        QVERIFY(QFileInfo::exists(entries.path("1.bmp")));

        QVERIFY(repartix::deleteFile(entries.path("2.bmp")));
        QVERIFY(!QFileInfo::exists(entries.path("2.bmp")));

        QVERIFY(!repartix::deleteFile(entries.path("nada.bmp")));
        QVERIFY(!repartix::deleteFile(entries.path("sub")));
        QVERIFY(QFileInfo::exists(entries.path("sub/3.bmp")));
    }

    void listFiles()
    {
        Entries entries;
        QVERIFY(entries.make());
        // Only visible plain files and links to files are listed; the hidden file, the folder, the
        // broken link and the link to the folder are left out. Order is plain string order, so
        // "10.bmp" comes before "2.bmp", and a trailing slash on the folder gives the same list.
        const QStringList expected {"1.bmp", "10.bmp", "2.bmp", "enlace.bmp"};
        QCOMPARE(repartix::listFiles(entries.dir.path()), expected);
        QCOMPARE(repartix::listFiles(entries.dir.path() + u'/'), expected);
    }

    void listFilesOfWhatIsNoFolder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("missing folder") << QStringLiteral("nada");
        QTest::newRow("a file") << QStringLiteral("1.bmp");
        QTest::newRow("link to a folder") << QStringLiteral("carpeta");
        QTest::newRow("link to a folder, with a trailing slash") << QStringLiteral("carpeta/");
    }

    void listFilesOfWhatIsNoFolder()
    {
        QFETCH(QString, name);
        Entries entries;
        QVERIFY(entries.make());
        // Listing the real subfolder first shows that listing works here, so the empty results
        // below come from what the path points to, not from a broken setup.
        QVERIFY(!repartix::listFiles(entries.path("sub")).isEmpty());
        // A missing folder, a plain file and a link to a folder, with or without a trailing slash,
        // all list nothing.
        QCOMPARE(repartix::listFiles(entries.dir.filePath(name)), QStringList());
    }
};

QTEST_MAIN(TestFiles)
#include "tst_files.moc"
