// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/layout.h"
#include "tests/core/boardpicture.h"

#include <QTest>
#include <algorithm>
#include <random>
#include <string>

using namespace repartix;
using repartix::test::digitPicture;
using repartix::test::pictureMismatch;

namespace {

// Adds zeros on the left up to length digits, and never cuts a longer text. For example, (5, 3)
// gives "005" and (1234, 2) stays "1234".
std::string zeroPadded(std::int64_t value, std::size_t length)
{
    std::string text = std::to_string(value);
    return std::string(length > text.size() ? length - text.size() : 0, '0') + text;
}

// Long division as taught at school, written independently of the layout under test: start with
// the fewest leading digits of the dividend that make at least the divisor, then bring down one
// digit at a time. Each new partial dividend is written with its last digit under the digit just
// brought down, the remainder under the last dividend digit, the quotient from column 10 of row 1.
struct SchoolbookDivision
{
    // Holds NoDigit everywhere except the digits written by write(). It is compared cell by cell
    // with the layout's ExpectedDigit.
    CellTable<std::uint8_t> digits;
    // Counts every digit written to the table, to be compared with CellsToFill.
    int digitCount = 0;
    std::string quotient;
    std::string remainder;
    // Holds the partial dividends in the order they are written down the page. schoolbookMismatch
    // compares them against the layout's list read backwards.
    std::vector<std::string> partialDividends; // top row first

    // For example, with 1234 / 5, the first partial is 1, which is below 5, so 12 is taken, giving
    // quotient digit 2 and rest 2. Then 23 is written on row 1 ending at column 2 (digit 4, rest
    // 3), and 34 on row 2 ending at column 3 (digit 6, rest 4). The remainder "4" goes on row 3 at
    // column 3, and "246" goes on row 1 from column 10.
    SchoolbookDivision(const std::string &dividend, const std::string &divisor)
    {
        for (auto &row : digits)
            row.fill(NoDigit);
        const std::int64_t divisorValue = std::stoll(divisor);
        const std::size_t length = divisor.size();

        // One extra digit is always enough: the dividend's first digit is never zero, so ten times
        // a partial of the divisor's length is at least a power of ten larger than the divisor.
        std::size_t taken = length;
        std::int64_t partial = std::stoll(dividend.substr(0, length));
        if (partial < divisorValue)
            partial = partial * 10 + (dividend[taken++] - '0');
        // Every partial is below ten times the divisor, so each quotient digit is a single
        // character.
        quotient.push_back(static_cast<char>('0' + partial / divisorValue));
        std::int64_t rest = partial % divisorValue;

        // Row 0 is the statement row and expects nothing, so the first written line is row 1.
        int row = 1;
        for (std::size_t next = taken; next < dividend.size(); ++next, ++row) {
            partial = rest * 10 + (dividend[next] - '0');
            // The text is padded to one digit more than the divisor. In 10005 / 25, the partials 0
            // and 5 become "000" and "005".
            partialDividends.push_back(zeroPadded(partial, length + 1));
            write(row, static_cast<int>(next), partialDividends.back());
            quotient.push_back(static_cast<char>('0' + partial / divisorValue));
            rest = partial % divisorValue;
        }
        remainder = zeroPadded(rest, length);
        // The remainder goes on the row after the last partial dividend. With a one-digit quotient
        // such as 9 / 2, the loop never runs and "1" lands on row 1 at column 0.
        write(row, static_cast<int>(dividend.size()) - 1, remainder);
        // The quotient ends at column 9 plus its length, so its first digit always sits in column
        // 10.
        write(1, 9 + static_cast<int>(quotient.size()), quotient);
    }

