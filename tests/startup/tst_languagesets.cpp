// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/notetexts.h"
#include "platform/support/countforms.h"
#include "startup/commandline.h"
#include "startup/language.h"
#include "startup/loadassets.h"
#include "tests/support/messagecapture.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <QTest>
#include <map>

using namespace repartix;
using repartix::test::MessageCapture;

namespace {

// The folder of the shipped text sets. Spanish's files ("es") lie directly in it and every other
// set's files lie in a subfolder named for the set; setTexts, everySetMatchesTheSpanishFiles,
// countsTakeTheirLanguagesForm and quotesAreTheLanguages all build their paths that way.
const QString Shipped = QStringLiteral(REPARTIX_ASSETS_DIR "/idioma");

// Every set the program ships beside today's Spanish files, which are "es".
const QStringList ShippedSets
    = {"ca", "de", "en", "es", "es-419", "eu", "fr", "gl", "it", "pt", "pt-BR"};

// The lines of a shipped text file, which must be UTF-8 throughout; nothing when it is not
// there or not UTF-8.
std::optional<QStringList> utf8Lines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Stateless, and fed the whole file in one call, so one invalid byte anywhere sets hasError
    // and the file is rejected as a whole rather than decoded with replacement characters.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(file.readAll());
    if (decoder.hasError())
        return std::nullopt;
    // A file saved with CR LF line ends then splits into the same lines as one with bare line
    // feeds, and no line keeps a trailing carriage return that would change its text or its key.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Without this, "a\nb\n" would split into "a", "b" and an empty third line, which would make
    // the line counts differ and fail the empty-line check.
    if (text.endsWith(u'\n'))
        text.chop(1);
    return text.split(u'\n');
}

// What a translation must carry over unchanged: the name before "=" of a "name=text" line, and
// the placeholders ("%1", "{d}"), each once and sorted: word order differs between languages, and
// one may name a number twice where another names it once.
QString keyOf(const QString &line)
{
    // A line with no "name=" at its start, such as a translator's comment, gives an empty key, so
    // such a line matches only another line without a key.
    static const QRegularExpression key(QStringLiteral("^\\s*([A-Za-z0-9_.-]+)\\s*="));
    return key.match(line).captured(1);
}

// A count's forms ("{n, plural, one {# vez} other {# veces}}") stand for their count, {n}, and
// the names inside the forms ({l}); the forms themselves differ from language to language.
QString countFormsAsNames(const QString &line)
{
    // Finds the start of a count, such as "{n, plural,", capturing the count's name. The walk
    // below then finds the brace that closes it.
    static const QRegularExpression forms(QStringLiteral("\\{(\\w+)\\s*,\\s*plural\\s*,"));
    QString names = line;
    // Each search starts again at the last match's start in the rewritten text; the replacement
    // holds no ", plural," so the next match can only lie further on.
    for (QRegularExpressionMatch match = forms.match(names); match.hasMatch();
         match = forms.match(names, match.capturedStart())) {
        QString replacement = u'{' + match.captured(1) + u'}';
        int depth = 0;
        qsizetype at = match.capturedStart();
        qsizetype nameStart = -1;
        for (; at < names.size(); ++at) {
            // Depth 1 is the count's own brace and depth 2 a form's brace, so a brace that reaches
            // depth 3 opens a name inside a form's text, such as the {l} in "one {line {l}
            // skipped}".
            if (names.at(at) == u'{' && ++depth == 3)
                nameStart = at;
            if (names.at(at) == u'}') {
                // A closing brace at depth 3 ends such a name, and the whole "{l}" is appended.
                // For "{n, plural, one {line {l}} other {lines {l}}}" the replacement becomes
                // "{n}{l}{l}"; placeholdersOf drops the duplicate later.
                if (depth == 3)
                    replacement += names.mid(nameStart, at - nameStart + 1);
                // The brace that brings the depth back to 0 closes the count, and at then points
                // at it. If the braces never balance, at runs to the end of the line.
                if (--depth == 0)
                    break;
            }
        }
        // The whole count, from its "{" through its closing brace, is replaced. "{n, plural, one
        // {# vez} other {# veces}}" becomes plain "{n}", because "{# vez}" is only at depth 2 and
        // adds no name.
        names.replace(match.capturedStart(), at - match.capturedStart() + 1, replacement);
    }
    return names;
}

QStringList placeholdersOf(const QString &line)
{
    // Either "%" and digits, or a brace pair around a run with no spaces and no inner braces.
    // "{d}" matches and "{# vez}" would not, but counts have already been collapsed to their names
    // by then.
    static const QRegularExpression placeholder(QStringLiteral("%[0-9]+|\\{[^{}\\s]+\\}"));
    QStringList found;
    for (const QRegularExpressionMatch &match : placeholder.globalMatch(countFormsAsNames(line)))
        found << match.captured();
    // Dropping duplicates and sorting makes the comparison blind to order and repeats: "%2 de %1"
    // and "%1 of %2, %1" both give ["%1", "%2"].
    found.removeDuplicates();
    found.sort();
    return found;
}

// A set's notes, as the program reads them.
NoteTexts setTexts(const QString &set)
{
    // A missing or undecodable file is not an error here. It gives ParseNoteTexts no lines, and
    // each caller checks that the texts it gets back are not empty.
    const std::optional<QStringList> lines = utf8Lines(
        Shipped + (set == QLatin1String("es") ? QString() : u'/' + set) + "/explicaciones.txt");
    std::vector<std::string> utf8;
    for (const QString &line : lines.value_or(QStringList()))
        utf8.push_back(line.toStdString());
    return ParseNoteTexts(utf8);
}

// The words around the numbers: two texts that say the same but for their numbers match.
QString withoutNumbers(QString text)
{
    // Every run of digits becomes one "#": "faltan 2 casillas" gives "faltan # casillas" and
    // "falta 1 casilla" gives "falta # casilla". The two still differ, which is how the tests tell
    // a plural form from a singular one.
    static const QRegularExpression number(QStringLiteral("[0-9]+"));
    return text.replace(number, QStringLiteral("#"));
}

// The kinds of note whose words must be true to their numbers.
enum class NoteCase {
    // Each value picks one branch of notesSayWhatIsTrue. The trailing comments name the division,
    // the wrong digit and the cell that branch builds.
    TooSmallByOne, // 452 : 7 with a 5 where the 6 goes
    TooSmallByTwo, // 845 : 13 with a 4 where the 6 goes
    LeadingZeroQuestion, // 845 : 13, the 0 of "06"
    SubtractionQuestion, // 845 : 13, the 6 of "06"
    MissingCells, // 1 and 2 cells still empty
};

} // namespace

// These registrations let NoteCase, DivisionMethod and std::optional<std::string> be stored as
// QTest data columns and read back with QFETCH.
Q_DECLARE_METATYPE(NoteCase)
Q_DECLARE_METATYPE(repartix::DivisionMethod)
Q_DECLARE_METATYPE(std::optional<std::string>)

