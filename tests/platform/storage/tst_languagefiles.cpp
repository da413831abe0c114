// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/storage/languagefiles.h"
#include "tests/support/messagecapture.h"
#include "tests/support/testfiles.h"

#include <QTemporaryDir>
#include <QTest>

using namespace repartix;
using repartix::test::MessageCapture;
using repartix::test::writeFile;

// Registers std::optional<QByteArray> as a meta-type so it can be a QTest column; an empty
// optional means the file is not written at all, which differs from an empty file.
Q_DECLARE_METATYPE(std::optional<QByteArray>)

class TstLanguageFiles : public QObject
{
    Q_OBJECT

private slots:
    void readLanguageFile_data();
    void readLanguageFile();
    void twoSetsReadSideBySideEachGiveTheirOwnWords();
    void aSetTellsEachFallbackOnceWhereverItWasHanded();
    void repeatingLastGoesOnFromTheSpanishLines();
};

// Each row gives the set's language, the contents of the set's own file and of the Spanish one
// under idioma, the lines readFile must give, the file filePath must name, and a piece of the one
// warning expected. For pt-BR, the set file has one line and the Spanish file three, so lines two
// and three come from Spanish: {"um", "dos", "tres"}, reported as "1 of 3 lines".
void TstLanguageFiles::readLanguageFile_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<std::optional<QByteArray>>("setFile"); // idioma/<language>/texto.txt
    QTest::addColumn<std::optional<QByteArray>>("spanishFile"); // idioma/texto.txt
    QTest::addColumn<std::optional<QStringList>>("lines");
    QTest::addColumn<QString>("servingFile"); // what filePath names
    QTest::addColumn<QString>("report"); // part of the line on standard error; empty: none

    using Bytes = std::optional<QByteArray>;
    using Lines = std::optional<QStringList>;
    // Three CR LF lines; each row's set file is measured against these three.
    const Bytes spanish = QByteArray("uno\r\ndos\r\ntres\r\n");
    const Bytes none;

    // With "es" the file in idioma/es is passed over: the Spanish lines and idioma/texto.txt are
    // expected even though idioma/es/texto.txt holds "un".
    QTest::newRow("the default set reads idioma itself")
        << "es" << Bytes("un\r\n") << spanish << Lines(QStringList {"uno", "dos", "tres"})
        << "idioma/texto.txt"
        << "";
    QTest::newRow("a complete file of the set is read as it is")
        << "fr" << Bytes("un\r\ndeux\r\ntrois\r\n") << spanish
        << Lines(QStringList {"un", "deux", "trois"}) << "idioma/fr/texto.txt"
        << "";
    // LF endings and a fourth line beyond the Spanish three: nothing is cut and nothing is
    // reported.
    QTest::newRow("a set file longer than the Spanish one is kept whole")
        << "fr" << Bytes("un\ndeux\ntrois\nquatre\n") << spanish
        << Lines(QStringList {"un", "deux", "trois", "quatre"}) << "idioma/fr/texto.txt"
        << "";
    // A blank first line counts as a present line and is not filled from the Spanish file.
    QTest::newRow("an empty line of the set is its own text")
        << "fr" << Bytes("\r\ndeux\r\ntrois\r\n") << spanish
        << Lines(QStringList {"", "deux", "trois"}) << "idioma/fr/texto.txt"
        << "";
    // Only this start of the warning is matched, so the part after the comma that names the file
    // used instead is left free.
    QTest::newRow("a set without the file takes the Spanish one")
        << "fr" << none << spanish << Lines(QStringList {"uno", "dos", "tres"})
        << "idioma/texto.txt"
        << "idioma/fr/texto.txt: missing, ";
    QTest::newRow("a short file of the set takes its missing lines from the Spanish one")
        << "pt-BR" << Bytes("um\r\n") << spanish << Lines(QStringList {"um", "dos", "tres"})
        << "idioma/pt-BR/texto.txt"
        << "idioma/pt-BR/texto.txt: 1 of 3 lines, the rest from ";
    // With no Spanish file there is nothing to measure against, so a one-line set file is served
    // without a warning.
    QTest::newRow("a set file without the Spanish one is read as it is")
        << "ca" << Bytes("u\r\n") << none << Lines(QStringList {"u"}) << "idioma/ca/texto.txt"
        << "";
    // Lines() is an empty optional: readFile gives no value, while filePath still names the
    // Spanish path.
    QTest::newRow("no file at all gives nothing")
        << "ca" << none << none << Lines() << "idioma/texto.txt"
        << "idioma/ca/texto.txt: missing, ";
}

