// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/problemlist.h"

#include <QFile>
#include <QTest>
#include <stdexcept>

using namespace repartix;

namespace {

// Each digit step as "digit@row,column".
DigitStep recordingStep(QStringList &steps)
{
    // The lambda holds the list by reference, so the list must outlive the returned step; each
    // call appends one entry, so the list keeps the order in which the digits were reported.
    return [&steps](int digit, int row, int column) {
        steps << QStringLiteral("%1@%2,%3").arg(digit).arg(row).arg(column);
    };
}

// The parsers take UTF-8 std::string lines, and toStdString gives UTF-8, so the division sign and
// the no-break space reach the parser as multibyte sequences.
std::vector<std::string> utf8Lines(const QStringList &lines)
{
    std::vector<std::string> result;
    for (const QString &line : lines)
        result.push_back(line.toStdString());
    return result;
}

// Joins the two digit strings with a slash so a whole problem compares as one QString; dividend
// "9876" and divisor "7" give "9876/7", the form the expected columns use.
QString problemText(const ListedProblem &problem)
{
    return QString::fromStdString(problem.dividend + "/" + problem.divisor);
}

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data fills the rows that the
// slot of the same name without the suffix then runs once per row.
class TstProblemList : public QObject
{
    Q_OBJECT

private slots:
    void parseListLine_data();
    void parseListLine();
    void listKeepsFileOrderAndNumbersRefusedLines();
    void nextWrapsRoundAfterTheLastProblem();
    void takeListedProblemPaintsDigitByDigit();
    void failingDigitStepKeepsEarlierDigits();
    void shippedExampleHoldsOnlyAcceptableProblems();
};

void TstProblemList::parseListLine_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("problem"); // "dividend/divisor" of an accepted line
    QTest::addColumn<QString>("reason"); // part of the reason of a refused line

    // The kinds go into the table as ints, and parseListLine turns the parsed kind into an int
    // before comparing.
    const int empty = int(ListLine::Kind::Empty);
    const int problem = int(ListLine::Kind::Problem);
    const int refused = int(ListLine::Kind::Refused);
    // Refused rows only check that the reason contains these texts, so a reason may carry more
    // wording around them.
    const QString syntax = QStringLiteral("not a dividend and a divisor");
    const QString dots = QStringLiteral("dots in a number do not mark groups of three");

    // Every separator spelling, meaning blanks, colon, slash or division sign, with or without
    // spaces around it, must yield the same pair, written back with a slash.
    QTest::newRow("one space between the numbers") << "9876 7" << problem << "9876/7"
                                                   << "";
    QTest::newRow("several spaces and tabs between") << "9876 \t  7" << problem << "9876/7"
                                                     << "";
    QTest::newRow("colon with spaces") << "9876 : 7" << problem << "9876/7"
                                       << "";
    QTest::newRow("colon without spaces") << "9876:7" << problem << "9876/7"
                                          << "";
    QTest::newRow("slash without spaces") << "9876/7" << problem << "9876/7"
                                          << "";
    QTest::newRow("slash with a space after only") << "9876/ 7" << problem << "9876/7"
                                                   << "";
    QTest::newRow("division sign with spaces") << u"9876 ÷ 7"_qs << problem << "9876/7"
                                               << "";
    QTest::newRow("division sign without spaces") << u"9876÷7"_qs << problem << "9876/7"
                                                  << "";
    // The no-break space counts as a blank both at the ends of the line and around the colon.
    QTest::newRow("no-break spaces around the numbers")
        << u"\u00A09876\u00A0:\u00A07\u00A0"_qs << problem << "9876/7"
        << "";
    QTest::newRow("blanks before and after the line") << "   125 5  \t" << problem << "125/5"
                                                      << "";
    // Leading zeros are dropped from both numbers: "0045 : 007" becomes 45/7.
    QTest::newRow("leading zeros dropped") << "0045 : 007" << problem << "45/7"
                                           << "";
    // 3 and 2 are the smallest pair that passes: both numbers at least 2 and the divisor below the
    // dividend.
    QTest::newRow("smallest acceptable problem") << "3 2" << problem << "3/2"
                                                 << "";
    // Eight digits is the most either number may have.
    QTest::newRow("eight digits each") << "99999999 99999998" << problem << "99999999/99999998"
                                       << "";
    // A dot is taken as a group mark only before exactly three digits, and the dots are removed:
    // "12.345" reads as 12345.
    QTest::newRow("thousands marked with dots") << "12.345 : 6" << problem << "12345/6"
                                                << "";
    QTest::newRow("millions and thousands marked with dots in both numbers")
        << "12.345.678 / 1.234" << problem << "12345678/1234"
        << "";
    // A '#' after a complete problem starts a comment that is ignored, with or without a space
    // before it.
    QTest::newRow("a comment after the problem") << "9876 7 # easy" << problem << "9876/7"
                                                 << "";
    QTest::newRow("a comment right after the divisor") << "9876:7#week 2" << problem << "9876/7"
                                                       << "";

