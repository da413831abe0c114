// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/problemrules.h"

#include <QTest>
#include <array>
#include <cmath>
#include <random>
#include <stdexcept>

using namespace repartix;

namespace {

// The largest double below 1.0, the top of what a uniform draw in [0, 1) can return, used to check
// that scaling such a draw still lands on the highest digit.
const double JustBelowOne = std::nextafter(1.0, 0.0);

// Hands out a fixed list of draws in order and counts every request, also those past the end.
class ScriptedDraws
{
public:
    // The draws are copied, so the scripted list may go out of scope while the draws are still
    // being used.
    explicit ScriptedDraws(const QList<double> &draws) : m_draws(draws) { }

    // The returned RandomDraw captures this, so the ScriptedDraws must outlive it; past the end of
    // the script it keeps answering 0.5 and keeps counting, so extra requests show up in
    // requested().
    RandomDraw draw()
    {
        return [this] {
            // The counter goes up before the index is checked, so every call is counted, including
            // those past the script.
            const qsizetype next = m_requested++;
            return next < m_draws.size() ? m_draws[next] : 0.5;
        };
    }

    // Tests compare this with the script's size to prove the function asked for exactly as many
    // draws as were scripted.
    qsizetype requested() const { return m_requested; }

private:
    QList<double> m_draws;
    qsizetype m_requested = 0;
};

// Each digit step as "digit@row,column".
DigitStep recordingStep(QStringList &steps)
{
    // The list is held by reference and must outlive the step; each call appends one
    // "digit@row,column" entry in call order.
    return [&steps](int digit, int row, int column) {
        steps << QStringLiteral("%1@%2,%3").arg(digit).arg(row).arg(column);
    };
}

} // namespace

class TstProblemRules : public QObject
{
    Q_OBJECT

private slots:
    void checkProblem_data();
    void checkProblem();
    void withoutLeadingZeros_data();
    void withoutLeadingZeros();
    void fallbackProblem_data();
    void fallbackProblem();
    void newDividend_data();
    void newDividend();
    void newDivisor_data();
    void newDivisor();
    void randomProblemsAreAlwaysAccepted_data();
    void randomProblemsAreAlwaysAccepted();
    void failingDigitStepKeepsEarlierDigits_data();
    void failingDigitStepKeepsEarlierDigits();
    void cycleDividendDigits();
    void cycleDivisorDigits();
    void tallProblemsAreDrawnAgainForWrittenSubtractions();
    void randomProblemsFitTheBoardOfTheirMethod();
};

// Rows cover empty texts, values below 2, the order of the two numbers, leading zeros, characters
// other than digits and the eight-digit limit.
void TstProblemRules::checkProblem_data()
{
    QTest::addColumn<QString>("dividend");
    QTest::addColumn<QString>("divisor");
    QTest::addColumn<bool>("acceptable");

    QTest::newRow("both empty") << ""
                                << "" << false;
    QTest::newRow("empty dividend") << ""
                                    << "2" << false;
    QTest::newRow("empty divisor") << "9"
                                   << "" << false;
    QTest::newRow("dividend 0") << "0"
                                << "2" << false;
    QTest::newRow("divisor 0") << "9"
                               << "0" << false;
    QTest::newRow("divisor 1") << "9"
                               << "1" << false;
    QTest::newRow("divisor equal to dividend") << "45"
                                               << "45" << false;
    QTest::newRow("divisor greater than dividend") << "12"
                                                   << "13" << false;
    QTest::newRow("smallest problem 3/2") << "3"
                                          << "2" << true;
    QTest::newRow("divisor one below dividend") << "99999999"
                                                << "99999998" << true;
    // These are the extremes of the random settings, the smallest five-digit dividend and the
    // largest four-digit divisor, so any random pair has its divisor below its dividend.
    QTest::newRow("smallest random dividend, largest random divisor") << "10000"
                                                                      << "9999" << true;
    QTest::newRow("leading zeros in dividend") << "045"
                                               << "2" << true;
    QTest::newRow("leading zeros in divisor") << "45"
                                              << "007" << true;
    // Numbers are compared by value after zeros are dropped: 9 is less than 10, so the problem is
    // refused.
    QTest::newRow("leading zeros do not make a number larger") << "0009"
                                                               << "10" << false;
    QTest::newRow("dividend of zeros only") << "000"
                                            << "2" << false;
    QTest::newRow("divisor of zeros only") << "9"
                                           << "00" << false;
    QTest::newRow("letters after digits") << "12a"
                                          << "2" << false;
    QTest::newRow("letters only") << "abc"
                                  << "2" << false;
    // Only digits are allowed here; unlike the list parser, blanks and signs are not skipped.
    QTest::newRow("leading space") << " 12"
                                   << "2" << false;
    QTest::newRow("plus sign") << "+12"
                               << "2" << false;
    QTest::newRow("minus sign in divisor") << "12"
                                           << "-2" << false;
    QTest::newRow("eight digits") << "12345678"
                                  << "2" << true;
    QTest::newRow("nine digits") << "123456789"
                                 << "2" << false;
    // The limit counts characters, so a leading zero that makes nine characters is refused.
    QTest::newRow("nine characters with a leading zero") << "012345678"
                                                         << "2" << false;
    QTest::newRow("nine-digit divisor") << "99999999"
                                        << "000000002" << false;
}