void TstLanguageFiles::readLanguageFile()
{
    QFETCH(QString, language);
    QFETCH(std::optional<QByteArray>, setFile);
    QFETCH(std::optional<QByteArray>, spanishFile);
    QFETCH(std::optional<QStringList>, lines);
    QFETCH(QString, servingFile);
    QFETCH(QString, report);

    // A fresh temporary folder per row keeps the files of one row out of every other.
    QTemporaryDir program;
    QVERIFY(program.isValid());
    const QString folder = program.path();
    // The language folder is made even when no set file is written, so "missing" means the file is
    // absent, not its folder.
    QVERIFY(QDir(folder).mkpath(QStringLiteral("idioma/") + language));
    if (setFile)
        QVERIFY(writeFile(folder + "/idioma/" + language + "/texto.txt", *setFile));
    if (spanishFile)
        QVERIFY(writeFile(folder + "/idioma/texto.txt", *spanishFile));
    const LanguageSet set(folder, language);

    // Capture starts after the set is made, so only what readFile and filePath write is checked.
    MessageCapture messages;
    QCOMPARE(set.readFile(QStringLiteral("texto.txt")), lines);
    // filePath must name the file that actually served the lines, such as the Spanish one when the
    // set's own file is missing.
    QCOMPARE(set.filePath(QStringLiteral("texto.txt")), folder + u'/' + servingFile);
    const QString said = QString::fromUtf8(messages.take());
    // Rows with an empty report allow no output. Otherwise exactly one line feed is allowed across
    // both calls, so filePath after readFile adds no second warning, and that line must hold the
    // absolute path followed by the report piece.
    if (report.isEmpty())
        QCOMPARE(said, QString());
    else
        QVERIFY2(said.count(u'\n') == 1 && said.contains(folder + u'/' + report), qPrintable(said));
}

void TstLanguageFiles::twoSetsReadSideBySideEachGiveTheirOwnWords()
{
    // The run's set beside another one, as a test or a second window could hold them: each file
    // read through a set is that set's, whichever was made or read last.
    QTemporaryDir program;
    QVERIFY(program.isValid());
    const QString folder = program.path();
    QVERIFY(writeFile(folder + "/idioma/ayuda.txt", "Nueva\r\n"));
    QVERIFY(writeFile(folder + "/idioma/explicaciones.txt", "a=uno\r\nb=dos\r\n"));
    QVERIFY(writeFile(folder + "/idioma/fr/ayuda.txt", "Nouvelle\r\n"));
    QVERIFY(writeFile(folder + "/idioma/fr/explicaciones.txt", "a=un\r\n"));
    QVERIFY(writeFile(folder + "/idioma/it/ayuda.txt", "Nuova\r\n"));
    QVERIFY(writeFile(folder + "/idioma/it/explicaciones.txt", "b=due\r\n"));

    const LanguageSet french(folder, QStringLiteral("fr"));
    const LanguageSet italian(folder, QStringLiteral("it"));
    const LanguageSet spanish(folder);
    // The second pass shows that results stay the same after every set has been read once, in any
    // order.
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(french.readFile(QStringLiteral("ayuda.txt")), QStringList {"Nouvelle"});
        QCOMPARE(italian.readFile(QStringLiteral("ayuda.txt")), QStringList {"Nuova"});
        QCOMPARE(spanish.readFile(QStringLiteral("ayuda.txt")), QStringList {"Nueva"});
        // readKeyFile is expected to give the Spanish key lines first, followed by the set's own
        // lines, even when a key repeats.
        QCOMPARE(french.readKeyFile(QStringLiteral("explicaciones.txt")),
                 (QStringList {"a=uno", "b=dos", "a=un"}));
        QCOMPARE(italian.readKeyFile(QStringLiteral("explicaciones.txt")),
                 (QStringList {"a=uno", "b=dos", "b=due"}));
        QCOMPARE(italian.filePath(QStringLiteral("ayuda.txt")), folder + "/idioma/it/ayuda.txt");
        QCOMPARE(spanish.filePath(QStringLiteral("ayuda.txt")), folder + "/idioma/ayuda.txt");
    }
}

