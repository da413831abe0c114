// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/languagechoice.h"

#include <QStringList>
#include <QTest>

using namespace repartix;

namespace {

// The sets the program ships beside today's Spanish files.
const QStringList ShippedSets = {"es-419", "ca", "gl", "eu", "pt", "pt-BR", "fr", "it", "en", "de"};

// Splits on commas and drops empty pieces, so an empty string gives an empty list rather than one
// empty code; the "no desktop language at all" rows rely on this.
std::vector<std::string> utf8List(const QString &commaSeparated)
{
    std::vector<std::string> result;
    for (const QString &item : commaSeparated.split(u',', Qt::SkipEmptyParts))
        result.push_back(item.toStdString());
    return result;
}

} // namespace

// Each slot ending in _data fills a table of rows, and QtTest runs the slot of the same name once
// per row, fetching its columns with QFETCH.
class TstLanguageChoice : public QObject
{
    Q_OBJECT

private slots:
    void chooseLanguage_data();
    void chooseLanguage();
    void normalizedLanguageCode_data();
    void normalizedLanguageCode();
    void desktopCountry_data();
    void desktopCountry();
};

// Each row lists the desktop languages in preference order, the sets that exist, and the code the
// choice must return. ShippedSets names "es-419" but never "es", so every row expecting "es" gets
// today's files as the answer when no set applies, not as a set that was found.
void TstLanguageChoice::chooseLanguage_data()
{
    QTest::addColumn<QString>("desktopLanguages"); // as Qt lists them, comma-separated
    QTest::addColumn<QStringList>("sets");
    QTest::addColumn<QString>("chosen");

    const QStringList shipped = ShippedSets;
    QTest::newRow("Brazilian Portuguese takes its own set") << "pt-BR,pt" << shipped << "pt-BR";
    QTest::newRow("Portuguese of Portugal takes the language's set") << "pt-PT" << shipped << "pt";
    QTest::newRow("Portuguese of Angola takes the language's set") << "pt-AO" << shipped << "pt";
    // With only "pt" available, "pt-BR" must fall back from its region's set to the plain
    // language's set.
    QTest::newRow("Brazilian Portuguese without its set takes the language's")
        << "pt-BR" << QStringList {"pt"} << "pt";
    QTest::newRow("Argentinian Spanish is Latin America's") << "es-AR" << shipped << "es-419";
    QTest::newRow("Mexican Spanish in the locale's spelling is Latin America's")
        << "es_MX.UTF-8" << shipped << "es-419";
    QTest::newRow("Spanish of the United States is Latin America's")
        << "es-US" << shipped << "es-419";
    QTest::newRow("Latin America asked for by its own code") << "es-419" << shipped << "es-419";
    QTest::newRow("Spanish of Spain is today's files") << "es-ES,es" << shipped << "es";
    QTest::newRow("Spanish alone is today's files, not Latin America's") << "es" << shipped << "es";
    // The sets hold only "fr", yet the answer is "es": Latin American Spanish drops back to
    // today's files, not to the next set.
    QTest::newRow("Latin American Spanish without that set is today's files")
        << "es-CO" << QStringList {"fr"} << "es";
    QTest::newRow("Valencian takes the Catalan set") << "ca-ES@valencia" << shipped << "ca";
    QTest::newRow("Catalan of Andorra takes the Catalan set") << "ca-AD" << shipped << "ca";
    QTest::newRow("Galician") << "gl-ES" << shipped << "gl";
    QTest::newRow("Basque") << "eu-ES" << shipped << "eu";
    QTest::newRow("French of Canada takes the French set") << "fr-CA" << shipped << "fr";
    QTest::newRow("Italian of Switzerland takes the Italian set") << "it-CH" << shipped << "it";
    QTest::newRow("English of the United States takes the English set")
        << "en-US" << shipped << "en";
    QTest::newRow("German of Germany takes the German set") << "de-DE,de" << shipped << "de";
    QTest::newRow("German of Austria takes the German set") << "de-AT" << shipped << "de";
    QTest::newRow("German of Switzerland takes the German set") << "de-CH" << shipped << "de";
    QTest::newRow("German in the locale's spelling takes the German set")
        << "de_DE.UTF-8" << shipped << "de";
    // "C" is not a language, so nothing matches and the answer is "es".
    QTest::newRow("the C locale is today's files") << "C" << shipped << "es";
    QTest::newRow("no desktop language at all is today's files") << "" << shipped << "es";
    // "nl-NL" and "nl" have no set, so the search moves on and "fr-FR" reaches the "fr" set.
    QTest::newRow("a first language without a set gives way to the next")
        << "nl-NL,nl,fr-FR,fr" << shipped << "fr";
    QTest::newRow("the first language with a set wins over later ones")
        << "it-IT,it,en-US,en" << shipped << "it";
    // "es" is not in the sets, yet it still beats "fr-FR" because Spanish comes first in the list.
    QTest::newRow("Spanish first wins over a later language with a set")
        << "es-ES,fr-FR" << shipped << "es";
    QTest::newRow("no language with a set is today's files") << "nl-NL,ja-JP" << shipped << "es";
    // Only the contents of the sets list decide, so a code outside ShippedSets counts as soon as
    // it is listed.
    QTest::newRow("a set a teacher added is found like a shipped one")
        << "nl-BE,nl" << QStringList {"nl"} << "nl";
    // An empty sets list makes hasSet false for every code, which leaves "es".
    QTest::newRow("no sets at all is today's files") << "fr-FR,fr" << QStringList {} << "es";
}