void TstProblemRules::checkProblem()
{
    QFETCH(QString, dividend);
    QFETCH(QString, divisor);
    QFETCH(bool, acceptable);
    // The two-argument form is used here; later tests also pass a division method.
    QCOMPARE(CheckProblem(dividend.toStdString(), divisor.toStdString()), acceptable);
}

void TstProblemRules::withoutLeadingZeros_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("one leading zero") << "045"
                                      << "45";
    QTest::newRow("several leading zeros, inner and trailing kept") << "000102"
                                                                    << "102";
    QTest::newRow("no leading zero") << "450"
                                     << "450";
    // A string of zeros reduces to "0" rather than to an empty string.
    QTest::newRow("zeros only read as 0") << "000"
                                          << "0";
}

void TstProblemRules::withoutLeadingZeros()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(QString::fromStdString(WithoutLeadingZeros(text.toStdString())), expected);
}

void TstProblemRules::fallbackProblem_data()
{
    QTest::addColumn<QList<double>>("draws");
    QTest::addColumn<QString>("dividend");
    QTest::addColumn<QString>("divisor");

    // NewFallbackProblem takes exactly two draws: the dividend is 1000 plus the first draw times
    // 9000, and the divisor 2 plus the second draw times 8, both rounded down and capped; 0.25
    // gives 3250 and 0.75 gives 6 + 2 = 8.
    QTest::newRow("zero draws") << QList<double> {0.0, 0.0} << "1000"
                                << "2";
    QTest::newRow("draws just below 1") << QList<double> {JustBelowOne, JustBelowOne} << "9999"
                                        << "9";
    QTest::newRow("dividend from the first draw, divisor from the second")
        << QList<double> {0.25, 0.75} << "3250"
        << "8";
    // A draw of 1.0 would give 10000 and 10, yet the results stay at 9999 and 9, so the results
    // are capped.
    QTest::newRow("draws of 1.0 give the largest numbers") << QList<double> {1.0, 1.0} << "9999"
                                                           << "9";
}

void TstProblemRules::fallbackProblem()
{
    QFETCH(QList<double>, draws);
    QFETCH(QString, dividend);
    QFETCH(QString, divisor);

    ScriptedDraws random(draws);
    // The starting "4" and "2" must be replaced whole.
    std::string dividendText = "4";
    std::string divisorText = "2";
    NewFallbackProblem(dividendText, divisorText, random.draw());

    QCOMPARE(QString::fromStdString(dividendText), dividend);
    QCOMPARE(QString::fromStdString(divisorText), divisor);
    QCOMPARE(random.requested(), draws.size());
    // A fallback problem must also pass CheckProblem.
    QVERIFY(CheckProblem(dividendText, divisorText));
}

