// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/language.h"
#include "tests/support/messagecapture.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTest>

using namespace repartix;
using repartix::test::MessageCapture;

namespace {

const QString Shipped = QStringLiteral(REPARTIX_ASSETS_DIR "/idioma");

// Every set the program ships beside today's Spanish files, which are "es".
const QStringList ShippedSets = {"ca", "en", "es", "es-419", "eu", "fr", "gl", "it", "pt", "pt-BR"};

// The lines of a shipped text file, which must be UTF-8 throughout; nothing when it is not
// there or not UTF-8.
std::optional<QStringList> utf8Lines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(file.readAll());
    if (decoder.hasError())
        return std::nullopt;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (text.endsWith(u'\n'))
        text.chop(1);
    return text.split(u'\n');
}

// What a translation must carry over unchanged: the name before "=" of a "name=text" line, and
// the placeholders ("%1", "{d}"), each once and sorted: word order differs between languages, and
// one may name a number twice where another names it once.
QString keyOf(const QString &line)
{
    static const QRegularExpression key(QStringLiteral("^\\s*([A-Za-z0-9_.-]+)\\s*="));
    return key.match(line).captured(1);
}

QStringList placeholdersOf(const QString &line)
{
    static const QRegularExpression placeholder(QStringLiteral("%[0-9]+|\\{[^{}\\s]+\\}"));
    QStringList found;
    for (const QRegularExpressionMatch &match : placeholder.globalMatch(line))
        found << match.captured();
    found.removeDuplicates();
    found.sort();
    return found;
}

} // namespace

class TstLanguageSets : public QObject
{
    Q_OBJECT

private slots:
    void theShippedSetsAreTheListedOnes();
    void everySetMatchesTheSpanishFiles_data();
    void everySetMatchesTheSpanishFiles();
    void requestedLanguage_data();
    void requestedLanguage();
};

void TstLanguageSets::theShippedSetsAreTheListedOnes()
{
    QCOMPARE(availableLanguages(QStringLiteral(REPARTIX_ASSETS_DIR)), ShippedSets);
}

void TstLanguageSets::everySetMatchesTheSpanishFiles_data()
{
    QTest::addColumn<QString>("set");
    for (const QString &set : ShippedSets) {
        if (set != QLatin1String("es"))
            QTest::newRow(qPrintable(set)) << set;
    }
}

void TstLanguageSets::everySetMatchesTheSpanishFiles()
{
    QFETCH(QString, set);
    const QStringList spanishFiles = QDir(Shipped).entryList({"*.txt"}, QDir::Files, QDir::Name);
    QVERIFY(spanishFiles.contains("ayuda.txt"));
    QCOMPARE(QDir(Shipped + u'/' + set).entryList({"*.txt"}, QDir::Files, QDir::Name),
             spanishFiles);

    for (const QString &name : spanishFiles) {
        const std::optional<QStringList> spanish = utf8Lines(Shipped + u'/' + name);
        const std::optional<QStringList> translated = utf8Lines(Shipped + u'/' + set + u'/' + name);
        QVERIFY2(spanish, qPrintable(name + " is missing or not UTF-8"));
        QVERIFY2(translated, qPrintable(set + u'/' + name + " is missing or not UTF-8"));
        QCOMPARE(translated->size(), spanish->size());
        for (qsizetype i = 0; i < spanish->size(); ++i) {
            const QString where = QStringLiteral("%1/%2 line %3: ").arg(set, name).arg(i + 1);
            const QString &line = translated->at(i);
            QVERIFY2(!line.trimmed().isEmpty(), qPrintable(where + "empty"));
            QVERIFY2(keyOf(line) == keyOf(spanish->at(i)), qPrintable(where + line));
            QVERIFY2(placeholdersOf(line) == placeholdersOf(spanish->at(i)),
                     qPrintable(where + line));
        }
    }
}

void TstLanguageSets::requestedLanguage_data()
{
    QTest::addColumn<QString>("requested");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<bool>("listed"); // the sets there are are listed on standard error

    QTest::newRow("a shipped set by its name") << "ca"
                                               << "ca" << false;
    QTest::newRow("a set in the locale's spelling") << "pt_BR"
                                                    << "pt-BR" << false;
    QTest::newRow("Spain's Spanish, today's files") << "es"
                                                    << "es" << false;
    QTest::newRow("an unknown language starts in the default and lists the sets") << "de"
                                                                                  << "es" << true;
    QTest::newRow("a region with no set of its own is unknown when asked for by name")
        << "fr-CA"
        << "es" << true;
    QTest::newRow("a path is no language") << "../idioma"
                                           << "es" << true;
    QTest::newRow("the option without a code") << ""
                                               << "es" << true;
}

void TstLanguageSets::requestedLanguage()
{
    QFETCH(QString, requested);
    QFETCH(QString, chosen);
    QFETCH(bool, listed);

    MessageCapture messages;
    QCOMPARE(chooseTextLanguage(QStringLiteral(REPARTIX_ASSETS_DIR), requested.toStdString()),
             chosen);
    const QByteArray said = messages.take();
    if (listed)
        QVERIFY2(said.contains("ca, en, es, es-419, eu, fr, gl, it, pt, pt-BR"), said.constData());
    else
        QCOMPARE(said, QByteArray());
}

QTEST_GUILESS_MAIN(TstLanguageSets)
#include "tst_languagesets.moc"