    // Lines with only blanks or a comment are Empty rather than refused, carrying no problem and
    // no reason.
    QTest::newRow("empty line") << "" << empty << ""
                                << "";
    QTest::newRow("blanks only") << " \t " << empty << ""
                                 << "";
    QTest::newRow("comment") << "# third grade, week 2" << empty << ""
                             << "";
    QTest::newRow("comment after blanks") << "   # 9876 7" << empty << ""
                                          << "";
    QTest::newRow("a commented-out problem") << "#9876 7" << empty << ""
                                             << "";

    // For refused rows the problem column is left empty; parseListLine compares it only for
    // Problem lines.
    QTest::newRow("a line of letters") << "nueve entre siete" << refused << "" << syntax;
    QTest::newRow("one number only") << "9876" << refused << "" << syntax;
    QTest::newRow("one number and a separator") << "9876 :" << refused << "" << syntax;
    QTest::newRow("no dividend before the separator") << ": 7" << refused << "" << syntax;
    QTest::newRow("two separators") << "9876 :/ 7" << refused << "" << syntax;
    QTest::newRow("three numbers") << "9876 7 3" << refused << "" << syntax;
    QTest::newRow("letters after the divisor") << "9876 7x" << refused << "" << syntax;
    QTest::newRow("a letter as separator") << "9876x7" << refused << "" << syntax;
    QTest::newRow("an unknown separator") << "9876 * 7" << refused << "" << syntax;
    // A minus sign is not read as a sign, so the line fails on syntax rather than on the divisor's
    // size.
    QTest::newRow("a negative divisor") << "9876 -7" << refused << "" << syntax;
    // Any dot that does not begin a group of exactly three digits is refused with the dots reason
    // instead of being read as a decimal point.
    QTest::newRow("a decimal dividend") << "98.76 7" << refused << "" << dots;
    QTest::newRow("a dot before a group of two digits") << "12.34 7" << refused << "" << dots;
    QTest::newRow("a dot before a group of four digits") << "12.3456 7" << refused << "" << dots;
    QTest::newRow("a dot after more than three digits") << "1234.567 7" << refused << "" << dots;
    QTest::newRow("a dot with nothing after it") << "9876 7." << refused << "" << dots;
    // The comment swallows the divisor, leaving a single number and so a syntax refusal.
    QTest::newRow("a comment where the divisor should be") << "9876 # 7" << refused << "" << syntax;
    // Digits are counted after the dots are removed: "123.456.789" has nine digits.
    QTest::newRow("nine digits written with dots") << "123.456.789 7" << refused << ""
                                                   << "more than 8 digits";
    QTest::newRow("nine-digit dividend") << "123456789 7" << refused << ""
                                         << "more than 8 digits";
    QTest::newRow("nine-digit divisor") << "99999999 123456789" << refused << ""
                                        << "more than 8 digits";
    // Leading zeros count toward the limit, so nine characters are refused even though the value
    // has only eight digits; CheckProblem in tst_problemrules refuses "012345678" the same way.
    QTest::newRow("nine characters with a leading zero, as the start button counts them")
        << "012345678 7" << refused << ""
        << "more than 8 digits";
    // The value would not fit in 32 bits; the expected reason is still the digit count, so the
    // length is judged before any overflow can matter.
    QTest::newRow("a number too large for 32 bits") << "99999999999 7" << refused << ""
                                                    << "more than 8 digits";
    // Dividends of 0 and 1 are refused before the divisor is compared with them.
    QTest::newRow("dividend 1") << "1 : 2" << refused << ""
                                << "dividend must be 2 or more";
    QTest::newRow("dividend 0") << "0 : 2" << refused << ""
                                << "dividend must be 2 or more";
    QTest::newRow("divisor 1") << "9876 1" << refused << ""
                               << "divisor must be 2 or more";
    // "000" reads as 0, which is below the lowest divisor of 2.
    QTest::newRow("divisor of zeros") << "9876 / 000" << refused << ""
                                      << "divisor must be 2 or more";
    // The divisor must be strictly less than the dividend, so equal numbers are refused too.
    QTest::newRow("divisor equal to the dividend") << "45 45" << refused << ""
                                                   << "less than the dividend";
    QTest::newRow("divisor greater than the dividend") << "12 / 13" << refused << ""
                                                       << "less than the dividend";
}