void TstProblemRules::newDividend_data()
{
    QTest::addColumn<int>("extraDigits");
    QTest::addColumn<QList<double>>("draws");
    QTest::addColumn<QString>("dividend");
    QTest::addColumn<QStringList>("steps");

    // NewDividend draws one value per digit for extraDigits + 1 digits: the first digit is 1 plus
    // the draw times 9, the others the draw times 10, rounded down.
    QTest::newRow("zero draws give the smallest five digits")
        << 4 << QList<double>(5, 0.0) << "10000"
        << QStringList {"1@0,0", "0@0,1", "0@0,2", "0@0,3", "0@0,4"};
    // Traced: 0.12 × 9 = 1.08 gives 1 + 1 = 2, then 0.0 gives 0, 0.35 gives 3, 0.71 gives 7 and
    // 0.99 gives 9, making "20379".
    QTest::newRow("first digit scaled by 9 plus 1, the others by 10")
        << 4 << QList<double> {0.12, 0.0, 0.35, 0.71, 0.99} << "20379"
        << QStringList {"2@0,0", "0@0,1", "3@0,2", "7@0,3", "9@0,4"};
    QTest::newRow("draws just below 1 give eight nines")
        << 7 << QList<double>(8, JustBelowOne) << "99999999"
        << QStringList {"9@0,0", "9@0,1", "9@0,2", "9@0,3", "9@0,4", "9@0,5", "9@0,6", "9@0,7"};
    // Even a draw of 1.0 gives 9, never 10, for every digit.
    QTest::newRow("draws of 1.0 give nines")
        << 4 << QList<double>(5, 1.0) << "99999"
        << QStringList {"9@0,0", "9@0,1", "9@0,2", "9@0,3", "9@0,4"};
}

void TstProblemRules::newDividend()
{
    QFETCH(int, extraDigits);
    QFETCH(QList<double>, draws);
    QFETCH(QString, dividend);
    QFETCH(QStringList, steps);

    ScriptedDraws random(draws);
    QStringList actualSteps;
    std::string text = "4";
    // The starting "4" must be replaced by the full new number, reported digit by digit from
    // column 0.
    NewDividend(text, extraDigits, random.draw(), recordingStep(actualSteps));

    QCOMPARE(QString::fromStdString(text), dividend);
    QCOMPARE(actualSteps, steps);
    QCOMPARE(random.requested(), draws.size());
}

void TstProblemRules::newDivisor_data()
{
    QTest::addColumn<int>("digitCount");
    QTest::addColumn<QList<double>>("draws");
    QTest::addColumn<QString>("divisor");
    QTest::addColumn<QStringList>("steps");

    // A one-digit divisor is 2 plus the draw times 8, rounded down; 0.5 gives 2 + 4 = 6.
    QTest::newRow("one digit from a zero draw is 2, since a divisor of 1 is refused")
        << 1 << QList<double> {0.0} << "2" << QStringList {"2@0,10"};
    QTest::newRow("one digit scaled by 8 plus 2")
        << 1 << QList<double> {0.5} << "6" << QStringList {"6@0,10"};
    QTest::newRow("one digit from a draw just below 1 is 9")
        << 1 << QList<double> {JustBelowOne} << "9" << QStringList {"9@0,10"};
    // From two digits on, the first digit is 1 plus the draw times 9 and the rest are the draw
    // times 10, so a longer divisor may start with 1.
    QTest::newRow("a longer divisor may start with 1")
        << 2 << QList<double> {0.0, 0.0} << "10" << QStringList {"1@0,10", "0@0,11"};
    // Traced: 0.12 × 9 = 1.08 gives 2, 0.0 gives 0, 0.35 gives 3 and JustBelowOne gives 9,
    // reported at columns 10 to 13.
    QTest::newRow("four digits from column 10 on")
        << 4 << QList<double> {0.12, 0.0, 0.35, JustBelowOne} << "2039"
        << QStringList {"2@0,10", "0@0,11", "3@0,12", "9@0,13"};
}

void TstProblemRules::newDivisor()
{
    QFETCH(int, digitCount);
    QFETCH(QList<double>, draws);
    QFETCH(QString, divisor);
    QFETCH(QStringList, steps);

    ScriptedDraws random(draws);
    QStringList actualSteps;
    std::string text = "2";
    // The digit count is passed as std::uint8_t, the type NewDivisor takes.
    NewDivisor(text, static_cast<std::uint8_t>(digitCount), random.draw(),
               recordingStep(actualSteps));

    QCOMPARE(QString::fromStdString(text), divisor);
    QCOMPARE(actualSteps, steps);
    QCOMPARE(random.requested(), draws.size());
}

