// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/pupils.h"

#include <QTest>

using namespace repartix;

Q_DECLARE_METATYPE(std::vector<std::string>)

class TstPupils : public QObject
{
    Q_OBJECT

private slots:
    void fileNameIsSafe_data();
    void fileNameIsSafe();
    void namesThatDifferOnlyInUnsafeCharactersStayApart_data();
    void namesThatDifferOnlyInUnsafeCharactersStayApart();
    void classListReadsNames_data();
    void classListReadsNames();
    void aLongClassListStopsAtItsLimit();
};

// Each row pairs raw bytes with the exact file name expected. An escape is a percent sign and two
// upper-case hex digits per byte, so the percent sign itself must be escaped too, or two different
// names could end up with one file name.
void TstPupils::fileNameIsSafe_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("fileName");

    QTest::newRow("a plain name stays as it is")
        << QByteArray("Ana Ruiz") << QByteArray("Ana Ruiz");
    QTest::newRow("accented letters stay as they are")
        << QByteArray("Jos\xC3\xA9 Nu\xC3\xB1o") << QByteArray("Jos\xC3\xA9 Nu\xC3\xB1o");
    // Dots are escaped everywhere, not only at the start, so ".." can never survive as a path part
    // even if the slashes were left alone.
    QTest::newRow("a slash cannot leave the folder")
        << QByteArray("../../etc/passwd") << QByteArray("%2E%2E%2F%2E%2E%2Fetc%2Fpasswd");
    QTest::newRow("a leading dot cannot hide the file")
        << QByteArray(".Ana") << QByteArray("%2EAna");
    QTest::newRow("a percent sign is escaped too") << QByteArray("100%") << QByteArray("100%25");
    QTest::newRow("control characters are escaped")
        << QByteArray("A\tB\nC\x7F", 6) << QByteArray("A%09B%0AC%7F");
    QTest::newRow("a NUL byte is escaped") << QByteArray("A\0B", 3) << QByteArray("A%00B");
    QTest::newRow("a leading dash cannot read as an option")
        << QByteArray("-rf") << QByteArray("%2Drf");
    // The override is escaped byte by byte, and so is the dot before the extension, so the name
    // cannot display as a different file type.
    QTest::newRow("a right-to-left override cannot turn the name round")
        << QByteArray("Ana\xE2\x80\xAEpdf.exe") << QByteArray("Ana%E2%80%AEpdf%2Eexe");
    QTest::newRow("a C1 control character is escaped")
        << QByteArray("A\xC2\x85") << QByteArray("A%C2%85");
    // Bytes that do not form valid UTF-8, or that form an overlong encoding, are escaped one by
    // one instead of passing through like the accented letters above.
    QTest::newRow("bytes that are not UTF-8 are escaped")
        << QByteArray("Jos\xE9") << QByteArray("Jos%E9");
    QTest::newRow("an overlong UTF-8 slash is escaped")
        << QByteArray("\xC0\xAF") << QByteArray("%C0%AF");
    // Only the end spaces are escaped; an inner space stays, as the first row shows.
    QTest::newRow("spaces at the ends are escaped") << QByteArray(" A ") << QByteArray("%20A%20");
}

void TstPupils::fileNameIsSafe()
{
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, fileName);
    // The bytes go through std::string both ways, so an embedded NUL reaches PupilFileName and
    // comes back intact.
    QCOMPARE(QByteArray::fromStdString(PupilFileName(name.toStdString())), fileName);
}

// Pairs of raw names that differ but could collide if unsafe bytes were dropped, or replaced with
// one fixed character, instead of being escaped.
void TstPupils::namesThatDifferOnlyInUnsafeCharactersStayApart_data()
{
    QTest::addColumn<QByteArray>("one");
    QTest::addColumn<QByteArray>("other");

    // The typed "A%2FB" has its percent sign escaped to %25, so it cannot meet the escaped slash
    // of "A/B".
    QTest::newRow("a slash and its escape as typed") << QByteArray("A/B") << QByteArray("A%2FB");
    QTest::newRow("a dot and a comma") << QByteArray("A.B") << QByteArray("A,B");
    QTest::newRow("a tab and a line feed") << QByteArray("A\tB") << QByteArray("A\nB");
    QTest::newRow("a leading dot and none") << QByteArray(".Ana") << QByteArray("Ana");
    QTest::newRow("an invisible joiner and none") << QByteArray("An\xE2\x80\x8D"
                                                                "a")
                                                  << QByteArray("Ana");
    QTest::newRow("two different bytes that are not UTF-8")
        << QByteArray("Jos\xE9") << QByteArray("Jos\xE8");
}