void TstLanguageChoice::chooseLanguage()
{
    QFETCH(QString, desktopLanguages);
    QFETCH(QStringList, sets);
    QFETCH(QString, chosen);

    // The function under test never sees the list itself; it asks through this callback. The
    // callback captures the row's sets by reference and answers one code at a time.
    const auto hasSet
        = [&sets](const std::string &code) { return sets.contains(QString::fromStdString(code)); };
    QCOMPARE(QString::fromStdString(repartix::chooseLanguage(utf8List(desktopLanguages), hasSet)),
             chosen);
}

// The rows expect the following: underscores become hyphens, the language is lower case and a
// letter region upper case, and anything after '.' or '@' is cut. A script part is dropped, a
// digit group such as "419" is kept, and "C", "POSIX", a path and the empty string give "".
void TstLanguageChoice::normalizedLanguageCode_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("normalized");

    QTest::newRow("already as the folders spell it") << "pt-BR"
                                                     << "pt-BR";
    QTest::newRow("a locale name with encoding") << "pt_br.utf8"
                                                 << "pt-BR";
    QTest::newRow("a variant after @") << "ca_ES@valencia"
                                       << "ca-ES";
    QTest::newRow("a region group of digits") << "ES-419"
                                              << "es-419";
    QTest::newRow("a script between language and region") << "sr-Latn-RS"
                                                          << "sr-RS";
    QTest::newRow("a language alone in capitals") << "FR"
                                                  << "fr";
    QTest::newRow("the C locale is no language") << "C"
                                                 << "";
    QTest::newRow("POSIX is no language") << "POSIX"
                                          << "";
    QTest::newRow("a path is no language") << "../fr"
                                           << "";
    // The second part "x1" is not kept as a region, so only "fr" remains.
    QTest::newRow("a region that is no region is left off") << "fr-x1"
                                                            << "fr";
    QTest::newRow("empty") << ""
                           << "";
}

void TstLanguageChoice::normalizedLanguageCode()
{
    QFETCH(QString, code);
    QFETCH(QString, normalized);
    QCOMPARE(QString::fromStdString(repartix::normalizedLanguageCode(code.toStdString())),
             normalized);
}

// Each row gives the desktop languages, the set already chosen and the country code expected. An
// empty country means none could be found.
void TstLanguageChoice::desktopCountry_data()
{
    QTest::addColumn<QString>("desktopLanguages"); // as Qt lists them, comma-separated
    QTest::addColumn<QString>("set");
    QTest::addColumn<QString>("country");

    QTest::newRow("Mexico from the locale's name") << "es_MX.UTF-8"
                                                   << "es-419"
                                                   << "MX";
    QTest::newRow("Argentina as Qt spells it") << "es-AR"
                                               << "es-419"
                                               << "AR";
    // The plain "es" carries no country, so the search moves on to "es-PE" and gives "PE".
    QTest::newRow("a language without a country gives way to one with it") << "es,es-PE"
                                                                           << "es-419"
                                                                           << "PE";
    // Entries in the set's own language are searched before the others, so "es-CO" beats the
    // earlier "en-US".
    QTest::newRow("the set's language first, whatever comes before it") << "en-US,es-CO"
                                                                        << "es-419"
                                                                        << "CO";
    // No Spanish entry names a country, so the country comes from "en-US" instead.
    QTest::newRow("another language's country when the set's names none") << "es,en-US"
                                                                          << "es-419"
                                                                          << "US";
    // "419" is a group of countries, not one country, so the answer is empty.
    QTest::newRow("a region group is no country") << "es-419"
                                                  << "es-419"
                                                  << "";
    QTest::newRow("a region group gives way to a country") << "es_419,es_UY"
                                                           << "es-419"
                                                           << "UY";
    // The set "es" is of the same language as "es-CL", so Chile is still reported.
    QTest::newRow("Spain's files asked for from a Chilean desktop") << "es-CL"
                                                                    << "es"
                                                                    << "CL";
    QTest::newRow("Brazil for its set") << "pt_BR.UTF-8"
                                        << "pt-BR"
                                        << "BR";
    QTest::newRow("the C locale names no country") << "C"
                                                   << "es-419"
                                                   << "";
    QTest::newRow("no desktop language at all") << ""
                                                << "es-419"
                                                << "";
    // The country "ES" is read before the "@valencia" variant.
    QTest::newRow("a variant after the country") << "ca_ES@valencia"
                                                 << "ca"
                                                 << "ES";
}

void TstLanguageChoice::desktopCountry()
{
    QFETCH(QString, desktopLanguages);
    QFETCH(QString, set);
    QFETCH(QString, country);
    QCOMPARE(QString::fromStdString(
                 repartix::desktopCountry(utf8List(desktopLanguages), set.toStdString())),
             country);
}

// QTEST_APPLESS_MAIN builds main() without creating a Qt application object, which is enough for
// these slots because they only compare strings.
QTEST_APPLESS_MAIN(TstLanguageChoice)
#include "tst_languagechoice.moc"