void TstProblemRules::randomProblemsAreAlwaysAccepted_data()
{
    QTest::addColumn<int>("extraDigits");
    QTest::addColumn<int>("divisorDigits");
    // The grid covers dividends of 5 to 8 digits with divisors of 1 to 4 digits, sixteen rows in
    // all.
    for (int extraDigits = 4; extraDigits <= 7; ++extraDigits) {
        for (int divisorDigits = 1; divisorDigits <= 4; ++divisorDigits) {
            const QByteArray name = QByteArray::number(extraDigits + 1) + "-digit dividend, "
                + QByteArray::number(divisorDigits) + "-digit divisor";
            QTest::newRow(name.constData()) << extraDigits << divisorDigits;
        }
    }
}

// What the new-problem button draws, over many draws of a real generator: always a problem the
// start button accepts, with the set digit counts, every leading digit that can be accepted
// turning up about equally often.
void TstProblemRules::randomProblemsAreAlwaysAccepted()
{
    QFETCH(int, extraDigits);
    QFETCH(int, divisorDigits);
    constexpr int Draws = 4500;

    // The seed depends on the row, so each setting draws its own reproducible sequence.
    std::mt19937 generator(20261213u + static_cast<unsigned>(extraDigits * 10 + divisorDigits));
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    // The draw captures the generator and the distribution by reference, so both must stay alive
    // while it is used.
    const RandomDraw random = [&] { return uniform(generator); };
    const DigitStep noStep = [](int, int, int) {};

    std::array<int, 10> dividendFirst {};
    std::array<int, 10> divisorFirst {};
    for (int i = 0; i < Draws; ++i) {
        std::string dividend;
        std::string divisor;
        NewDividend(dividend, extraDigits, random, noStep);
        NewDivisor(divisor, static_cast<std::uint8_t>(divisorDigits), random, noStep);
        QVERIFY2(CheckProblem(dividend, divisor), (dividend + " : " + divisor).c_str());
        QCOMPARE(int(dividend.size()), extraDigits + 1);
        QCOMPARE(int(divisor.size()), divisorDigits);
        // Subtracting '0' turns the leading character into an index from 0 to 9.
        ++dividendFirst[dividend.front() - '0'];
        ++divisorFirst[divisor.front() - '0'];
    }

    // Each possible leading digit within a third of its share; the impossible ones never.
    const auto evenlySpread = [](const std::array<int, 10> &counts, int lowest) {
        // The share is the count each possible leading digit would get if spread evenly: with
        // lowest 1 it is 4500 / 9 = 500, with a tolerance of about 167; with lowest 2 it is 4500 /
        // 8 = 562.5.
        const double share = double(Draws) / (10 - lowest);
        for (int digit = 0; digit < 10; ++digit) {
            const bool possible = digit >= lowest;
            if (!possible && counts[digit] != 0)
                return false;
            if (possible && std::abs(counts[digit] - share) > share / 3)
                return false;
        }
        return true;
    };
    QVERIFY(evenlySpread(dividendFirst, 1));
    // A one-digit divisor cannot start with 1, since a divisor of 1 is refused, so its leading
    // digits start at 2.
    QVERIFY(evenlySpread(divisorFirst, divisorDigits == 1 ? 2 : 1));
}

void TstProblemRules::failingDigitStepKeepsEarlierDigits_data()
{
    QTest::addColumn<bool>("isDivisor");
    QTest::addColumn<int>("failingStep");
    QTest::addColumn<QString>("text");

    // The scripted draws give the digits 2, 0, 3 and so on; the number grows one reported digit at
    // a time, so a failure keeps only the digits whose step returned, or the old "4" if none did.
    QTest::newRow("dividend, first digit fails: previous text stays") << false << 0 << "4";
    QTest::newRow("dividend, third digit fails: two digits kept") << false << 2 << "20";
    QTest::newRow("divisor, first digit fails: previous text stays") << true << 0 << "4";
    QTest::newRow("divisor, last digit fails: three digits kept") << true << 3 << "203";
}

void TstProblemRules::failingDigitStepKeepsEarlierDigits()
{
    QFETCH(bool, isDivisor);
    QFETCH(int, failingStep);
    QFETCH(QString, text);

    // A fresh ScriptedDraws is built for each row, so every row starts from the first draw.
    ScriptedDraws random({0.12, 0.0, 0.35, 0.71, 0.99});
    int stepsSeen = 0;
    const DigitStep failing = [&](int, int, int) {
        // The counter is compared before it goes up, so the call with index failingStep is the one
        // that throws.
        if (stepsSeen++ == failingStep)
            throw std::runtime_error("cannot paint");
    };
    std::string number = "4";
    if (isDivisor)
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, NewDivisor(number, 4, random.draw(), failing));
    else
        QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                                 NewDividend(number, 4, random.draw(), failing));
    QCOMPARE(QString::fromStdString(number), text);
}