    // Writes text right-aligned so that its last digit lands in lastColumn. It goes through at(),
    // so a position outside the table throws instead of writing into another cell.
    void write(int row, int lastColumn, const std::string &text)
    {
        const int first = lastColumn - static_cast<int>(text.size()) + 1;
        for (std::size_t i = 0; i < text.size(); ++i)
            digits.at(row).at(first + i) = static_cast<std::uint8_t>(text[i] - '0');
        digitCount += static_cast<int>(text.size());
    }
};

// Empty when the layout of dividend / divisor agrees with the schoolbook division in every cell
// and every intermediate text; otherwise what differs.
std::string schoolbookMismatch(const std::string &dividend, const std::string &divisor,
                               Exercise &exercise)
{
    // The same Exercise is reused for thousands of problems, so its digit table and count are
    // reset from a default one. Otherwise digits from the previous problem would count in this
    // comparison.
    static const Exercise blank;
    exercise.ExpectedDigit = blank.ExpectedDigit;
    exercise.CellsToFill = 0;
    const DivisionLayout layout = LayOutDivision(dividend, divisor, exercise);
    const SchoolbookDivision expected(dividend, divisor);

    const std::string problem = dividend + " / " + divisor + ": ";
    const auto &digits = exercise.ExpectedDigit;
    // Row 0 is the statement, and columns 8 and 9 lie between the working and the quotient, so no
    // digit may appear there for any index.
    for (int i = 0; i < TableSize; ++i) {
        if (digits[0][i] != NoDigit || digits[i][8] != NoDigit || digits[i][9] != NoDigit)
            return problem + "digit on row 0 or column 8 or 9";
    }
    if (exercise.ExpectedDigit != expected.digits)
        return problem
            + pictureMismatch(digitPicture(expected.digits), digitPicture(exercise.ExpectedDigit));
    if (exercise.CellsToFill != expected.digitCount)
        return problem + "CellsToFill " + std::to_string(exercise.CellsToFill) + ", digits "
            + std::to_string(expected.digitCount);
    if (layout.Quotient != expected.quotient || layout.Remainder != expected.remainder)
        return problem + "quotient or remainder text " + layout.Quotient + " " + layout.Remainder;
    // The layout lists partial dividends from the bottom row up; in 9876 / 7 it gives "06", "07",
    // "28". That is why it is read in reverse.
    if (!std::equal(layout.PartialDividends.rbegin(), layout.PartialDividends.rend(),
                    expected.partialDividends.begin(), expected.partialDividends.end()))
        return problem + "partial dividends differ";
    return {};
}

// The first digit is drawn from 1 to 9, so the text never has a leading zero and always has
// exactly digitCount digits.
std::string randomNumber(std::mt19937 &generator, int digitCount)
{
    std::uniform_int_distribution<int> firstDigit(1, 9);
    std::uniform_int_distribution<int> digit(0, 9);
    std::string text(1, static_cast<char>('0' + firstDigit(generator)));
    while (static_cast<int>(text.size()) < digitCount)
        text.push_back(static_cast<char>('0' + digit(generator)));
    return text;
}

} // namespace

class TstLayout : public QObject
{
    Q_OBJECT

private slots:
    void workedExamples_data();
    void workedExamples();
    void matchesSchoolbookDivision();
    void staysInsideTables();
};

// StartShift is 2 when the first partial uses as many digits as the divisor (98 from 98765 / 43)
// and 1 when it needs one more (12 from 1234 / 5). cellsToFill is the number of digits on the
// board; for 9876 / 7 that is 2 + 2 + 2 + 1 + 4 = 11.
void TstLayout::workedExamples_data()
{
    QTest::addColumn<QString>("dividend");
    QTest::addColumn<QString>("divisor");
    QTest::addColumn<QString>("board");
    QTest::addColumn<QString>("quotient");
    QTest::addColumn<QString>("remainder");
    QTest::addColumn<QStringList>("partialDividends");
    QTest::addColumn<int>("startShift");
    QTest::addColumn<int>("cellsToFill");

    // The first line of each board is the statement row, which expects nothing.
    QTest::newRow("9876/7 divisor not above first digit")
        << "9876"
        << "7"
        << R"(
28........1410
.07
..06
...6
)"
        << "1410"
        << "6" << QStringList {"06", "07", "28"} << 2 << 11;
    QTest::newRow("1234/5 divisor greater than first digit")
        << "1234"
        << "5"
        << R"(
.23.......246
..34
...4
)"
        << "246"
        << "4" << QStringList {"34", "23"} << 1 << 8;
    QTest::newRow("98765/43 two-digit divisor")
        << "98765"
        << "43"
        << R"(
127.......2296
.416
..295
...37
)"
        << "2296"
        << "37" << QStringList {"295", "416", "127"} << 2 << 15;
    QTest::newRow("8050/4 zeros in the quotient")
        << "8050"
        << "4"
        << R"(
00........2012
.05
..10
...2
)"
        << "2012"
        << "2" << QStringList {"10", "05", "00"} << 2 << 11;
    QTest::newRow("10005/25 partial dividends padded with zeros")
        << "10005"
        << "25"
        << R"(