void TstPupils::namesThatDifferOnlyInUnsafeCharactersStayApart()
{
    QFETCH(QByteArray, one);
    QFETCH(QByteArray, other);
    const std::string a = PupilFileName(one.toStdString());
    const std::string b = PupilFileName(other.toStdString());
    // On a collision the failure message shows the shared file name.
    QVERIFY2(a != b, a.c_str());
    // Besides being distinct, both names must keep the invariants: no slash, no leading dot and no
    // byte below 0x20.
    for (const std::string &name : {a, b}) {
        QVERIFY(name.find('/') == std::string::npos);
        QVERIFY(!name.starts_with('.'));
        QVERIFY(std::none_of(name.begin(), name.end(),
                             [](char c) { return static_cast<unsigned char>(c) < 0x20; }));
    }
}

// Lines go in raw. Names come out trimmed and in first-seen order, and the 1-based line numbers of
// over-long names are listed apart.
void TstPupils::classListReadsNames_data()
{
    QTest::addColumn<std::vector<std::string>>("lines");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QList<int>>("tooLong");

    QTest::newRow("one name a line, blanks around it dropped")
        << std::vector<std::string> {"Ana", "  Luis P\xC3\xA9rez\t", "Marta"}
        << QStringList {"Ana", QString::fromUtf8("Luis P\xC3\xA9rez"), "Marta"} << QList<int> {};
    // A '#' starts a comment anywhere on a line, so "Ana # ..." reads as just "Ana".
    QTest::newRow("comments and blank lines are skipped")
        << std::vector<std::string> {"# 4º B", "", "   ", "Ana # llega a las diez", "Luis"}
        << QStringList {"Ana", "Luis"} << QList<int> {};
    // Duplicates are judged after trimming, so " Ana" on line three matches line one and only the
    // first is kept.
    QTest::newRow("a name given twice counts once")
        << std::vector<std::string> {"Ana", "Luis", " Ana"} << QStringList {"Ana", "Luis"}
        << QList<int> {};
    // A name of exactly MaxPupilNameBytes bytes is kept. One byte more drops the name and records
    // its line number, 2 here.
    QTest::newRow("a name longer than the limit is skipped with its line number")
        << std::vector<std::string> {"Ana", std::string(MaxPupilNameBytes + 1, 'x'),
                                     std::string(MaxPupilNameBytes, 'y')}
        << QStringList {"Ana", QString(qsizetype(MaxPupilNameBytes), QLatin1Char('y'))}
        << QList<int> {2};
    QTest::newRow("no names at all")
        << std::vector<std::string> {"# nobody yet"} << QStringList {} << QList<int> {};
}

void TstPupils::classListReadsNames()
{
    QFETCH(std::vector<std::string>, lines);
    QFETCH(QStringList, names);
    QFETCH(QList<int>, tooLong);
    const PupilList list = ReadPupilList(lines);
    QStringList read;
    for (const std::string &name : list.names)
        read << QString::fromStdString(name);
    QCOMPARE(read, names);
    QCOMPARE(QList<int>(list.tooLongLines.begin(), list.tooLongLines.end()), tooLong);
    // None of these lists reaches the pupil cap, so nothing is counted past it.
    QCOMPARE(list.skippedPastMax, std::size_t(0));
}

// There are 75 names against the cap. The test requires MaxPupils to be 60: the first 60 are kept
// in order and the other 15 are only counted in skippedPastMax.
void TstPupils::aLongClassListStopsAtItsLimit()
{
    std::vector<std::string> lines;
    for (int i = 1; i <= 75; ++i)
        lines.push_back("Pupil " + std::to_string(i));
    const PupilList list = ReadPupilList(lines);
    QCOMPARE(list.names.size(), MaxPupils);
    QCOMPARE(list.names.front(), "Pupil 1");
    QCOMPARE(list.names.back(), "Pupil 60");
    QCOMPARE(list.skippedPastMax, std::size_t(15));
}

QTEST_GUILESS_MAIN(TstPupils)
#include "tst_pupils.moc"