void TstProblemRules::cycleDividendDigits()
{
    // Each Press is the expected state after one press of the button.
    struct Press
    {
        int extraDigits;
        bool wrapped;
    };
    // The count of extra dividend digits steps through 5, 6 and 7, then goes back to 4, and the
    // function returns true only on that wrap.
    int extraDigits = 4;
    for (const Press expected : {Press {5, false}, Press {6, false}, Press {7, false},
                                 Press {4, true}, Press {5, false}}) {
        const bool wrapped = CycleDividendDigits(extraDigits);
        QCOMPARE(extraDigits, expected.extraDigits);
        QCOMPARE(wrapped, expected.wrapped);
    }
}

void TstProblemRules::cycleDivisorDigits()
{
    struct Press
    {
        int digits;
        bool wrapped;
    };
    // The divisor's digit count steps through 2, 3 and 4 and then returns to 1, which is the only
    // press that reports a wrap.
    std::uint8_t digits = 1;
    for (const Press expected : {Press {2, false}, Press {3, false}, Press {4, false},
                                 Press {1, true}, Press {2, false}}) {
        const bool wrapped = CycleDivisorDigits(digits);
        // int {digits} makes QCOMPARE compare numbers instead of printing a std::uint8_t as a
        // character.
        QCOMPARE(int {digits}, expected.digits);
        QCOMPARE(wrapped, expected.wrapped);
    }
}

void TstProblemRules::tallProblemsAreDrawnAgainForWrittenSubtractions()
{
    // 99999999 : 2 needs 17 rows with written subtractions; 10000000 : 2 needs 3.
    const QList<double> tall {JustBelowOne, JustBelowOne, JustBelowOne, JustBelowOne, JustBelowOne,
                              JustBelowOne, JustBelowOne, JustBelowOne, 0.0};
    const QList<double> low {0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
    QStringList steps;
    ScriptedDraws random(tall + low);
    std::string dividend;
    std::string divisor;
    // With written subtractions, the first problem is too tall, so NewProblem draws a second
    // problem from the next nine draws and keeps it.
    NewProblem(dividend, divisor, 7, 1, DivisionMethod::Subtractions, random.draw(),
               recordingStep(steps));
    // The steps cover eight dividend digits and one divisor digit for each of the two draws.
    QCOMPARE(QString::fromStdString(dividend + " : " + divisor), "10000000 : 2");
    QCOMPARE(steps.size(), 18); // both draws were shown as they came

    ScriptedDraws again(tall + low);
    // With the abbreviated method the same first draw is kept, because the row limit applies only
    // to written subtractions.
    NewProblem(dividend, divisor, 7, 1, DivisionMethod::Abbreviated, again.draw(),
               [](int, int, int) {});
    QCOMPARE(QString::fromStdString(dividend + " : " + divisor), "99999999 : 2");
}

// Over a real generator, the problems drawn for written subtractions all fit the board, for the
// settings where many would not.
void TstProblemRules::randomProblemsFitTheBoardOfTheirMethod()
{
    // A fixed seed makes the 300 problems the same on every run.
    std::mt19937 generator(33);
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    const RandomDraw random = [&] { return uniform(generator); };
    for (int i = 0; i < 300; ++i) {
        std::string dividend;
        std::string divisor;
        // The divisor alternates between one and two digits, always with an eight-digit dividend.
        NewProblem(dividend, divisor, 7, static_cast<std::uint8_t>(1 + i % 2),
                   DivisionMethod::Subtractions, random, [](int, int, int) {});
        // The three-argument CheckProblem also applies the row limit for written subtractions.
        QVERIFY2(CheckProblem(dividend, divisor, DivisionMethod::Subtractions),
                 (dividend + " : " + divisor).c_str());
        // A second draw keeps the set length, so the dividend still has eight digits.
        QCOMPARE(int(dividend.size()), 8);
    }
}

// QTEST_APPLESS_MAIN runs the tests without creating an application object; the .moc include is
// needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_APPLESS_MAIN(TstProblemRules)
#include "tst_problemrules.moc"