.000......400
..005
...05
)"
        << "400"
        << "05" << QStringList {"005", "000"} << 1 << 11;
    QTest::newRow("9/2 one-digit quotient") << "9"
                                            << "2"
                                            << R"(
1.........4
)"
                                            << "4"
                                            << "1" << QStringList {} << 2 << 2;
    QTest::newRow("75/25 exact division, same length") << "75"
                                                       << "25"
                                                       << R"(
00........3
)"
                                                       << "3"
                                                       << "00" << QStringList {} << 2 << 3;
    // The quotient starts in column 10, so its eighth digit lands in column 17.
    QTest::newRow("99999999/2 eighth quotient digit in column 17")
        << "99999999"
        << "2"
        << R"(
19........49999999
.19
..19
...19
....19
.....19
......19
.......1
)"
        << "49999999"
        << "1" << QStringList(7, "19") << 2 << 23;
}

void TstLayout::workedExamples()
{
    QFETCH(QString, dividend);
    QFETCH(QString, divisor);
    QFETCH(QString, board);
    QFETCH(QString, quotient);
    QFETCH(QString, remainder);
    QFETCH(QStringList, partialDividends);
    QFETCH(int, startShift);
    QFETCH(int, cellsToFill);

    Exercise exercise;
    const DivisionLayout layout
        = LayOutDivision(dividend.toStdString(), divisor.toStdString(), exercise);

    const std::string actual = digitPicture(exercise.ExpectedDigit);
    QVERIFY2(actual == board.toStdString(), pictureMismatch(board.toStdString(), actual).c_str());
    QCOMPARE(QString::fromStdString(layout.Quotient), quotient);
    QCOMPARE(QString::fromStdString(layout.Remainder), remainder);
    QStringList actualPartials;
    for (const std::string &text : layout.PartialDividends)
        actualPartials << QString::fromStdString(text);
    QCOMPARE(actualPartials, partialDividends);
    QCOMPARE(layout.StartShift, startShift);
    QCOMPARE(exercise.CellsToFill, cellsToFill);
}

// Every pair with dividend from 3 to 1999 and a smaller divisor of at least 2 is checked, then
// 5000 longer random problems. One Exercise serves them all, because schoolbookMismatch clears it
// first.
void TstLayout::matchesSchoolbookDivision()
{
    Exercise exercise;
    for (int dividend = 3; dividend < 2000; ++dividend) {
        for (int divisor = 2; divisor < dividend; ++divisor) {
            const std::string fault
                = schoolbookMismatch(std::to_string(dividend), std::to_string(divisor), exercise);
            if (!fault.empty())
                QFAIL(fault.c_str());
        }
    }

    // A fixed seed gives the same problems on every run, so a failure can be repeated.
    std::mt19937 generator(20240611);
    std::uniform_int_distribution<int> dividendLength(5, 8);
    std::uniform_int_distribution<int> divisorLength(1, 4);
    for (int i = 0; i < 5000; ++i) {
        const std::string dividend = randomNumber(generator, dividendLength(generator));
        std::string divisor = randomNumber(generator, divisorLength(generator));
        // A divisor of one is swapped for two, matching the exhaustive loop, whose divisors start
        // at 2.
        if (divisor == "1")
            divisor = "2";
        const std::string fault = schoolbookMismatch(dividend, divisor, exercise);
        if (!fault.empty())
            QFAIL(fault.c_str());
    }
}

void TstLayout::staysInsideTables()
{
    // Longer than any acceptable text: the padded remainder runs one cell past column 20, and the
    // digit that does not fit is dropped instead of landing elsewhere.
    Exercise exercise;
    // The divisor has 22 digits, 21 zeros then a 2. The expected picture has an empty statement
    // row and 21 zeros on row 1, and nothing else anywhere.
    LayOutDivision("9", std::string(21, '0') + "2", exercise);
    const std::string expected = "\n" + std::string(21, '0') + "\n";
    const std::string actual = digitPicture(exercise.ExpectedDigit);
    QVERIFY2(actual == expected, pictureMismatch(expected, actual).c_str());
}

// Like the other test files, it runs without a Qt application object, since only tables and
// strings are checked.
QTEST_APPLESS_MAIN(TstLayout)
#include "tst_layout.moc"