void TstProblemList::parseListLine()
{
    QFETCH(QString, line);
    QFETCH(int, kind);
    QFETCH(QString, problem);
    QFETCH(QString, reason);

    // The QString goes to the parser as UTF-8.
    const ListLine parsed = ParseListLine(line.toStdString());
    QCOMPARE(int(parsed.kind), kind);
    if (parsed.kind == ListLine::Kind::Problem)
        QCOMPARE(problemText(parsed.problem), problem);
    // QVERIFY2 prints the actual reason when it lacks the expected text; lines that are not
    // refused must leave the reason empty.
    if (parsed.kind == ListLine::Kind::Refused)
        QVERIFY2(QString::fromStdString(parsed.reason).contains(reason), parsed.reason.c_str());
    else
        QVERIFY(parsed.reason.empty());
}

void TstProblemList::listKeepsFileOrderAndNumbersRefusedLines()
{
    // The trailing numbers mark 1-based line numbers, which count empty and comment lines too.
    const ProblemList list(utf8Lines({
        "# week 1", // 1
        "9876 : 7", // 2
        "", // 3
        "7 9876", // 4
        u"845÷5"_qs, // 5
        "abc", // 6
        "12345678/90", // 7
    }));

    QStringList problems;
    for (const ListedProblem &problem : list.problems())
        problems << problemText(problem);
    // Accepted problems keep file order, with empty, comment and refused lines left out.
    QCOMPARE(problems, QStringList({"9876/7", "845/5", "12345678/90"}));

    QCOMPARE(list.refusedLines().size(), std::size_t(2));
    QCOMPARE(list.refusedLines()[0].lineNumber, 4);
    QVERIFY(QString::fromStdString(list.refusedLines()[0].reason).contains("less than"));
    QCOMPARE(list.refusedLines()[1].lineNumber, 6);
}

void TstProblemList::nextWrapsRoundAfterTheLastProblem()
{
    // next() walks the accepted problems from the first, skipping the comment and the refused
    // "bad"; seven calls cover two full rounds plus one, so after the third problem it returns to
    // the first.
    ProblemList list(utf8Lines({"100 3", "# skip", "200 / 7", "bad", "300:11"}));
    QVERIFY(!list.empty());
    QStringList handedOut;
    for (int i = 0; i < 7; ++i)
        handedOut << problemText(list.next());
    QCOMPARE(handedOut,
             QStringList({"100/3", "200/7", "300/11", "100/3", "200/7", "300/11", "100/3"}));

    // A list with no accepted line is empty, like a default-constructed one; "1 1" is refused, so
    // it does not count.
    QVERIFY(ProblemList(utf8Lines({"# nothing but comments", "", "1 1", "letters"})).empty());
    QVERIFY(ProblemList().empty());

    // With one problem, every call to next() returns that same problem.
    ProblemList single(utf8Lines({"50 7"}));
    QCOMPARE(problemText(single.next()), QStringLiteral("50/7"));
    QCOMPARE(problemText(single.next()), QStringLiteral("50/7"));
}