// A set and its copy share one record of the fallbacks they have told. Across reads through set,
// copy and set again, each missing file is reported exactly once.
void TstLanguageFiles::aSetTellsEachFallbackOnceWhereverItWasHanded()
{
    QTemporaryDir program;
    QVERIFY(program.isValid());
    const QString folder = program.path();
    // idioma/it exists but holds no files, so every read falls back to a Spanish file.
    QVERIFY(QDir(folder).mkpath(QStringLiteral("idioma/it")));
    QVERIFY(writeFile(folder + "/idioma/uno.txt", "a\r\n"));
    QVERIFY(writeFile(folder + "/idioma/dos.txt", "b\r\n"));
    const LanguageSet set(folder, QStringLiteral("it"));
    // The copy the writer's thread holds, and the result window's.
    const LanguageSet copy = set;

    MessageCapture messages;
    for (const LanguageSet *reader : {&set, &copy, &set}) {
        QCOMPARE(reader->readFile(QStringLiteral("uno.txt")), QStringList {"a"});
        QCOMPARE(reader->readFile(QStringLiteral("dos.txt")), QStringList {"b"});
    }
    // take() empties the capture, so the later take sees only the output written after this point.
    QList<QByteArray> said = messages.take().split('\n');
    QCOMPARE(said.size(), 3); // two lines and the empty piece after the last line feed
    QVERIFY(said.at(0).contains("idioma/it/uno.txt"));
    QVERIFY(said.at(1).contains("idioma/it/dos.txt"));

    // Another set tells its own, even of the same files.
    const LanguageSet another(folder, QStringLiteral("it"));
    QCOMPARE(another.readFile(QStringLiteral("uno.txt")), QStringList {"a"});
    said = messages.take().split('\n');
    QCOMPARE(said.size(), 2);
    QVERIFY(said.at(0).contains("idioma/it/uno.txt"));
}

// The English file has one line and the Spanish file two, and four lines are asked for. Line one
// is English, line two comes from Spanish, and lines three and four repeat "dos", the last merged
// line, not "one".
void TstLanguageFiles::repeatingLastGoesOnFromTheSpanishLines()
{
    QTemporaryDir program;
    QVERIFY(program.isValid());
    const QString folder = program.path();
    QVERIFY(writeFile(folder + "/idioma/en/ayuda.txt", "one\r\n"));
    QVERIFY(writeFile(folder + "/idioma/ayuda.txt", "uno\r\ndos\r\n"));
    const LanguageSet set(folder, QStringLiteral("en"));

    // The capture keeps the expected short-file warning off the test output; its text is not
    // checked here.
    MessageCapture messages;
    QCOMPARE(set.readFileRepeatingLast(QStringLiteral("ayuda.txt"), 4),
             (QStringList {"one", "dos", "dos", "dos"}));
}

// QTEST_GUILESS_MAIN runs under QCoreApplication, since nothing here needs a GUI.
QTEST_GUILESS_MAIN(TstLanguageFiles)
#include "tst_languagefiles.moc"