class TstLanguageSets : public QObject
{
    Q_OBJECT

private slots:
    // Each slot whose name ends in _data fills the rows for the slot of the same name without the
    // suffix, which QTest then runs once per row.
    void theShippedSetsAreTheListedOnes();
    void everySetMatchesTheSpanishFiles_data();
    void everySetMatchesTheSpanishFiles();
    void requestedLanguage_data();
    void requestedLanguage();
    void countsTakeTheirLanguagesForm_data();
    void countsTakeTheirLanguagesForm();
    void notesSayWhatIsTrue_data();
    void notesSayWhatIsTrue();
    void oddLanguageIsEchoedEscapedAndCut_data();
    void oddLanguageIsEchoedEscapedAndCut();
    void everySetNamesItsSchoolsMethod_data();
    void everySetNamesItsSchoolsMethod();
    void methodOfTheSetOrTheOneAsked_data();
    void methodOfTheSetOrTheOneAsked();
    void methodAskedOnTheCommandLine_data();
    void methodAskedOnTheCommandLine();
    void notesWriteNumbersAsChildrenDo_data();
    void notesWriteNumbersAsChildrenDo();
    void punctuationIsTheLanguages_data();
    void punctuationIsTheLanguages();
    void quotesAreTheLanguages_data();
    void quotesAreTheLanguages();
    void borrowTaughtInTheSetsWay_data();
    void borrowTaughtInTheSetsWay();
};

void TstLanguageSets::theShippedSetsAreTheListedOnes()
{
    // QCOMPARE on string lists compares order as well as members. A folder added without a
    // matching entry in ShippedSets fails here, and so does an entry listed out of the order
    // availableLanguages gives.
    QCOMPARE(availableLanguages(QStringLiteral(REPARTIX_ASSETS_DIR)), ShippedSets);
}

void TstLanguageSets::everySetMatchesTheSpanishFiles_data()
{
    QTest::addColumn<QString>("set");
    // Spanish is the reference every other set is compared with, so it gets no row of its own.
    for (const QString &set : ShippedSets) {
        if (set != QLatin1String("es"))
            QTest::newRow(qPrintable(set)) << set;
    }
}