// TakeListedProblem replaces both strings with the list's next problem and reports each digit
// through the step, dividend digits at row 0 from column 0 and divisor digits at row 0 from column
// 10.
void TstProblemList::takeListedProblemPaintsDigitByDigit()
{
    ProblemList list(utf8Lines({"9806 : 12", "345 6"}));
    // The starting strings are longer than the new ones, so the test shows they are replaced
    // whole: "12345678" becomes "9806", not "98065678".
    std::string dividend = "12345678";
    std::string divisor = "9999";

    QStringList steps;
    TakeListedProblem(list, dividend, divisor, recordingStep(steps));
    QCOMPARE(QString::fromStdString(dividend), QStringLiteral("9806"));
    QCOMPARE(QString::fromStdString(divisor), QStringLiteral("12"));
    // The dividend's digits are all reported before the divisor's, leading digit first.
    QCOMPARE(steps, QStringList({"9@0,0", "8@0,1", "0@0,2", "6@0,3", "1@0,10", "2@0,11"}));

    steps.clear();
    TakeListedProblem(list, dividend, divisor, recordingStep(steps));
    QCOMPARE(QString::fromStdString(dividend + " " + divisor), QStringLiteral("345 6"));
    QCOMPARE(steps, QStringList({"3@0,0", "4@0,1", "5@0,2", "6@0,10"}));

    steps.clear();
    // The third call wraps round to the first problem of the list.
    TakeListedProblem(list, dividend, divisor, recordingStep(steps));
    QCOMPARE(QString::fromStdString(dividend + " " + divisor), QStringLiteral("9806 12"));

    // On an empty list both strings keep their values and the step is never called.
    ProblemList empty;
    steps.clear();
    TakeListedProblem(empty, dividend, divisor, recordingStep(steps));
    QCOMPARE(QString::fromStdString(dividend + " " + divisor), QStringLiteral("9806 12"));
    QVERIFY(steps.isEmpty());
}

void TstProblemList::failingDigitStepKeepsEarlierDigits()
{
    // The step lets two digits through and throws on the third; the dividend then holds only the
    // two reported digits, "98", and the divisor keeps its old "2" because it was never reached.
    ProblemList list(utf8Lines({"9806 : 12"}));
    std::string dividend = "4";
    std::string divisor = "2";
    int stepsBeforeFailure = 2;
    const DigitStep failing = [&](int, int, int) {
        // The post-decrement compares before counting down, so the calls see 2, 1 and then 0, and
        // the third call throws.
        if (stepsBeforeFailure-- == 0)
            throw std::runtime_error("painting failed");
    };
    QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                             TakeListedProblem(list, dividend, divisor, failing));
    QCOMPARE(QString::fromStdString(dividend), QStringLiteral("98"));
    QCOMPARE(QString::fromStdString(divisor), QStringLiteral("2"));
}

void TstProblemList::shippedExampleHoldsOnlyAcceptableProblems()
{
    // REPARTIX_ASSETS_DIR comes from the build; the file is read as raw bytes so its line endings
    // can be checked.
    QFile file(QStringLiteral(REPARTIX_ASSETS_DIR "/ejercicios/ejemplo.txt"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The example file must end with CRLF, so the test also fixes the line ending of the file as
    // shipped.
    QVERIFY(bytes.endsWith("\r\n"));
    std::vector<std::string> lines;
    // chopped(2) drops the final CRLF so the split yields no empty last line, and each line then
    // loses its trailing '\r' before parsing.
    for (const QByteArray &line : bytes.chopped(2).split('\n'))
        lines.push_back(line.endsWith('\r') ? line.chopped(1).toStdString() : line.toStdString());

    const ProblemList list(lines);
    // Every line of the example must parse as a problem, a blank line or a comment, with at least
    // five problems and 84/4 first.
    QVERIFY(list.refusedLines().empty());
    QVERIFY(list.problems().size() >= 5);
    QCOMPARE(problemText(list.problems().front()), QStringLiteral("84/4"));
}

// QTEST_APPLESS_MAIN runs the tests without creating an application object; the .moc include is
// needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_APPLESS_MAIN(TstProblemList)
#include "tst_problemlist.moc"
