// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/storage/languagefiles.h"
#include "tests/support/messagecapture.h"
#include "tests/support/testfiles.h"

#include <QTemporaryDir>
#include <QTest>

using namespace repartix;
using repartix::test::MessageCapture;
using repartix::test::writeFile;

Q_DECLARE_METATYPE(std::optional<QByteArray>)

class TstLanguageFiles : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { setTextLanguage(QStringLiteral("es")); }
    void readLanguageFile_data();
    void readLanguageFile();
    void fallbackIsReportedOnceARunForEachFile();
    void repeatingLastGoesOnFromTheSpanishLines();
};

void TstLanguageFiles::readLanguageFile_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<std::optional<QByteArray>>("setFile"); // idioma/<language>/texto.txt
    QTest::addColumn<std::optional<QByteArray>>("spanishFile"); // idioma/texto.txt
    QTest::addColumn<std::optional<QStringList>>("lines");
    QTest::addColumn<QString>("servingFile"); // what languageFilePath names
    QTest::addColumn<QString>("report"); // part of the line on standard error; empty: none

    using Bytes = std::optional<QByteArray>;
    using Lines = std::optional<QStringList>;
    const Bytes spanish = QByteArray("uno\r\ndos\r\ntres\r\n");
    const Bytes none;

    QTest::newRow("the default set reads idioma itself")
        << "es" << Bytes("un\r\n") << spanish << Lines(QStringList {"uno", "dos", "tres"})
        << "idioma/texto.txt"
        << "";
    QTest::newRow("a complete file of the set is read as it is")
        << "fr" << Bytes("un\r\ndeux\r\ntrois\r\n") << spanish
        << Lines(QStringList {"un", "deux", "trois"}) << "idioma/fr/texto.txt"
        << "";
    QTest::newRow("a set file longer than the Spanish one is kept whole")
        << "fr" << Bytes("un\ndeux\ntrois\nquatre\n") << spanish
        << Lines(QStringList {"un", "deux", "trois", "quatre"}) << "idioma/fr/texto.txt"
        << "";
    QTest::newRow("an empty line of the set is its own text")
        << "fr" << Bytes("\r\ndeux\r\ntrois\r\n") << spanish
        << Lines(QStringList {"", "deux", "trois"}) << "idioma/fr/texto.txt"
        << "";
    QTest::newRow("a set without the file takes the Spanish one")
        << "fr" << none << spanish << Lines(QStringList {"uno", "dos", "tres"})
        << "idioma/texto.txt"
        << "idioma/fr/texto.txt: missing, ";
    QTest::newRow("a short file of the set takes its missing lines from the Spanish one")
        << "pt-BR" << Bytes("um\r\n") << spanish << Lines(QStringList {"um", "dos", "tres"})
        << "idioma/pt-BR/texto.txt"
        << "idioma/pt-BR/texto.txt: 1 of 3 lines, the rest from ";
    QTest::newRow("a set file without the Spanish one is read as it is")
        << "ca" << Bytes("u\r\n") << none << Lines(QStringList {"u"}) << "idioma/ca/texto.txt"
        << "";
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

    QTemporaryDir program;
    QVERIFY(program.isValid());
    const QString folder = program.path();
    QVERIFY(QDir(folder).mkpath(QStringLiteral("idioma/") + language));
    if (setFile)
        QVERIFY(writeFile(folder + "/idioma/" + language + "/texto.txt", *setFile));
    if (spanishFile)
        QVERIFY(writeFile(folder + "/idioma/texto.txt", *spanishFile));
    setTextLanguage(language);

    MessageCapture messages;
    QCOMPARE(repartix::readLanguageFile(folder, QStringLiteral("texto.txt")), lines);
    QCOMPARE(languageFilePath(folder, QStringLiteral("texto.txt")), folder + u'/' + servingFile);
    const QString said = QString::fromUtf8(messages.take());
    if (report.isEmpty())
        QCOMPARE(said, QString());
    else
        QVERIFY2(said.count(u'\n') == 1 && said.contains(folder + u'/' + report), qPrintable(said));
}

void TstLanguageFiles::fallbackIsReportedOnceARunForEachFile()
{
    QTemporaryDir program;
    QVERIFY(program.isValid());
    const QString folder = program.path();
    QVERIFY(QDir(folder).mkpath(QStringLiteral("idioma/it")));
    QVERIFY(writeFile(folder + "/idioma/uno.txt", "a\r\n"));
    QVERIFY(writeFile(folder + "/idioma/dos.txt", "b\r\n"));
    setTextLanguage(QStringLiteral("it"));

    MessageCapture messages;
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(repartix::readLanguageFile(folder, QStringLiteral("uno.txt")), QStringList {"a"});
        QCOMPARE(repartix::readLanguageFile(folder, QStringLiteral("dos.txt")), QStringList {"b"});
    }
    const QList<QByteArray> said = messages.take().split('\n');
    QCOMPARE(said.size(), 3); // two lines and the empty piece after the last line feed
    QVERIFY(said.at(0).contains("idioma/it/uno.txt"));
    QVERIFY(said.at(1).contains("idioma/it/dos.txt"));
}

void TstLanguageFiles::repeatingLastGoesOnFromTheSpanishLines()
{
    QTemporaryDir program;
    QVERIFY(program.isValid());
    const QString folder = program.path();
    QVERIFY(writeFile(folder + "/idioma/en/ayuda.txt", "one\r\n"));
    QVERIFY(writeFile(folder + "/idioma/ayuda.txt", "uno\r\ndos\r\n"));
    setTextLanguage(QStringLiteral("en"));

    MessageCapture messages;
    QCOMPARE(readLanguageFileRepeatingLast(folder, QStringLiteral("ayuda.txt"), 4),
             (QStringList {"one", "dos", "dos", "dos"}));
}

QTEST_GUILESS_MAIN(TstLanguageFiles)
#include "tst_languagefiles.moc"