void TstLanguageSets::everySetMatchesTheSpanishFiles()
{
    QFETCH(QString, set);
    // QDir::Files lists only the top-level Spanish files, sorted by name; the other sets'
    // subfolders are not included.
    const QStringList spanishFiles = QDir(Shipped).entryList({"*.txt"}, QDir::Files, QDir::Name);
    // Without this guard, an empty or missing folder would give two empty lists, and the
    // comparison below would pass with nothing checked.
    QVERIFY(spanishFiles.contains("ayuda.txt"));
    // Each set must have exactly the same file names as Spanish, no more and no fewer.
    QCOMPARE(QDir(Shipped + u'/' + set).entryList({"*.txt"}, QDir::Files, QDir::Name),
             spanishFiles);

    for (const QString &name : spanishFiles) {
        const std::optional<QStringList> spanish = utf8Lines(Shipped + u'/' + name);
        std::optional<QStringList> translated = utf8Lines(Shipped + u'/' + set + u'/' + name);
        QVERIFY2(spanish, qPrintable(name + " is missing or not UTF-8"));
        QVERIFY2(translated, qPrintable(set + u'/' + name + " is missing or not UTF-8"));
        // A set's method for a country whose schools teach another has no Spanish line.
        static const QRegularExpression countryMethod(QStringLiteral("^metodo\\.[A-Z]{2}="));
        // Only the notes file may carry lines such as "metodo.MX=casita". They are dropped before
        // the count is compared, so the remaining lines line up with Spanish one for one.
        if (name == QLatin1String("explicaciones.txt"))
            translated->removeIf(
                [](const QString &line) { return countryMethod.match(line).hasMatch(); });
        // Lines are compared by position below, so a translation must keep Spanish's line order as
        // well as its line count.
        QCOMPARE(translated->size(), spanish->size());
        for (qsizetype i = 0; i < spanish->size(); ++i) {
            const QString where = QStringLiteral("%1/%2 line %3: ").arg(set, name).arg(i + 1);
            const QString &line = translated->at(i);
            // A blank line in a translation fails even where Spanish has text, because the key and
            // placeholder checks alone would let an empty key match.
            QVERIFY2(!line.trimmed().isEmpty(), qPrintable(where + "empty"));
            // Both lines have the same key, or both have none, as with comments. The translated
            // line is printed on failure.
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

    // Each row gives the code passed on the command line, the set expected back, and whether the
    // shipped sets are listed on standard error.
    QTest::newRow("a shipped set by its name") << "ca"
                                               << "ca" << false;
    // The locale spelling with an underscore is accepted and mapped to the folder's hyphenated
    // name.
    QTest::newRow("a set in the locale's spelling") << "pt_BR"
                                                    << "pt-BR" << false;
    QTest::newRow("Spain's Spanish, today's files") << "es"
                                                    << "es" << false;
    QTest::newRow("German by its name") << "de"
                                        << "de" << false;
    QTest::newRow("an unknown language starts in the default and lists the sets") << "nl"
                                                                                  << "es" << true;
    // A region is not dropped to fall back to its language: "fr-CA" is reported as unknown even
    // though "fr" is shipped.
    QTest::newRow("a region with no set of its own is unknown when asked for by name")
        << "fr-CA"
        << "es" << true;
    // A path is refused like any other unknown name, so the code cannot point the program at
    // another folder.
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

    // Made before the call so it catches what chooseTextLanguage writes to standard error. take()
    // then returns those bytes.
    MessageCapture messages;
    QCOMPARE(chooseTextLanguage(QStringLiteral(REPARTIX_ASSETS_DIR), requested.toStdString()),
             chosen);
    const QByteArray said = messages.take();
    if (listed)
        QVERIFY2(said.contains("ca, de, en, es, es-419, eu, fr, gl, it, pt, pt-BR"),
                 said.constData());
    else
        QCOMPARE(said, QByteArray());
}

void TstLanguageSets::countsTakeTheirLanguagesForm_data()
{
    QTest::addColumn<QString>("set");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("forms"); // for 0, 1, 2 and 5

    // The expected texts are UTF-8 literals with accents, so they are turned into QStrings with
    // fromUtf8 rather than Latin-1.
    const auto row = [](const char *name, const char *set, const char *key, QStringList forms) {
        QTest::newRow(name) << QString::fromUtf8(set) << QString::fromUtf8(key) << forms;
    };
    row("Spanish says 1 paso, 0 and 2 pasos", "es", "cuaderno.pasos",
        {"0 pasos resueltos vistos", "1 paso resuelto visto", "2 pasos resueltos vistos",
         "5 pasos resueltos vistos"});
    row("Latin-American Spanish says 1 vez", "es-419", "cuaderno.ayuda",
        {"ayuda pedida 0 veces", "ayuda pedida 1 vez", "ayuda pedida 2 veces",
         "ayuda pedida 5 veces"});
    row("Catalan says 1 pas", "ca", "cuaderno.pasos",
        {"0 passos resolts vistos", "1 pas resolt vist", "2 passos resolts vistos",
         "5 passos resolts vistos"});
    row("Galician says 1 paso", "gl", "cuaderno.pasos",
        {"0 pasos resoltos vistos", "1 paso resolto visto", "2 pasos resoltos vistos",
         "5 pasos resoltos vistos"});
    row("Basque says 1 urrats ikusia", "eu", "cuaderno.pasos",
        {"0 urrats ebatzi ikusiak", "1 urrats ebatzi ikusia", "2 urrats ebatzi ikusiak",
         "5 urrats ebatzi ikusiak"});
    // French puts 0 with 1 in the singular, unlike Spanish above, so the same key gives "0 étape"
    // here and "0 pasos" there.
    row("French counts 0 and 1 as singular", "fr", "cuaderno.pasos",
        {"0 étape résolue vue", "1 étape résolue vue", "2 étapes résolues vues",
         "5 étapes résolues vues"});
    row("French counts 0 quotients as one", "fr", "tipo.grande",
        {"0 quotient trop grand", "1 quotient trop grand", "2 quotients trop grands",
         "5 quotients trop grands"});
    row("Italian says 1 passo", "it", "cuaderno.pasos",
        {"0 passi risolti visti", "1 passo risolto visto", "2 passi risolti visti",
         "5 passi risolti visti"});
    row("German says 1 Schritt, 0 and 2 Schritte", "de", "cuaderno.pasos",
        {"0 gelöste Schritte angesehen", "1 gelösten Schritt angesehen",
         "2 gelöste Schritte angesehen", "5 gelöste Schritte angesehen"});
    row("German says einmal", "de", "cuaderno.ayuda",
        {"0-mal Hilfe geholt", "einmal Hilfe geholt", "2-mal Hilfe geholt", "5-mal Hilfe geholt"});
    row("English says once", "en", "cuaderno.ayuda",
        {"help asked for 0 times", "help asked for once", "help asked for 2 times",
         "help asked for 5 times"});
    // Only n and l are supplied, so {m} is expected to stay in the text as written. For 1 the
    // whole sentence changes form, not just the noun.
    row("English says 1 line skipped", "en", "aviso.lista",
        {"The teacher's list (ejercicios/lista.txt): 0 lines skipped; the first, line 3. {m}",
         "The teacher's list (ejercicios/lista.txt): line 3 skipped. {m}",
         "The teacher's list (ejercicios/lista.txt): 2 lines skipped; the first, line 3. {m}",
         "The teacher's list (ejercicios/lista.txt): 5 lines skipped; the first, line 3. {m}"});
    row("Portugal's Portuguese counts 0 as plural", "pt", "cuaderno.pasos",
        {"0 passos resolvidos vistos", "1 passo resolvido visto", "2 passos resolvidos vistos",
         "5 passos resolvidos vistos"});
    // Brazil's set puts 0 in the singular ("0 passo") while Portugal's, in the row above, uses the
    // plural.
    row("Brazil's Portuguese counts 0 as singular", "pt-BR", "cuaderno.pasos",
        {"0 passo resolvido visto", "1 passo resolvido visto", "2 passos resolvidos vistos",
         "5 passos resolvidos vistos"});
}

void TstLanguageSets::countsTakeTheirLanguagesForm()
{
    QFETCH(QString, set);
    QFETCH(QString, key);
    QFETCH(QStringList, forms);

    // Same path rule as setTexts. Here, though, a missing file fails at once instead of yielding
    // empty texts.
    const std::optional<QStringList> lines = utf8Lines(
        Shipped + (set == QLatin1String("es") ? QString() : u'/' + set) + "/explicaciones.txt");
    QVERIFY(lines);
    std::vector<std::string> utf8;
    for (const QString &line : *lines)
        utf8.push_back(line.toStdString());
    const NoteTexts texts = ParseNoteTexts(utf8);
    // Checked first, so a key absent from the set fails with the key's name instead of a
    // comparison with whatever NoteText gives for it.
    QVERIFY2(texts.contains(key.toStdString()), qPrintable(key));

    // The set's count forms are passed to FillIn with n set to each count and l set to 3. Keys
    // without {l}, such as cuaderno.pasos, simply do not use l.
    const auto countForms = countFormsFor(set);
    QStringList shown;
    for (const int n : {0, 1, 2, 5})
        shown << QString::fromStdString(FillIn(NoteText(texts, key.toStdString()),
                                               {{"n", std::to_string(n)}, {"l", "3"}}, countForms));
    // shown is built in the order 0, 1, 2, 5, which matches the order of the forms column.
    QCOMPARE(shown, forms);
}

void TstLanguageSets::notesSayWhatIsTrue_data()
{
    QTest::addColumn<QString>("set");
    QTest::addColumn<NoteCase>("kind");
    const std::pair<NoteCase, const char *> cases[] {
        {NoteCase::TooSmallByOne,
         "a quotient too small by one says the divisor goes into what is left once"},
        {NoteCase::TooSmallByTwo, "a quotient too small by two says it goes more than once"},
        {NoteCase::LeadingZeroQuestion,
         "a leading zero's first note asks, without its answer, which comes in words"},
        {NoteCase::SubtractionQuestion,
         "the subtraction question names the product before the number divided"},
        {NoteCase::MissingCells, "the cells still empty are counted in the number's form"},
    };
    // Every shipped set is crossed with every case, which gives 55 rows, each named "set:
    // description".
    for (const QString &set : ShippedSets)
        for (const auto &[kind, name] : cases)
            QTest::newRow(qPrintable(set + QStringLiteral(": ") + QLatin1String(name)))
                << set << kind;
}

void TstLanguageSets::notesSayWhatIsTrue()
{
    QFETCH(QString, set);
    QFETCH(NoteCase, kind);
    const NoteTexts texts = setTexts(set);
    QVERIFY(!texts.empty());
    const auto forms = countFormsFor(set);
    // Value-initialized, and passed to every CellNote call below as the table of filled cells.
    const CellTable<bool> nothingFilled {};
    // Builds a fresh DivisionGuide with the two-argument constructor for each call, and returns
    // only the text of the note for the given cell, level and wrong digit.
    const auto note = [&](const char *dividend, const char *divisor, int row, int column,
                          NoteLevel level, std::optional<std::uint8_t> wrong) {
        return QString::fromStdString(CellNote(DivisionGuide(dividend, divisor), {row, column},
                                               level, wrong, nothingFilled, texts, forms)
                                          .Text);
    };
    // The numbers in the order they must come: what each step holds.
    const auto holdsInOrder = [](const QString &text, const QStringList &numbers) {
        // at is where the search for the next number starts: just past the end of the previous
        // number found.
        qsizetype at = 0;
        for (const QString &number : numbers) {
            static const QRegularExpression digits(QStringLiteral("[0-9]+"));
            bool found = false;
            // The regex takes maximal runs of digits, so "5" never matches inside "45" or "35".
            // For "5 x 7 = 35; 45 - 35 = 10", the list {"5", "7", "35", "45"} is found in order.
            for (auto match = digits.match(text, at); match.hasMatch();
                 match = digits.match(text, match.capturedEnd())) {
                if (match.captured() == number) {
                    at = match.capturedEnd();
                    found = true;
                    break;
                }
            }
            // One number missing after the previous one's position fails the whole sequence; the
            // numbers in between may be anything.
            if (!found)
                return false;
        }
        return true;
    };

    switch (kind) {
    case NoteCase::TooSmallByOne:
    case NoteCase::TooSmallByTwo: {
        // 452 : 7 with 5 at cell (1, 10). 5 x 7 = 35, 45 - 35 = 10, and 10 is still at least 7.
        // For 845 : 13 with 4: 4 x 13 = 52, 84 - 52 = 32, and 13 goes into 32 twice.
        const QString byOne = note("452", "7", 1, 10, NoteLevel::Reason, 5);
        const QString byTwo = note("845", "13", 1, 10, NoteLevel::Reason, 4);
        const QString text = kind == NoteCase::TooSmallByOne ? byOne : byTwo;
        // The product, the number divided, what is left, and the divisor going into what is left.
        const QStringList numbers = kind == NoteCase::TooSmallByOne
            ? QStringList {"5", "7", "35", "45", "10", "10"}
            : QStringList {"4", "13", "52", "84", "32", "32"};
        QVERIFY2(holdsInOrder(text, numbers), qPrintable(text));
        // The leftover (10 or 32) must appear at least twice: once as the difference and once when
        // the note says the divisor still goes into it. "plural" in the text would be a count left
        // unfilled.
        QVERIFY2(text.count(numbers.last()) >= 2 && !text.contains(u"plural"), qPrintable(text));
        // "Once more" would send the child from 4 to 5 where 6 is right: the words differ.
        QVERIFY2(withoutNumbers(byOne) != withoutNumbers(byTwo), qPrintable(byOne + " / " + byTwo));
        break;
    }
    case NoteCase::LeadingZeroQuestion: {
        // Column 0 of 845 : 13 is the leading zero of the difference 84 - 78. Both notes use the
        // same wrong digit, 5, so only the level differs.
        const QString question = note("845", "13", 1, 0, NoteLevel::Question, 5);
        const QString worked = note("845", "13", 1, 0, NoteLevel::WorkedStep, 5);
        // The question must name 78 before 84. The check below also rules out the answer 6
        // anywhere in it, including inside "06".
        QVERIFY2(holdsInOrder(question, {"78", "84"}), qPrintable(question));
        QVERIFY2(!question.contains(u"06") && !question.contains(u'6'), qPrintable(question));
        // The answer gives the remainder as it is and the zero in words, never "06".
        QVERIFY2(holdsInOrder(worked, {"6", "0"}) && !worked.contains(u"06"), qPrintable(worked));
        break;
    }
    case NoteCase::SubtractionQuestion: {
        // Column 1 is the 6 of "06". The product's factors must come before 84, so the subtraction
        // cannot be read as (84 - 6) x 13.
        const QString question = note("845", "13", 1, 1, NoteLevel::Question, 5);
        // "84 take away 6 x 13" reads as (84 - 6) x 13 to a child; the product first cannot.
        QVERIFY2(holdsInOrder(question, {"6", "13", "84"}), qPrintable(question));
        // indexOf finds the first 13 and the first 84, so the first 84 must come after the first
        // 13, not just some later one.
        QVERIFY2(question.indexOf(u"84") > question.indexOf(u"13"), qPrintable(question));
        break;
    }
    case NoteCase::MissingCells: {
        // Only the count of cells matters to this check. Every cell is the same {1, 0}, repeated
        // count times.
        const auto missing = [&](std::size_t count) {
            return QString::fromStdString(
                MissingCellsNote(std::vector<BoardCell>(count, BoardCell {1, 0}), texts, forms)
                    .Text);
        };
        const QString one = missing(1);
        const QString two = missing(2);
        // No "{" may remain, so every placeholder, the count's forms included, was filled in.
        QVERIFY2(!one.contains(u'{') && !two.contains(u'{'), qPrintable(one + " / " + two));
        // The note for two cells shows the count 2, and the note for one cell has no 2 at all, so
        // its count is not shown as a 2.
        QVERIFY2(two.contains(u'2') && !one.contains(u'2'), qPrintable(one + " / " + two));
        // With the digits masked, the two notes must still differ, so the count chose a different
        // form of the words and not just another number.
        QVERIFY2(withoutNumbers(one) != withoutNumbers(two), qPrintable(one + " / " + two));
        break;
    }
    }
}

void TstLanguageSets::oddLanguageIsEchoedEscapedAndCut_data()
{
    QTest::addColumn<QString>("requested");
    QTest::addColumn<QString>("shown"); // what the line on standard error holds of it

    // clang-format off
    QTest::newRow("an escape sequence is shown escaped")
        << QStringLiteral("\x1b[2J\x1b]0;x\x07" "de") << QStringLiteral("\\x1b[2J\\x1b]0;x\\x07de");
    QTest::newRow("a line feed and a delete are shown escaped")
        << QStringLiteral("d\ne\x7f") << QStringLiteral("d\\x0ae\\x7f");
    QTest::newRow("a right-to-left override is shown escaped")
        << QStringLiteral("\u202Ede") << QStringLiteral("\\u202ede");
    // A huge value is cut to its first 64 characters, followed by its full length in characters.
    QTest::newRow("a 100 KB value is cut")
        << QString(100'000, u'x') << QString(64, u'x') + QStringLiteral("... (100000 characters)");
    // clang-format on
}

void TstLanguageSets::oddLanguageIsEchoedEscapedAndCut()
{
    QFETCH(QString, requested);
    QFETCH(QString, shown);

    MessageCapture messages;
    // Every row here is an unknown language, so the default set "es" is chosen each time.
    QCOMPARE(chooseTextLanguage(QStringLiteral(REPARTIX_ASSETS_DIR), requested.toStdString()),
             QStringLiteral("es"));
    const QString said = QString::fromUtf8(messages.take());
    // The value shown is wrapped in straight double quotes. Only the first 300 characters are
    // printed on failure, to keep a 100 KB value out of the log.
    QVERIFY2(said.contains(u'"' + shown + u'"'), qPrintable(said.left(300)));
    // Exactly one line: an escaped line feed cannot split the message into two lines.
    QCOMPARE(said.count(u'\n'), 1);
    // Even for a 100,000-character value, the whole message stays under 300 characters.
    QVERIFY2(said.size() < 300, qPrintable(said.left(300)));
}

void TstLanguageSets::everySetNamesItsSchoolsMethod_data()
{
    QTest::addColumn<QString>("set");
    // The desktop locale passed to chooseMethod. "C" carries no country, so only the set's own
    // method can apply.
    QTest::addColumn<QString>("desktop"); // the desktop's language
    QTest::addColumn<DivisionMethod>("method");
    // clang-format off
    // The method most of the country's schools teach first; Portugal's subtract in the head too.
    for (const char *set : {"es", "es-419", "ca", "gl", "eu", "pt"})
        QTest::newRow(set) << set << "C" << DivisionMethod::Abbreviated;
    // German: until the in-line German layout is there, its schools' nearest, every
    // subtraction written.
    for (const char *set : {"fr", "it", "pt-BR", "de"})
        QTest::newRow(set) << set << "C" << DivisionMethod::Subtractions;
    // The quotient above the dividend, the divisor left of the bracket.
    QTest::newRow("en") << "en" << "C" << DivisionMethod::English;
    // Latin America's schools differ from country to country.
    QTest::newRow("es-419 in Mexico") << "es-419" << "es_MX.UTF-8" << DivisionMethod::Casita;
    // The country comes from the locale's region part, so "es_AR.UTF-8" selects the line for AR.
    for (const char *country : {"AR", "UY"})
        QTest::newRow(qPrintable(QStringLiteral("es-419 in %1").arg(country)))
            << "es-419" << QStringLiteral("es_%1.UTF-8").arg(country) << DivisionMethod::Abbreviated;
    for (const char *country : {"CO", "PE", "VE", "BO", "PY"})
        QTest::newRow(qPrintable(QStringLiteral("es-419 in %1").arg(country)))
            << "es-419" << QStringLiteral("es_%1.UTF-8").arg(country) << DivisionMethod::Subtractions;
    // Chile and the United States fall back to the set's own method, abbreviated.
    QTest::newRow("es-419 in Chile, the set's")
        << "es-419" << "es_CL.UTF-8" << DivisionMethod::Abbreviated;
    QTest::newRow("es-419 in the United States, the set's")
        << "es-419" << "es_US.UTF-8" << DivisionMethod::Abbreviated;
    // French on a Mexican desktop keeps the French set's method, so a country line only counts
    // when the chosen set's own file has one.
    QTest::newRow("French on a Mexican desktop keeps the French set's")
        << "fr" << "fr_MX.UTF-8" << DivisionMethod::Subtractions;
    // clang-format on
}

void TstLanguageSets::everySetNamesItsSchoolsMethod()
{
    QFETCH(QString, set);
    QFETCH(QString, desktop);
    QFETCH(DivisionMethod, method);

    // The messages are captured only after the set is built, so anything written while reading the
    // notes or choosing the method fails the row.
    const LanguageSet language(QStringLiteral(REPARTIX_ASSETS_DIR), set);
    MessageCapture messages;
    const NoteTexts texts = ReadNoteTexts(language);
    // Named in the set's own file, not taken from the Spanish one.
    QCOMPARE(messages.take(), QByteArray());
    // No method is asked for, and the desktop locale is a one-element list, as shown in the data
    // rows.
    QCOMPARE(chooseMethod(language, texts, std::nullopt, {desktop.toStdString()}), method);
    QCOMPARE(messages.take(), QByteArray());
}

void TstLanguageSets::methodOfTheSetOrTheOneAsked_data()
{
    // Each row sets metodo and metodo.MX in the built-in texts and asks for an option or none. It
    // then expects a method and part of one standard-error line.
    QTest::addColumn<QString>("named"); // the set's metodo; empty: the files have no such key
    QTest::addColumn<QString>("mexico"); // the set's metodo.MX; empty: none
    QTest::addColumn<std::optional<std::string>>("requested");
    QTest::addColumn<DivisionMethod>("method");
    QTest::addColumn<QString>("said"); // part of the line on standard error; empty: none

    using Asked = std::optional<std::string>;
    // clang-format off
    QTest::newRow("the set's written subtractions")
        << "restas" << "" << Asked() << DivisionMethod::Subtractions << "";
    QTest::newRow("the set's abbreviated method")
        << "abreviado" << "" << Asked() << DivisionMethod::Abbreviated << "";
    QTest::newRow("a set without the key gets the abbreviated method")
        << "" << "" << Asked() << DivisionMethod::Abbreviated << "";
    // Names are matched case by case: "Restas" is not "restas". The message names the set's file
    // and key, and falls back to the abbreviated method.
    QTest::newRow("a name that is no method gives the abbreviated one and lists the methods")
        << "Restas" << "" << Asked() << DivisionMethod::Abbreviated
        << "idioma/fr/explicaciones.txt: no method \"Restas\" for metodo; there are: abreviado, "
           "restas";
    QTest::newRow("the option overrides an abbreviated set")
        << "abreviado" << "" << Asked("restas") << DivisionMethod::Subtractions << "";
    QTest::newRow("the option overrides a set of written subtractions")
        << "restas" << "" << Asked("abreviado") << DivisionMethod::Abbreviated << "";
    QTest::newRow("the option chooses for a set without the key")
        << "" << "" << Asked("restas") << DivisionMethod::Subtractions << "";
    // An unknown option does not fall back to the abbreviated default. It keeps the set's method
    // and says which one is used.
    QTest::newRow("an unknown option keeps the set's and lists the methods")
        << "restas" << "" << Asked("long") << DivisionMethod::Subtractions
        << "no method \"long\"; there are: abreviado, restas, english, casita; the language "
           "set's, restas, is used";
    QTest::newRow("the option chooses the English layout")
        << "restas" << "" << Asked("english") << DivisionMethod::English << "";
    // An empty option counts as an option with no name, not as an absent one, so it is reported.
    QTest::newRow("the option without a name keeps the set's")
        << "restas" << "" << Asked("") << DivisionMethod::Subtractions
        << "no method \"\"; there are: abreviado, restas";
    QTest::newRow("the option chooses the casita")
        << "restas" << "" << Asked("casita") << DivisionMethod::Casita << "";
    // The desktop is fr_MX in every row, so a metodo.MX line takes precedence over metodo when no
    // option is given.
    QTest::newRow("the country's method on a Mexican desktop")
        << "abreviado" << "casita" << Asked() << DivisionMethod::Casita << "";
    QTest::newRow("the option overrides the country's")
        << "abreviado" << "casita" << Asked("restas") << DivisionMethod::Subtractions << "";
    QTest::newRow("a country's name that is no method gives the set's and is told with its key")
        << "restas" << "Casita" << Asked() << DivisionMethod::Subtractions
        << "idioma/fr/explicaciones.txt: no method \"Casita\" for metodo.MX; there are: "
           "abreviado, restas, english, casita";
    // The option is echoed with its escape character shown as \x1b, just as with an odd language.
    QTest::newRow("an escape sequence asked for is shown escaped")
        << "abreviado" << "" << Asked("\x1b[2Jrestas") << DivisionMethod::Abbreviated
        << "no method \"\\x1b[2Jrestas\"";
    // clang-format on
}

void TstLanguageSets::methodOfTheSetOrTheOneAsked()
{
    QFETCH(QString, named);
    QFETCH(QString, mexico);
    QFETCH(std::optional<std::string>, requested);
    QFETCH(DivisionMethod, method);
    QFETCH(QString, said);

    // The built-in texts are used as a base, and only the method keys a row asks for are changed
    // in them.
    NoteTexts texts = BuiltInNoteTexts();
    if (!named.isEmpty())
        texts["metodo"] = named.toStdString();
    if (!mexico.isEmpty())
        texts["metodo.MX"] = mexico.toStdString();
    // The set is "fr", which is why the expected messages name idioma/fr/explicaciones.txt.
    const LanguageSet language(QStringLiteral(REPARTIX_ASSETS_DIR), QStringLiteral("fr"));
    MessageCapture messages;
    QCOMPARE(chooseMethod(language, texts, requested, {"fr_MX.UTF-8"}), method);
    const QString told = QString::fromUtf8(messages.take());
    if (said.isEmpty()) {
        QCOMPARE(told, QString());
    } else {
        // said is only part of the expected line, so contains is used; the rest of the line may
        // say more.
        QVERIFY2(told.contains(said), qPrintable(told));
        // Even when something is reported, exactly one line is written.
        QCOMPARE(told.count(u'\n'), 1);
    }
}

void TstLanguageSets::methodAskedOnTheCommandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<std::optional<std::string>>("requested");

    using Asked = std::optional<std::string>;
    // Without --method, requestedMethod gives an empty optional, not an empty string.
    QTest::newRow("none") << QStringList {"--language", "fr"} << Asked();
    QTest::newRow("as two arguments") << QStringList {"--method", "restas"} << Asked("restas");
    QTest::newRow("with an equals sign")
        << QStringList {"--method=abreviado"} << Asked("abreviado");
    QTest::newRow("the last one wins")
        << QStringList {"--method", "restas", "--language", "ca", "--method=abreviado"}
        << Asked("abreviado");
    // A trailing --method with no name gives an empty string, which methodOfTheSetOrTheOneAsked
    // shows is then reported as no method.
    QTest::newRow("at the end without a name") << QStringList {"--method"} << Asked("");
    // Arguments after a lone "--" are not read as options.
    QTest::newRow("not after a lone --") << QStringList {"--", "--method", "restas"} << Asked();
    // The option name must match exactly, so "--methods=restas" is not taken as --method.
    QTest::newRow("another option that starts alike")
        << QStringList {"--methods=restas"} << Asked();
}

void TstLanguageSets::methodAskedOnTheCommandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(std::optional<std::string>, requested);

    // argv[0] is a program name, as the C runtime gives main. The strings are kept here because
    // argv holds pointers into them, so kept must not change after argv is built.
    std::vector<std::string> kept {"repartix"};
    for (const QString &argument : arguments)
        kept.push_back(argument.toStdString());
    std::vector<const char *> argv;
    for (const std::string &argument : kept)
        argv.push_back(argument.c_str());
    // argv ends in a null pointer like main's, but argc is counted without it.
    argv.push_back(nullptr);
    QCOMPARE(requestedMethod(int(kept.size()), argv.data()), requested);
    // The language is read apart from it.
    QCOMPARE(repartix::requestedLanguage(int(kept.size()), argv.data()).has_value(),
             arguments.contains(QStringLiteral("--language")));
}

void TstLanguageSets::notesWriteNumbersAsChildrenDo_data()
{
    QTest::addColumn<QString>("set");
    QTest::addColumn<DivisionMethod>("method");
    for (const QString &set : ShippedSets) {
        // Every shipped set crossed with every method in AllMethods, so a new method is checked in
        // every language without new rows.
        for (const DivisionMethod method : AllMethods) {
            const QString name = set + QStringLiteral(", ") + QString::fromUtf8(MethodName(method))
                + QStringLiteral(": every note writes its numbers as a child does, and every "
                                 "level says more than the one before");
            QTest::newRow(qPrintable(name)) << set << method;
        }
    }
}

// Every note a child can meet in these divisions: in every cell the method writes, after every
// wrong digit and when help is asked, at its three levels.
void TstLanguageSets::notesWriteNumbersAsChildrenDo()
{
    QFETCH(QString, set);
    QFETCH(DivisionMethod, method);
    const NoteTexts texts = setTexts(set);
    QVERIFY(!texts.empty());
    // The same count forms are used for all cells and levels of the set.
    const auto forms = countFormsFor(set);
    const CellTable<bool> nothingFilled {};

    // "84 - 78 = 06": no school writes a result with a zero in front.
    static const QRegularExpression leadingZero(QStringLiteral("(?<![0-9.,])0[0-9]"));
    // "a x b = c" with x, × or · as the sign. The sign, group 2, is recorded per set, and the two
    // factors decide which order the set writes them in.
    static const QRegularExpression product(
        QStringLiteral("([0-9]+) (x|\u00d7|\u00b7) ([0-9]+) = ([0-9]+)"));
    // A digit, a space, a hyphen or U+2212, a space, a digit. Only the sign in group 1 is
    // recorded.
    static const QRegularExpression difference(QStringLiteral("[0-9] (-|\u2212) [0-9]"));
    // "4 x 7 = 28: 28" ends in a number that repeats what was just said.
    static const QRegularExpression bareNumber(QStringLiteral(":\\s*[0-9]+\\.?$"));
    // These collect across every problem, cell, digit and level of one set and method, and are
    // checked only after the loops.
    QSet<QString> timesSigns;
    QSet<QString> minusSigns;
    // The last note where the quotient digit came first in a product, and the last where it came
    // second. Only one of the two may be set at the end.
    QString quotientFirst;
    QString divisorFirst;

    const std::pair<const char *, const char *> problems[] {
        {"845", "13"}, {"4218", "6"}, {"9876", "7"}, {"1000", "8"}, {"7003", "7"}, {"452", "7"},
    };
    for (const auto &[dividend, divisor] : problems) {
        const DivisionGuide guide(dividend, divisor, method);
        // A cell with no job is not written in this method, so it has no note.
        for (int row = 0; row < TableSize; ++row) {
            for (int column = 0; column < TableSize; ++column) {
                const CellFacts facts = guide.facts(row, column);
                if (facts.Job == CellJob::None)
                    continue;
                // -1 stands for help asked with no digit written, and becomes nullopt. 0 to 9 are
                // the wrong digits the child could have written.
                for (int digit = -1; digit <= 9; ++digit) {
                    // The right digit gets no wrong-digit note, so it is skipped. For help, -1
                    // never equals the expected digit.
                    if (digit == facts.Expected)
                        continue;
                    const std::optional<std::uint8_t> wrong = digit < 0
                        ? std::nullopt
                        : std::optional<std::uint8_t>(static_cast<std::uint8_t>(digit));
                    QString before;
                    // The levels are taken in order, so each note can be compared with the one
                    // just before it.
                    for (const NoteLevel level :
                         {NoteLevel::Question, NoteLevel::Reason, NoteLevel::WorkedStep}) {
                        const QString text
                            = QString::fromStdString(CellNote(guide, {row, column}, level, wrong,
                                                              nothingFilled, texts, forms)
                                                         .Text);
                        const QString where
                            = QStringLiteral("%1 : %2, cell %3,%4, %5, level %6: %7")
                                  .arg(dividend, divisor)
                                  .arg(row)
                                  .arg(column)
                                  .arg(digit < 0 ? QStringLiteral("help")
                                                 : QStringLiteral("wrote %1").arg(digit))
                                  .arg(int(level))
                                  .arg(text);
                        QVERIFY2(!leadingZero.match(text).hasMatch(), qPrintable(where));
                        QVERIFY2(!bareNumber.match(text).hasMatch(), qPrintable(where));
                        // Each level must change the text, so asking again always adds something.
                        // before starts empty for each digit, so a first level with empty text
                        // would also fail.
                        QVERIFY2(text != before, qPrintable(where));
                        before = text;
                        for (const auto &match : product.globalMatch(text)) {
                            timesSigns.insert(match.captured(2));
                            const int first = match.captured(1).toInt();
                            const int second = match.captured(3).toInt();
                            // The product may use either the cell's quotient digit or the digit
                            // the child wrote, so both count as the quotient's side.
                            const auto isQuotientDigit
                                = [&](int n) { return n == facts.QuotientDigit || n == digit; };
                            // A product with both factors on the quotient's side, such as 7 x 7
                            // with quotient digit 7, tells nothing about order and is recorded as
                            // neither.
                            if (isQuotientDigit(first) && !isQuotientDigit(second))
                                quotientFirst = where;
                            if (isQuotientDigit(second) && !isQuotientDigit(first))
                                divisorFirst = where;
                        }
                        for (const auto &match : difference.globalMatch(text))
                            minusSigns.insert(match.captured(1));
                    }
                }
            }
        }
    }
    // One sign for each operation and one order of the factors in a set, as its schools write.
    QVERIFY2(timesSigns.size() == 1, qPrintable(QStringList(timesSigns.values()).join(u' ')));
    // No subtraction at all is allowed here, but two different signs across the set's notes are
    // not.
    QVERIFY2(minusSigns.size() <= 1, qPrintable(QStringList(minusSigns.values()).join(u' ')));
    // A set may write the quotient digit first or second, but not both ways across its notes.
    QVERIFY2(quotientFirst.isEmpty() || divisorFirst.isEmpty(),
             qPrintable(quotientFirst + QStringLiteral(" / ") + divisorFirst));
}

void TstLanguageSets::punctuationIsTheLanguages_data()
{
    QTest::addColumn<QString>("set");
    for (const QString &set : ShippedSets)
        QTest::newRow(qPrintable(set
                                 + QStringLiteral(": every text is punctuated as the "
                                                  "language writes it")))
            << set;
}

void TstLanguageSets::punctuationIsTheLanguages()
{
    QFETCH(QString, set);
    const NoteTexts texts = setTexts(set);
    QVERIFY(!texts.empty());
    const auto forms = countFormsFor(set);
    QStringList shown;
    // Every text exactly as the set's file gives it, placeholders included, in "key=text" form.
    for (const auto &[key, text] : texts)
        shown << QString::fromStdString(key) + QStringLiteral("=") + QString::fromStdString(text);
    // The teacher's list note, with each reason a line can be skipped for.
    for (const char *reason : {"aviso.no_son_dos_numeros", "aviso.mas_de_8_cifras",
                               "aviso.divisor_no_menor", "aviso.puntos"}) {
        for (const int lines : {1, 3})
            shown << QStringLiteral("aviso.lista=")
                    + QString::fromStdString(FillIn(
                        NoteText(texts, "aviso.lista"),
                        {{"n", std::to_string(lines)}, {"l", "4"}, {"m", NoteText(texts, reason)}},
                        forms));
    }

    // French sets a no-break space before ; : ! ?, so that a line never starts with one; the colon
    // of the problem, "{D} : {d}", is the division's sign, not punctuation.
    static const QRegularExpression frenchSign(QStringLiteral("(?<![\u00a0\u202f])[;:!?]"));
    // "{D} : {d}" is turned into " / " before the French check, so the division's colon is not
    // taken for punctuation.
    static const QRegularExpression divisionSign(QStringLiteral("\\{D\\} : \\{d\\}"));
    // English and German write a capital after a colon (German before a whole sentence).
    static const QRegularExpression capitalAfterColon(QStringLiteral(":[\\s\u00a0\u202f]+\\p{Lu}"));
    for (const QString &line : shown) {
        // Everything after the first "=", so an "=" inside a text stays part of the text.
        const QString text = line.section(u'=', 1);
        // Texts of one character or none are not checked, so a text that is only a single mark
        // passes.
        if (set == QLatin1String("fr") && text.size() > 1) {
            QVERIFY2(
                !QString(text).replace(divisionSign, QStringLiteral(" / ")).contains(frenchSign),
                qPrintable(line));
        }
        if (set == QLatin1String("es") || set == QLatin1String("es-419")) {
            if (text.size() > 1) {
                // Spanish opens each question and each exclamation with the inverted mark, so the
                // counts of ¿ and ? must be equal, and so must those of ¡ and !.
                QVERIFY2(text.count(u'?') == text.count(u'\u00bf'), qPrintable(line));
                QVERIFY2(text.count(u'!') == text.count(u'\u00a1'), qPrintable(line));
            }
        }
        if (set != QLatin1String("en") && set != QLatin1String("de"))
            QVERIFY2(!capitalAfterColon.match(text).hasMatch(), qPrintable(line));
    }
}

void TstLanguageSets::quotesAreTheLanguages_data()
{
    QTest::addColumn<QString>("set");
    QTest::addColumn<QString>("opening");
    QTest::addColumn<QString>("closing");
    // Angle quotes where the schools write them, French with a no-break space inside; English
    // and Brazil write curved double quotes, German low-high ones.
    // clang-format off
    QTest::newRow("es: angle quotes") << "es" << u"\u00ab"_qs << u"\u00bb"_qs;
    QTest::newRow("es-419: angle quotes") << "es-419" << u"\u00ab"_qs << u"\u00bb"_qs;
    QTest::newRow("ca: angle quotes") << "ca" << u"\u00ab"_qs << u"\u00bb"_qs;
    QTest::newRow("gl: angle quotes") << "gl" << u"\u00ab"_qs << u"\u00bb"_qs;
    QTest::newRow("eu: angle quotes") << "eu" << u"\u00ab"_qs << u"\u00bb"_qs;
    QTest::newRow("it: angle quotes") << "it" << u"\u00ab"_qs << u"\u00bb"_qs;
    QTest::newRow("pt: angle quotes") << "pt" << u"\u00ab"_qs << u"\u00bb"_qs;
    QTest::newRow("fr: angle quotes with no-break spaces inside") << "fr" << u"\u00ab\u00a0"_qs << u"\u00a0\u00bb"_qs;
    QTest::newRow("pt-BR: curved double quotes") << "pt-BR" << u"\u201c"_qs << u"\u201d"_qs;
    QTest::newRow("en: curved double quotes") << "en" << u"\u201c"_qs << u"\u201d"_qs;
    QTest::newRow("de: low-high double quotes") << "de" << u"\u201e"_qs << u"\u201c"_qs;
    // clang-format on
}

void TstLanguageSets::quotesAreTheLanguages()
{
    QFETCH(QString, set);
    QFETCH(QString, opening);
    QFETCH(QString, closing);
    // Spanish's files lie in the folder itself, and the other sets' files in a subfolder.
    const QString folder = set == QLatin1String("es") ? Shipped : Shipped + u'/' + set;
    const QStringList files = QDir(folder).entryList({"*.txt"}, QDir::Files, QDir::Name);
    // The notes file must be there; without it the count below could come from other files alone.
    QVERIFY(files.contains("explicaciones.txt"));
    qsizetype quoted = 0;
    // Every line, the translators' comments too: a translator copies their quotes.
    for (const QString &name : files) {
        const std::optional<QStringList> lines = utf8Lines(folder + u'/' + name);
        QVERIFY2(lines, qPrintable(name));
        for (const QString &line : *lines) {
            const QString where = name + QStringLiteral(": ") + line;
            // No straight double quote anywhere, translators' comments included.
            QVERIFY2(!line.contains(u'"'), qPrintable(where));
            // Each pair opened and closed, and no other language's marks.
            QString rest = line;
            // The set's own opening and closing marks must come in equal numbers on each line. For
            // French they must include the no-break space.
            const qsizetype opened = rest.count(opening);
            QCOMPARE(opened, rest.count(closing));
            quoted += opened;
            // After the set's own marks are removed, none of the five quote marks may remain. A
            // French « without its no-break space is therefore left behind and fails.
            rest.remove(opening).remove(closing);
            for (const QChar mark : {u'\u00ab', u'\u00bb', u'\u201c', u'\u201d', u'\u201e'})
                QVERIFY2(!rest.contains(mark), qPrintable(where));
        }
    }
    // The notebook's example of the kinds of mistake is quoted in every set.
    QVERIFY(quoted > 0);
}

namespace {

// How a set's schools borrow, and the words its notes say it with.
struct BorrowWords
{
    // True where the set's schools take the borrowed 1 from the digit above (decomposition); false
    // where they add it to the digit below (compensation).
    bool Decomposition = false;
    // Searched for as a substring of the note.
    QString Borrows; // in the step of a column that borrows
    QString Forgotten; // in the note of a borrow forgotten
};

// Built once. It must have one entry for every shipped set, because at() throws std::out_of_range
// for a set it lacks.
const std::map<QString, BorrowWords> &borrowWordsOfSets()
{
    static const std::map<QString, BorrowWords> words {
        {"es", {false, "me llevo 1", "Falta la que me llevaba"}},
        {"es-419", {true, "prestado", "Falta el préstamo"}},
        {"ca", {false, "me n'emporto 1", "Falta la que me n'emportava"}},
        {"gl", {false, "lévome 1", "Falta a que levaba"}},
        {"eu", {false, "1 eraman", "falta da"}},
        {"fr", {false, "je retiens 1", "La retenue est oubliée"}},
        {"it", {true, "prestito", "Manca il prestito"}},
        {"pt-BR", {true, "empresta", "Faltou o empréstimo"}},
        {"pt", {false, "e vai 1", "Falta o 1 que ia"}},
        {"en", {true, "exchange", "borrow was forgotten"}},
        {"de", {false, "Übertrag", "Übertrag vergessen"}},
    };
    return words;
}

enum class BorrowCase {
    // Each value picks one branch of borrowTaughtInTheSetsWay. The trailing comments give the
    // division and the column each branch checks.
    UnitsBorrow, // 845 : 13, 84 - 78: the units, 4 - 8
    TensBorrow, // 408 : 52, 408 - 364: the tens, 0 - 6, the units 8 - 4 without
    AfterBorrow, // 845 : 13: the tens after the units borrowed, asked for by help
    ForgottenBorrow, // 845 : 13: a 1 in the tens, 8 - 7 as if nothing was borrowed
};

} // namespace

// Registered so BorrowCase can be a QTest data column and be fetched with QFETCH.
Q_DECLARE_METATYPE(BorrowCase)

void TstLanguageSets::borrowTaughtInTheSetsWay_data()
{
    QTest::addColumn<QString>("set");
    QTest::addColumn<DivisionMethod>("method");
    QTest::addColumn<BorrowCase>("kind");
    const std::pair<BorrowCase, const char *> cases[] {
        {BorrowCase::UnitsBorrow, "a wrong units digit that needs a borrow gets its column's step"},
        {BorrowCase::TensBorrow, "a wrong tens digit that needs a borrow gets its column's step"},
        {BorrowCase::AfterBorrow, "the column after a borrow is worked the set's way"},
        {BorrowCase::ForgottenBorrow, "a digit that forgets the borrow is told so"},
    };
    // Every set crossed with every method and every case. Each row's name joins the set, the
    // method's name and the case.
    for (const QString &set : ShippedSets)
        for (const DivisionMethod method : AllMethods)
            for (const auto &[kind, name] : cases)
                QTest::newRow(qPrintable(set + QStringLiteral(", ")
                                         + QString::fromUtf8(MethodName(method))
                                         + QStringLiteral(": ") + QLatin1String(name)))
                    << set << method << kind;
}

void TstLanguageSets::borrowTaughtInTheSetsWay()
{
    QFETCH(QString, set);
    QFETCH(DivisionMethod, method);
    QFETCH(BorrowCase, kind);
    const NoteTexts texts = setTexts(set);
    QVERIFY(!texts.empty());
    // The phrases this set's notes must contain, looked up by the set's code.
    const BorrowWords &words = borrowWordsOfSets().at(set);
    // English and German print the minus sign, the others a hyphen.
    const QString minus = set == QLatin1String("en") || set == QLatin1String("de")
        ? u"\u2212"_qs
        : QStringLiteral("-");
    // Builds "top sign bottom = result", matched exactly, spaces included.
    const auto equation = [&](int top, int bottom, int result) {
        return QStringLiteral("%1 %2 %3 = %4").arg(top).arg(minus).arg(bottom).arg(result);
    };
    // The reason for a digit of the first step's remainder, at place index from the units (the
    // written difference's zero in front too, which is accepted, never required).
    const auto note = [&](const char *dividend, const char *divisor, int index,
                          std::optional<std::uint8_t> wrong) {
        // Unlike notesSayWhatIsTrue, each guide is built with the row's method, so every layout's
        // first remainder is checked.
        const DivisionGuide guide(dividend, divisor, method);
        for (int row = 0; row < TableSize; ++row) {
            for (int column = 0; column < TableSize; ++column) {
                const CellFacts facts = guide.facts(row, column);
                // Place counts from the left of the remainder's text, so index counts from the
                // units. With two characters, place 1 is index 0 (the units) and place 0 is index
                // 1.
                if (facts.Job == CellJob::RemainderDigit && facts.Step == 0
                    && int(facts.RemainderText.size()) - 1 - facts.Place == index)
                    return QString::fromStdString(CellNote(guide, {row, column}, NoteLevel::Reason,
                                                           wrong, {}, texts, countFormsFor(set))
                                                      .Text);
            }
        }
        // No matching cell gives an empty text, on which every contains check below fails.
        return QString();
    };

    switch (kind) {
    case BorrowCase::UnitsBorrow: {
        // 845 : 13: the first step is 84 - 78. The units, 4 - 8, borrow, and the note for a wrong
        // 4 must show 14 - 8 = 6.
        const QString text = note("845", "13", 0, 4);
        QVERIFY2(text.contains(equation(14, 8, 6)) && text.contains(words.Borrows),
                 qPrintable(text));
        break;
    }
    case BorrowCase::TensBorrow: {
        // 408 : 52: the step is 408 - 364 = 44. The tens, 0 - 6, borrow, and the note for a wrong
        // 2 must show 10 - 6 = 4.
        const QString text = note("408", "52", 1, 2);
        QVERIFY2(text.contains(equation(10, 6, 4)) && text.contains(words.Borrows),
                 qPrintable(text));
        // The units, 8 - 4, borrow nothing: their reason is not a column's borrow.
        const QString units = note("408", "52", 0, 2);
        // The same wrong digit in the units, where 8 - 4 needs no borrow, must not get the
        // borrowing words.
        QVERIFY2(!units.contains(words.Borrows), qPrintable(units));
        break;
    }
    case BorrowCase::AfterBorrow: {
        // Compensation adds the 1 to the 7 below, decomposition takes it from the 8 above.
        const QString text = note("845", "13", 1, std::nullopt);
        QVERIFY2(text.contains(words.Decomposition ? equation(7, 7, 0) : equation(8, 8, 0)),
                 qPrintable(text));
        QVERIFY2(!text.contains(words.Forgotten), qPrintable(text));
        break;
    }
    case BorrowCase::ForgottenBorrow: {
        // A 1 in the tens is what 8 - 7 gives when the borrow is left out, so it is the
        // forgotten-borrow digit.
        const QString text = note("845", "13", 1, 1);
        QVERIFY2(text.contains(words.Forgotten), qPrintable(text));
        QVERIFY2(text.contains(words.Decomposition ? equation(7, 7, 0) : equation(8, 8, 0)),
                 qPrintable(text));
        // Another wrong digit there is not a borrow forgotten.
        const QString other = note("845", "13", 1, 5);
        QVERIFY2(!other.contains(words.Forgotten), qPrintable(other));
        break;
    }
    }
}

// A main that runs every slot with a QCoreApplication and no GUI. The moc include is needed
// because the Q_OBJECT class is declared in this file.
QTEST_GUILESS_MAIN(TstLanguageSets)
#include "tst_languagesets.moc"
