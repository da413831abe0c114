// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/divisionguide.h"
#include "core/exercisestart.h"
#include "core/problemrules.h"
#include "tests/core/boardpicture.h"

#include <QTest>
#include <algorithm>
#include <random>

using namespace repartix;
using repartix::test::boardPicture;
using repartix::test::pictureMismatch;

// Registers these three types so QTest can hold them as data columns and QFETCH can read them
// back; the optional column lets a row say that no mistake is expected.
Q_DECLARE_METATYPE(repartix::CellJob)
Q_DECLARE_METATYPE(repartix::DivisionMethod)
Q_DECLARE_METATYPE(std::optional<repartix::MistakeKind>)

namespace {

// Turns a cell's job into the one letter the expected pictures use; None, and any value the switch
// does not list, falls through to '.'.
char jobMark(CellJob job)
{
    switch (job) {
    case CellJob::QuotientDigit:
        return 'q';
    case CellJob::RemainderDigit:
        return 'r';
    case CellJob::BroughtDownDigit:
        return 'b';
    case CellJob::ProductDigit:
        return 'p';
    case CellJob::None:
        break;
    }
    return '.';
}

// Writes cells as (row,column) groups with no separator, e.g. {1,10},{2,2} gives "(1,10)(2,2)",
// the notation the data rows use, so one string compare checks both the cells and their order.
std::string cellList(const std::vector<BoardCell> &cells)
{
    std::string text;
    for (const BoardCell cell : cells)
        text += '(' + std::to_string(cell.Row) + ',' + std::to_string(cell.Column) + ')';
    return text;
}

// Marks exactly the listed cells; the braces value-initialise every other entry to false, and a
// cell listed twice is just marked twice.
CellTable<bool> filledFrom(const std::vector<BoardCell> &cells)
{
    CellTable<bool> filled {};
    for (const BoardCell cell : cells)
        filled[cell.Row][cell.Column] = true;
    return filled;
}

// The statement row as the board shows it, then each cell's digit in the way followed: a required
// digit as itself, a digit accepted but not required as 'o'.
std::string writtenDivision(const DivisionGuide &guide, const std::string &dividend,
                            const std::string &divisor)
{
    // Statement digits are taken from the problem strings at the columns guide.statement() names,
    // so a wrong statement place shows up as shifted digits.
    const StatementPlace statement = guide.statement();
    // Half-open span: a text of size 3 starting at column 10 covers columns 10, 11 and 12.
    const auto within = [](int column, int first, const std::string &text) {
        return column >= first && column < first + static_cast<int>(text.size());
    };
    return boardPicture([&](int row, int column) {
        if (row == statement.Row && within(column, statement.FirstDividendColumn, dividend))
            return dividend[static_cast<std::size_t>(column - statement.FirstDividendColumn)];
        // Tested after the dividend, so a column covered by both spans would show the dividend's
        // digit.
        if (row == statement.Row && within(column, statement.FirstDivisorColumn, divisor))
            return divisor[static_cast<std::size_t>(column - statement.FirstDivisorColumn)];
        if (guide.job(row, column) == CellJob::None)
            return '.';
        // An optional cell shows 'o' whatever digit it accepts; a required one shows '0' plus its
        // expected value, so a 6 prints as '6'.
        return guide.isOptional(row, column) ? 'o'
                                             : static_cast<char>('0' + guide.expected(row, column));
    });
}

// Where the casita writes what the abbreviated method writes in cell: the statement and the
// quotient where the English layout puts them (the divisor from column 0, the dividend after it;
// quotient digit k above the dividend's digit m - n + k), every other cell one row lower and
// divisorLength columns further right.
BoardCell casitaCell(BoardCell cell, int divisorLength, int dividendLength, int quotientLength)
{
    // Traced for 845 : 13 (L 2, m 3, n 2), with the divisor from column 10 as the pictures show:
    // the divisor's (0,10) goes to (1,0), the dividend's (0,0) to (1,2), quotient cell (1,10) to
    // (0,3) above the 4, and remainder cell (1,1) to (2,3).
    const int L = divisorLength;
    if (cell.Row == 0 && cell.Column >= DivisorColumn)
        return {1, cell.Column - DivisorColumn};
    if (cell.Row == 0)
        return {1, cell.Column + L};
    // Row 1 is tested before the general case, since in the abbreviated layout the quotient shares
    // row 1 with the first remainder cells and only its columns tell them apart.
    if (cell.Row == 1 && cell.Column >= DivisorColumn)
        return {0, L + dividendLength - quotientLength + cell.Column - DivisorColumn};
    return {cell.Row + 1, cell.Column + L};
}

} // namespace

// Each private slot is one test; a slot ending in _data builds the rows its namesake runs once
// each.
class TstDivisionGuide : public QObject
{
    Q_OBJECT

private slots:
    void jobsOfEveryCell_data();
    void jobsOfEveryCell();
    void numbersOfAJob_data();
    void numbersOfAJob();
    void kinds_data();
    void kinds();
    void everyKindHoldsOverRandomProblems();
    void writingOrderFromEmptyToComplete();
    void nextCellAfterOutOfOrderWriting_data();
    void nextCellAfterOutOfOrderWriting();
    void cellsToTint_data();
    void cellsToTint();
    void missingCellsOnlyOnceEveryRowIsEnded();
    void wholeDivisionsInEachMethod_data();
    void wholeDivisionsInEachMethod();
    void rulesUnderTheProductsOnceWritten();
    void rowsNeeded_data();
    void rowsNeeded();
    void casitaIsTheAbbreviatedMethodMoved();
    void methodNames();
};

// Each picture's first line is row 0: empty for the abbreviated method, whose statement row takes
// no digit, while the casita puts the quotient there and leaves row 1, its statement, empty.
void TstDivisionGuide::jobsOfEveryCell_data()
{
    QTest::addColumn<QString>("dividend");
    QTest::addColumn<QString>("divisor");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("method");

    // q quotient digit, r remainder digit, b brought-down digit, . no digit
    QTest::newRow("one-digit divisor, first group of one digit") << "9876"
                                                                 << "7"
                                                                 << R"(
rb........qqqq
.rb
..rb
...r
)"
                                                                 << "abreviado";
    // 1 is less than 5, so the first group is 12 and the first remainder cell moves to column 1,
    // leaving three quotient digits.
    QTest::newRow("first group of two digits") << "1234"
                                               << "5"
                                               << R"(
.rb.......qqq
..rb
...r
)"
                                               << "abreviado";
    QTest::newRow("two-digit divisor") << "98765"
                                       << "43"
                                       << R"(
rrb.......qqqq
.rrb
..rrb
...rr
)"
                                       << "abreviado";
    // Each remainder takes as many cells as the divisor has digits, leading zeros kept: 100 - 4×25
    // is written 00, and the final remainder 5 is written 05.
    QTest::newRow("zeros in quotient and partial dividends") << "10005"
                                                             << "25"
                                                             << R"(
.rrb......qqq
..rrb
...rr
)"
                                                             << "abreviado";
    // 9 : 2 has one step: quotient 4 at (1,10) and remainder 1 at (1,0), nothing brought down.
    QTest::newRow("one quotient digit") << "9"
                                        << "2"
                                        << R"(
r.........q
)"
                                        << "abreviado";
    // Each step divides a five-digit number, four remainder cells and one brought-down cell, and
    // the quotient 81037 has five digits.
    QTest::newRow("four-digit divisor") << "99999999"
                                        << "1234"
                                        << R"(
rrrrb.....qqqqq
.rrrrb
..rrrrb
...rrrrb
....rrrr
)"
                                        << "abreviado";
    // Eight quotient digits from column 10 end at column 17 and use rows 1 to 8, the widest span
    // the random test below scans.
    QTest::newRow("eight-digit quotient reaches column 17") << "99999999"
                                                            << "2"
                                                            << R"(
rb........qqqqqqqq
.rb
..rb
...rb
....rb
.....rb
......rb
.......r
)"
                                                            << "abreviado";
    // The casita: the quotient above the last digit of each number divided, the remainders one
    // row lower and the divisor's length further right than the abbreviated method's.
    QTest::newRow("casita, two-digit divisor") << "98765"
                                               << "43"
                                               << R"(...qqqq

..rrb
...rrb
....rrb
.....rr
)"
                                               << "casita";
    // Casita 1234 : 5: L 1 and the three-digit quotient 246 put it at 4 - 3 + 1 = 2, above the 2
    // that ends the first group 12.
    QTest::newRow("casita, first group of two digits") << "1234"
                                                       << "5"
                                                       << R"(..qqq

..rb
...rb
....r
)"
                                                       << "casita";
    // Eight quotient digits push the casita's last remainder down to row 9, one row below the
    // abbreviated method's lowest.
    QTest::newRow("casita, eight quotient digits reach row 9") << "99999999"
                                                               << "2"
                                                               << R"(.qqqqqqqq

.rb
..rb
...rb
....rb
.....rb
......rb
.......rb
........r
)"
                                                               << "casita";
}

// The design's way is followed before reading the jobs, so problems whose zero steps the two ways
// lay out differently are pictured in the design's rows.
void TstDivisionGuide::jobsOfEveryCell()
{
    QFETCH(QString, dividend);
    QFETCH(QString, divisor);
    QFETCH(QString, picture);
    QFETCH(QString, method);

    // value() throws std::bad_optional_access on an unknown name; the rows here use only names
    // that methodNames checks.
    DivisionGuide guide(dividend.toStdString(), divisor.toStdString(),
                        MethodNamed(method.toStdString()).value());
    guide.follow(ZeroWay::Design);
    const std::string actual
        = boardPicture([&](int row, int column) { return jobMark(guide.job(row, column)); });
    const std::string expected = picture.toStdString();
    // The pictures are compared as strings, with a message built by pictureMismatch from both.
    QVERIFY2(actual == expected, pictureMismatch(expected, actual).c_str());
}

// partial is the number divided at the cell's step, place the index within the remainder text (-1
// where the cell holds no remainder digit), and expected the digit the cell takes.
void TstDivisionGuide::numbersOfAJob_data()
{
    QTest::addColumn<QString>("dividend");
    QTest::addColumn<QString>("divisor");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<CellJob>("job");
    QTest::addColumn<int>("partial");
    QTest::addColumn<int>("quotientDigit");
    QTest::addColumn<QString>("remainder");
    QTest::addColumn<int>("place");
    QTest::addColumn<int>("expected");

    // clang-format off
    QTest::newRow("first quotient digit divides the first dividend digit")
        << "9876" << "7" << 1 << 10 << CellJob::QuotientDigit << 9 << 1 << "2" << -1 << 1;
    // Second step of 9876 : 7: the 8 brought down beside remainder 2 makes 28, and 4 sevens are
    // exactly 28, leaving 0.
    QTest::newRow("second quotient digit divides the first partial dividend")
        << "9876" << "7" << 1 << 11 << CellJob::QuotientDigit << 28 << 4 << "0" << -1 << 4;
    QTest::newRow("remainder digit of the second step")
        << "9876" << "7" << 2 << 1 << CellJob::RemainderDigit << 28 << 4 << "0" << 0 << 0;
    QTest::newRow("brought-down digit is the dividend digit above")
        << "9876" << "7" << 2 << 2 << CellJob::BroughtDownDigit << 28 << 4 << "0" << -1 << 7;
    QTest::newRow("first group of two digits when the divisor is bigger than the first")
        << "1234" << "5" << 1 << 10 << CellJob::QuotientDigit << 12 << 2 << "2" << -1 << 2;
    // 8 - 2×4 leaves 0, and the 0 brought down keeps the partial at 0, which is under 4, so the
    // digit is 0.
    QTest::newRow("quotient zero on a partial dividend less than the divisor")
        << "8050" << "4" << 1 << 11 << CellJob::QuotientDigit << 0 << 0 << "0" << -1 << 0;
    // 84 - 6×13 = 6, written 06 because the divisor has two digits; place 0 is its leading zero at
    // (1,0).
    QTest::newRow("leading zero of a two-digit remainder")
        << "845" << "13" << 1 << 0 << CellJob::RemainderDigit << 84 << 6 << "06" << 0 << 0;
    // 65 - 5×13 = 0 is written 00; place 1 is its units at (2,2).
    QTest::newRow("units of the final remainder zero")
        << "845" << "13" << 2 << 2 << CellJob::RemainderDigit << 65 << 5 << "00" << 1 << 0;
    QTest::newRow("partial dividend of zeros")
        << "10005" << "25" << 2 << 2 << CellJob::RemainderDigit << 0 << 0 << "00" << 0 << 0;
    // The last step divides 19: 9×2 = 18, remainder 1, in column 17.
    QTest::newRow("eighth quotient digit")
        << "99999999" << "2" << 1 << 17 << CellJob::QuotientDigit << 19 << 9 << "1" << -1 << 9;
    // 8979 - 7×1234 = 341, written 0341 over four cells in row 5 from column 4.
    QTest::newRow("four-digit divisor: the leading zero of the final remainder")
        << "99999999" << "1234" << 5 << 4 << CellJob::RemainderDigit << 8979 << 7 << "0341" << 0 << 0;
    // NoDigit is cast because the expected column is int.
    QTest::newRow("free area under the quotient takes nothing")
        << "9876" << "7" << 3 << 12 << CellJob::None << 0 << 0 << "" << -1 << int(NoDigit);
    // clang-format on
}

// The two-argument constructor gives the layout every "abreviado" picture above shows, so these
// coordinates are abbreviated ones.
void TstDivisionGuide::numbersOfAJob()
{
    QFETCH(QString, dividend);
    QFETCH(QString, divisor);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(CellJob, job);
    QFETCH(int, partial);
    QFETCH(int, quotientDigit);
    QFETCH(QString, remainder);
    QFETCH(int, place);
    QFETCH(int, expected);

    DivisionGuide guide(dividend.toStdString(), divisor.toStdString());
    guide.follow(ZeroWay::Design);
    const CellFacts facts = guide.facts(row, column);
    QCOMPARE(facts.Job, job);
    QCOMPARE(facts.Expected, expected);
    // A cell without a job has no step, so its numbers are left unchecked.
    if (job == CellJob::None)
        return;
    QCOMPARE(facts.Divisor, divisor.toInt());
    QCOMPARE(facts.Partial, partial);
    QCOMPARE(facts.QuotientDigit, quotientDigit);
    QCOMPARE(QString::fromStdString(facts.RemainderText), remainder);
    // Remainder is RemainderText's value, so "06" must hold 6.
    QCOMPARE(facts.Remainder, remainder.toInt());
    QCOMPARE(facts.Place, place);
    // A brought-down digit in this layout comes straight down from the dividend digit above, so
    // its source is its own column; any other job reports -1.
    QCOMPARE(facts.SourceColumn, job == CellJob::BroughtDownDigit ? column : -1);
}

void TstDivisionGuide::kinds_data()
{
    QTest::addColumn<QString>("dividend");
    QTest::addColumn<QString>("divisor");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("digit");
    QTest::addColumn<std::optional<MistakeKind>>("kind");
    QTest::addColumn<QString>("method");

    const std::optional<MistakeKind> none;
    // clang-format off
    QTest::newRow("5 sevens are more than 28") << "9876" << "7" << 1 << 11 << 5 << std::optional(MistakeKind::QuotientTooBig) << "abreviado";
    QTest::newRow("3 sevens leave 7 of 28") << "9876" << "7" << 1 << 11 << 3 << std::optional(MistakeKind::QuotientTooSmall) << "abreviado";
    QTest::newRow("4 is the digit") << "9876" << "7" << 1 << 11 << 4 << none << "abreviado";
    // With a partial under the divisor any nonzero digit is MissingQuotientZero, even 9, which is
    // also more than fits: the zero's kind comes first.
    QTest::newRow("1 where 4 does not fit into 0") << "8050" << "4" << 1 << 11 << 1 << std::optional(MistakeKind::MissingQuotientZero) << "abreviado";
    QTest::newRow("9 where the zero belongs is still the zero's kind") << "10005" << "25" << 1 << 12 << 9 << std::optional(MistakeKind::MissingQuotientZero) << "abreviado";
    QTest::newRow("a wrong remainder digit") << "9876" << "7" << 2 << 1 << 1 << std::optional(MistakeKind::Subtraction) << "abreviado";
    // The leading zero of a two-cell remainder is judged as a subtraction digit like any other
    // remainder cell.
    QTest::newRow("6 instead of the leading zero of 06") << "845" << "13" << 1 << 0 << 6 << std::optional(MistakeKind::Subtraction) << "abreviado";
    QTest::newRow("another digit than the one brought down") << "9876" << "7" << 2 << 2 << 6 << std::optional(MistakeKind::BroughtDown) << "abreviado";
    // Three places with no job: below the last remainder row, under the quotient, and right of the
    // four quotient digits in columns 10 to 13.
    QTest::newRow("a digit under the last remainder") << "9876" << "7" << 5 << 3 << 0 << std::optional(MistakeKind::NoDigitHere) << "abreviado";
    QTest::newRow("a digit in the free area under the quotient") << "9876" << "7" << 2 << 12 << 4 << std::optional(MistakeKind::NoDigitHere) << "abreviado";
    QTest::newRow("a digit right of the quotient") << "9876" << "7" << 1 << 14 << 0 << std::optional(MistakeKind::NoDigitHere) << "abreviado";
    // The casita judges the same digits in its own cells.
    QTest::newRow("casita: 7 thirteens are more than 84") << "845" << "13" << 0 << 3 << 7 << std::optional(MistakeKind::QuotientTooBig) << "casita";
    QTest::newRow("casita: 5 thirteens leave 19 of 84") << "845" << "13" << 0 << 3 << 5 << std::optional(MistakeKind::QuotientTooSmall) << "casita";
    // The first quotient digit belongs above the 4, the end of 84, so a digit above the 8 lands
    // where nothing goes.
    QTest::newRow("casita: the first quotient digit above the 8 instead of the 4") << "845" << "13" << 0 << 2 << 6 << std::optional(MistakeKind::NoDigitHere) << "casita";
    // In the casita the remainder 06 and the 5 brought down read 065 on row 2; 6 in the zero's
    // cell is a subtraction mistake.
    QTest::newRow("casita: 6 instead of the leading zero of 065") << "845" << "13" << 2 << 2 << 6 << std::optional(MistakeKind::Subtraction) << "casita";
    QTest::newRow("casita: another digit than the 5 brought down") << "845" << "13" << 2 << 4 << 4 << std::optional(MistakeKind::BroughtDown) << "casita";
    QTest::newRow("casita: a digit under the divisor") << "845" << "13" << 2 << 1 << 0 << std::optional(MistakeKind::NoDigitHere) << "casita";
    // 4218 : 6 gives 703; the middle digit at (0,3) divides 1, less than 6, so 1 is the missing
    // zero and 0 is right.
    QTest::newRow("casita: 1 where 6 does not fit into 1") << "4218" << "6" << 0 << 3 << 1 << std::optional(MistakeKind::MissingQuotientZero) << "casita";
    QTest::newRow("casita: the 0 above the 1 is the digit") << "4218" << "6" << 0 << 3 << 0 << none << "casita";
    // clang-format on
}

// No follow is called, so classify judges in the guide's initial way.
void TstDivisionGuide::kinds()
{
    QFETCH(QString, dividend);
    QFETCH(QString, divisor);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(int, digit);
    QFETCH(std::optional<MistakeKind>, kind);
    QFETCH(QString, method);

    const DivisionGuide guide(dividend.toStdString(), divisor.toStdString(),
                              MethodNamed(method.toStdString()).value());
    QCOMPARE(guide.classify(row, column, static_cast<std::uint8_t>(digit)), kind);
}

// For every cell of many random divisions and every digit, the kind's claim holds with the
// numbers the cell names, and the guide agrees with the board's ExpectedDigit.
void TstDivisionGuide::everyKindHoldsOverRandomProblems()
{
    // A fixed seed keeps the 1500 drawn problems the same on every run, so a failure repeats.
    std::mt19937 generator(2126);
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    const RandomDraw random = [&] { return uniform(generator); };
    // A step callback that ignores what it is told, as the test needs only the drawn strings.
    const DigitStep noStep = [](int, int, int) {};

    int divisions = 0;
    for (int trial = 0; trial < 1500; ++trial) {
        std::string dividend;
        std::string divisor;
        // Dividend lengths cycle through 4 to 7 and divisor lengths through 1 to 4 as trial grows.
        NewDividend(dividend, 4 + trial % 4, random, noStep);
        NewDivisor(divisor, static_cast<std::uint8_t>(1 + trial % 4), random, noStep);
        // Only problems CheckProblem accepts are judged; the count checked at the end ensures more
        // than 500 of them are.
        if (!CheckProblem(dividend, divisor))
            continue;
        ++divisions;
        Exercise exercise;
        // A draw that always returns 0.0 fixes whatever choices StartExercise draws.
        StartExercise(
            dividend, divisor, [] { return 0.0; }, exercise);
        DivisionGuide guide(dividend, divisor);
        guide.follow(ZeroWay::Design); // the way the board holds until the child takes one
        // Ties the guide's count of cells to write to the board's CellsToFill for the same
        // problem.
        QCOMPARE(static_cast<int>(guide.writingOrder().size()), exercise.CellsToFill);

        // Rows 1 to 8 and columns 0 to 17 cover every cell the abbreviated layout can use, as the
        // eight-digit-quotient picture above shows.
        for (int row = 1; row <= 8; ++row) {
            for (int column = 0; column <= 17; ++column) {
                const CellFacts facts = guide.facts(row, column);
                const std::uint8_t expected = exercise.ExpectedDigit[row][column];
                const std::string where = dividend + " : " + divisor + " at (" + std::to_string(row)
                    + "," + std::to_string(column) + ")";
                // Must match even where the cell takes nothing, so both sides agree on NoDigit for
                // empty cells.
                QVERIFY2(facts.Expected == expected, where.c_str());
                if (facts.Job != CellJob::None) {
                    // The step's own numbers are a right step of the division.
                    QVERIFY2(facts.QuotientDigit * facts.Divisor <= facts.Partial, where.c_str());
                    // Worked on 9876 : 7's second step: 4×7 = 28 does not pass 28, and remainder 0
                    // is under 7.
                    QVERIFY2(facts.Remainder < facts.Divisor, where.c_str());
                    // The text keeps leading zeros, so "0341" must read back as 341.
                    QVERIFY2(std::stoi(facts.RemainderText) == facts.Remainder, where.c_str());
                }
                for (int w = 0; w <= 9; ++w) {
                    const auto kind = guide.classify(row, column, static_cast<std::uint8_t>(w));
                    // Exactly the expected digit is free of a kind; every other of the ten digits
                    // must get one.
                    QVERIFY2(kind.has_value() == (w != expected), where.c_str());
                    if (!kind)
                        continue;
                    const std::int32_t P = facts.Partial;
                    const std::int32_t d = facts.Divisor;
                    switch (*kind) {
                    case MistakeKind::QuotientTooBig:
                        // Too big means the product passes the partial: 5×7 = 35 > 28.
                        QVERIFY2(facts.Job == CellJob::QuotientDigit && w * d > P, where.c_str());
                        break;
                    case MistakeKind::QuotientTooSmall:
                        // Too small means what is left still holds a divisor: 28 - 3×7 = 7 ≥ 7.
                        QVERIFY2(facts.Job == CellJob::QuotientDigit && P - w * d >= d,
                                 where.c_str());
                        break;
                    case MistakeKind::MissingQuotientZero:
                        // The zero's kind needs a partial under the divisor, a nonzero digit, and
                        // 0 as the right digit.
                        QVERIFY2(facts.Job == CellJob::QuotientDigit && P < d && w > 0
                                     && expected == 0,
                                 where.c_str());
                        break;
                    case MistakeKind::Subtraction:
                        // The right digit is the remainder text's character at Place: "06" with
                        // Place 0 gives 0.
                        QVERIFY2(facts.Job == CellJob::RemainderDigit
                                     && facts.RemainderText[facts.Place] - '0' == expected,
                                 where.c_str());
                        break;
                    case MistakeKind::BroughtDown:
                        // SourceColumn indexes the dividend string directly, since in this layout
                        // the dividend starts at column 0.
                        QVERIFY2(facts.Job == CellJob::BroughtDownDigit
                                     && dividend[facts.SourceColumn] - '0' == expected,
                                 where.c_str());
                        break;
                    case MistakeKind::NoDigitHere:
                        // Any digit in a jobless cell is NoDigitHere, and the board must expect
                        // nothing there.
                        QVERIFY2(facts.Job == CellJob::None && expected == NoDigit, where.c_str());
                        break;
                    case MistakeKind::Multiplication:
                        // Product cells belong to other methods, so this kind from the abbreviated
                        // guide fails the test outright.
                        QFAIL(("the abbreviated method writes no product: " + where).c_str());
                        break;
                    }
                }
            }
        }
    }
    // More than 500 of the 1500 draws must pass CheckProblem, or the loop above would have judged
    // too few divisions.
    QVERIFY(divisions > 500);
}

void TstDivisionGuide::writingOrderFromEmptyToComplete()
{
    // 845 : 13 = 65, remainders "06" and "00": each quotient digit, its remainder from the
    // units leftwards, the digit brought down.
    const DivisionGuide guide("845", "13");
    // Traced: quotient 6, the units then the leading zero of 06, the 5 brought down, quotient 5,
    // then the units and the zero of 00.
    const std::string expectedOrder = "(1,10)(1,1)(1,0)(1,2)(1,11)(2,2)(2,1)";
    QCOMPARE(cellList(guide.writingOrder()), expectedOrder);

    CellTable<bool> filled {};
    std::vector<BoardCell> visited;
    // nextCell is fed a table grown one cell at a time; it must return the order's cells in turn
    // and then nothing.
    while (const std::optional<BoardCell> next = guide.nextCell(filled)) {
        visited.push_back(*next);
        filled[next->Row][next->Column] = true;
        // QVERIFY returns on failure, so a nextCell that kept offering cells cannot loop forever.
        QVERIFY(visited.size() <= guide.writingOrder().size());
    }
    QCOMPARE(cellList(visited), expectedOrder);
}

// Each expected cell is the earliest of the writing order still empty, whatever else is filled.
void TstDivisionGuide::nextCellAfterOutOfOrderWriting_data()
{
    QTest::addColumn<QString>("filled");
    QTest::addColumn<QString>("next");

    // 845 : 13, cells written in any order
    QTest::newRow("nothing written: the first quotient digit") << ""
                                                               << "(1,10)";
    QTest::newRow("the quotient written first: the remainder of the first step") << "(1,10)(1,11)"
                                                                                 << "(1,1)";
    QTest::newRow("65 written the usual way: the leading zero") << "(1,10)(1,1)(1,2)"
                                                                << "(1,0)";
    // Writing row 2 first does not move the suggestion past the empty quotient cell.
    QTest::newRow("the last row written first: the first quotient digit") << "(2,1)(2,2)"
                                                                          << "(1,10)";
    QTest::newRow("all but the last zero") << "(1,10)(1,1)(1,0)(1,2)(1,11)(2,2)"
                                           << "(2,1)";
}

void TstDivisionGuide::nextCellAfterOutOfOrderWriting()
{
    QFETCH(QString, filled);
    QFETCH(QString, next);

    const DivisionGuide guide("845", "13");
    CellTable<bool> table {};
    // Only cells of the writing order are set; the closing parenthesis in each name keeps (1,1)
    // from matching inside (1,10).
    for (const BoardCell cell : guide.writingOrder()) {
        const std::string name
            = '(' + std::to_string(cell.Row) + ',' + std::to_string(cell.Column) + ')';
        table[cell.Row][cell.Column] = filled.contains(QString::fromStdString(name));
    }
    const std::optional<BoardCell> found = guide.nextCell(table);
    QVERIFY(found);
    QCOMPARE(QString::fromStdString(cellList({*found})), next);

    // With every cell of the order filled there is nothing left to suggest.
    table = filledFrom(guide.writingOrder());
    QVERIFY(!guide.nextCell(table));
}

// Rows list tinted cells in the order cellsToTint gives them, since the compare is by string.
void TstDivisionGuide::cellsToTint_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<QString>("dividend");
    QTest::addColumn<QString>("divisor");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("cells");

    // clang-format off
    QTest::newRow("first quotient digit: the first group and the divisor")
        << "abreviado" << "1234" << "5" << 1 << 10 << "(0,0)(0,1)(0,10)";
    QTest::newRow("later quotient digit: the partial dividend row and the divisor")
        << "abreviado" << "98765" << "43" << 1 << 12 << "(2,1)(2,2)(2,3)(0,10)(0,11)";
    // The step's partial 127 in row 1, its quotient digit 2 at (1,11), and the divisor 43; 127 -
    // 2×43 = 41 goes in row 2.
    QTest::newRow("remainder digit: P, its quotient digit and the divisor")
        << "abreviado" << "98765" << "43" << 2 << 2 << "(1,0)(1,1)(1,2)(1,11)(0,10)(0,11)";
    QTest::newRow("brought-down digit: the dividend digit above")
        << "abreviado" << "9876" << "7" << 3 << 3 << "(0,3)";
    QTest::newRow("a cell that takes no digit tints nothing")
        << "abreviado" << "9876" << "7" << 4 << 12 << "";
    // English 845 : 13: the quotient sits on row 0 over the dividend in row 1 from column 2, with
    // the divisor at (1,0) and (1,1); 84 and 78 share columns 2 and 3.
    QTest::newRow("English quotient digit: the digits divided and the divisor left of them")
        << "english" << "845" << "13" << 0 << 3 << "(1,2)(1,3)(1,0)(1,1)";
    QTest::newRow("English product digit: its quotient digit above and the divisor")
        << "english" << "845" << "13" << 2 << 2 << "(0,3)(1,0)(1,1)";
    // Difference digit (3,3) of 84 - 78 = 6 tints both numbers subtracted.
    QTest::newRow("English difference digit: the number divided and the product")
        << "english" << "845" << "13" << 3 << 3 << "(1,2)(1,3)(2,2)(2,3)";
    QTest::newRow("English brought-down digit: the dividend digit on the statement row")
        << "english" << "845" << "13" << 3 << 4 << "(1,4)";
    // Casita 845 : 13's second quotient digit divides 065 in row 2, the 06 left and the 5 brought
    // down.
    QTest::newRow("casita quotient digit: the digits divided and the divisor left of them")
        << "casita" << "845" << "13" << 0 << 4 << "(2,2)(2,3)(2,4)(1,0)(1,1)";
    QTest::newRow("casita remainder digit: P, its quotient digit above and the divisor")
        << "casita" << "845" << "13" << 2 << 3 << "(1,2)(1,3)(0,3)(1,0)(1,1)";
    // In the casita the brought-down 5 at (2,4) points to the dividend's 5 at (1,4) in the
    // statement row.
    QTest::newRow("casita brought-down digit: the dividend digit in the casita")
        << "casita" << "845" << "13" << 2 << 4 << "(1,4)";
    // clang-format on
}

void TstDivisionGuide::cellsToTint()
{
    QFETCH(QString, method);
    QFETCH(QString, dividend);
    QFETCH(QString, divisor);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, cells);

    const DivisionGuide guide(dividend.toStdString(), divisor.toStdString(),
                              MethodNamed(method.toStdString()).value());
    QCOMPARE(QString::fromStdString(cellList(guide.cellsToTint(row, column))), cells);
}

void TstDivisionGuide::missingCellsOnlyOnceEveryRowIsEnded()
{
    // 845 : 13 written as a child writes remainders, without the leading zeros.
    const DivisionGuide guide("845", "13");
    // The quotient 65, the 6 of 06 and the units of 00 are written; the 5 that ends row 1 is not,
    // so nothing is yet reported.
    CellTable<bool> filled = filledFrom({{1, 10}, {1, 11}, {1, 1}, {2, 2}});
    QVERIFY2(guide.missingCells(filled).empty(), "the digit brought down is not written");
    filled[2][2] = false;
    filled[1][2] = true;
    QVERIFY2(guide.missingCells(filled).empty(), "the last row is not begun");

    filled[2][2] = true;
    // As these checks show, a skipped cell is reported once the rightmost cell of its row is
    // written: both rows now end, so their leading zeros (1,0) and (2,1) are missing.
    QCOMPARE(QString::fromStdString(cellList(guide.missingCells(filled))), "(1,0)(2,1)");

    filled[1][0] = true;
    filled[2][1] = true;
    QVERIFY(guide.missingCells(filled).empty());

    // In the English layout a four-digit divisor pushes the last row's units to column 11.
    const DivisionGuide english("99999999", "1234", DivisionMethod::English);
    filled = filledFrom(english.writingOrder());
    filled[9][10] = false;
    filled[9][11] = false;
    QVERIFY2(english.missingCells(filled).empty(), "the remainder row is not ended");
    filled[9][11] = true;
    // Once column 11 ends the row, only the skipped column 10 is missing.
    QCOMPARE(QString::fromStdString(cellList(english.missingCells(filled))), "(9,10)");
}

void TstDivisionGuide::wholeDivisionsInEachMethod_data()
{
    QTest::addColumn<QString>("method");
    // designWay true follows ZeroWay::Design; false keeps the guide's initial way, the one the
    // rows call the school's.
    QTest::addColumn<bool>("designWay");
    QTest::addColumn<QString>("dividend");
    QTest::addColumn<QString>("divisor");
    QTest::addColumn<QString>("board");
    QTest::addColumn<QString>("order");

    // Row 0 is the statement; 'o' the one leading zero of a difference accepted, never required
    // ("018" and "18" in 4218 : 6, never "0018").
    // clang-format off
    QTest::newRow("845 : 13 with written subtractions")
        << "restas" << false << "845" << "13" << R"(845.......13
78........65
o65
.65
.o0
)"
        << "(1,10)(1,1)(1,0)(2,1)(2,2)(1,11)(3,2)(3,1)(4,2)";
    QTest::newRow("845 : 13 abbreviated")
        << "abreviado" << false << "845" << "13" << R"(845.......13
065.......65
.00
)"
        << "(1,10)(1,1)(1,0)(1,2)(1,11)(2,2)(2,1)";
    QTest::newRow("4218 : 6 with written subtractions, a zero in the middle")
        << "restas" << false << "4218" << "6" << R"(4218......6
42........703
.o18
..18
..o0
)"
        << "(1,10)(1,1)(1,0)(2,2)(1,11)(2,3)(1,12)(3,3)(3,2)(4,3)";
    // School's way: 42 leaves 0, 1 comes down beside it as 01 for quotient 0, and 8 comes down
    // beside again as 018 for 3.
    QTest::newRow("4218 : 6 abbreviated, the school's 018")
        << "abreviado" << false << "4218" << "6" << R"(4218......6
.018......703
...0
)"
        << "(1,10)(1,1)(1,2)(1,11)(1,3)(1,12)(2,3)";
    // Design's way: after the quotient 0, 01 ends its row and 18 starts the next, one row lower.
    QTest::newRow("4218 : 6 abbreviated, the design's 01 then 18")
        << "abreviado" << true << "4218" << "6" << R"(4218......6
.01.......703
..18
...0
)"
        << "(1,10)(1,1)(1,2)(1,11)(2,2)(2,3)(1,12)(3,3)";
    QTest::newRow("9876 : 7 with written subtractions, a zero at the end")
        << "restas" << false << "9876" << "7" << R"(9876......7
7.........1410
28
28
.o7
..7
..o6
)"
        << "(1,10)(1,0)(2,0)(2,1)(1,11)(3,1)(3,0)(4,2)(1,12)(5,2)(6,3)(1,13)";
    QTest::newRow("9876 : 7 abbreviated, the school's 06 is the remainder")
        << "abreviado" << false << "9876" << "7" << R"(9876......7
28........1410
.07
..06
)"
        << "(1,10)(1,0)(1,1)(1,11)(2,1)(2,2)(1,12)(3,2)(3,3)(1,13)";
    // At the end 6 is under 7, so the school stops at 06 with quotient digit 0, while the design
    // writes the 6 once more on its own row.
    QTest::newRow("9876 : 7 abbreviated, the design's 6 written again")
        << "abreviado" << true << "9876" << "7" << R"(9876......7
28........1410
.07
..06
...6
)"
        << "(1,10)(1,0)(1,1)(1,11)(2,1)(2,2)(1,12)(3,2)(3,3)(1,13)(4,3)";
    QTest::newRow("8050 : 4 with written subtractions, a zero at the start")
        << "restas" << false << "8050" << "4" << R"(8050......4
8.........2012
o05
..4
..10
...8
..o2
)"
        << "(1,10)(1,0)(2,1)(1,11)(2,2)(1,12)(3,2)(4,2)(4,3)(1,13)(5,3)(6,3)";
    // Quotient zeros write no product; each brings the next dividend digit down beside on row 2
    // until the 6 can be divided.
    QTest::newRow("60006 : 6 with written subtractions, three zeros in a row")
        << "restas" << false << "60006" << "6" << R"(60006.....6
6.........10001
o0006
....6
....0
)"
        << "(1,10)(1,0)(2,1)(1,11)(2,2)(1,12)(2,3)(1,13)(2,4)(1,14)(3,4)(4,4)";
    // Each zero quotient digit brings the next dividend digit down beside on row 1, so 00006 fills
    // it.
    QTest::newRow("60006 : 6 abbreviated, three zeros brought down beside")
        << "abreviado" << false << "60006" << "6" << R"(60006.....6
00006.....10001
....0
)"
        << "(1,10)(1,0)(1,1)(1,11)(1,2)(1,12)(1,3)(1,13)(1,4)(1,14)(2,4)";
    QTest::newRow("10005 : 25 with written subtractions, zeros at the end")
        << "restas" << false << "10005" << "25" << R"(10005.....25
100.......400
..o05
)"
        << "(1,10)(1,2)(1,1)(1,0)(2,3)(1,11)(2,4)(1,12)";
    // 700 - 5×123 = 85, shown with an optional leading zero as o85 before the 0 brought down.
    QTest::newRow("70000 : 123 with written subtractions, remainder 013")
        << "restas" << false << "70000" << "123" << R"(70000.....123
615.......569
o850
.738
.1120
.1107
..o13
)"
        << "(1,10)(1,2)(1,1)(1,0)(2,2)(2,1)(2,3)(1,11)(3,3)(3,2)(3,1)(4,3)(4,2)(4,1)(4,4)(1,12)(5,"
           "4)(5,3)(5,2)(5,1)(6,4)(6,3)";
    QTest::newRow("845 : 13 in the English layout, the quotient above the dividend")
        << "english" << false << "845" << "13" << R"(...65
13845
..78
..o65
...65
...o0
)"
        << "(0,3)(2,3)(2,2)(3,3)(3,4)(0,4)(4,4)(4,3)(5,4)";
    QTest::newRow("4218 : 6 in the English layout, a zero in the middle written")
        << "english" << false << "4218" << "6" << R"(..703
64218
.42
..o18
...18
...o0
)"
        << "(0,2)(2,2)(2,1)(3,3)(0,3)(3,4)(0,4)(4,4)(4,3)(5,4)";
    // An empty order string skips the order check for this row.
    QTest::newRow("9876 : 7 in the English layout, a zero at the end")
        << "english" << false << "9876" << "7" << R"(.1410
79876
.7
.28
.28
..o7
...7
...o6
)"
        << "";
    QTest::newRow("70000 : 123 in the English layout, a three-digit divisor")
        << "english" << false << "70000" << "123" << R"(.....569
12370000
...615
...o850
....738
....1120
....1107
.....o13
)"
        << "";
    QTest::newRow("99999999 : 1234 in the English layout, a four-digit divisor")
        << "english" << false << "99999999" << "1234" << R"(.......81037
123499999999
....9872
....o1279
.....1234
......o4599
.......3702
.......o8979
........8638
........o341
)"
        << "";
    // The casita: the English places for the statement and the quotient, the abbreviated
    // method's remainders one row lower and the divisor's length further right.
    QTest::newRow("845 : 13 in the casita, 065 then 00 under the dividend")
        << "casita" << false << "845" << "13" << R"(...65
13845
..065
...00
)"
        << "(0,3)(2,3)(2,2)(2,4)(0,4)(3,4)(3,3)";
    QTest::newRow("4218 : 6 in the casita, the school's 018")
        << "casita" << false << "4218" << "6" << R"(..703
64218
..018
....0
)"
        << "(0,2)(2,2)(2,3)(0,3)(2,4)(0,4)(3,4)";
    QTest::newRow("4218 : 6 in the casita, the design's 01 then 18")
        << "casita" << true << "4218" << "6" << R"(..703
64218
..01
...18
....0
)"
        << "(0,2)(2,2)(2,3)(0,3)(3,3)(3,4)(0,4)(4,4)";
    QTest::newRow("9876 : 7 in the casita, the school's 06 is the remainder")
        << "casita" << false << "9876" << "7" << R"(.1410
79876
.28
..07
...06
)"
        << "(0,1)(2,1)(2,2)(0,2)(3,2)(3,3)(0,3)(4,3)(4,4)(0,4)";
    QTest::newRow("9876 : 7 in the casita, the design's 6 written again")
        << "casita" << true << "9876" << "7" << R"(.1410
79876
.28
..07
...06
....6
)"
        << "(0,1)(2,1)(2,2)(0,2)(3,2)(3,3)(0,3)(4,3)(4,4)(0,4)(5,4)";
    // 1 is under 8, so the first quotient digit sits above the 0 that ends the group 10.
    QTest::newRow("1000 : 8 in the casita, the first quotient digit above the 0")
        << "casita" << false << "1000" << "8" << R"(..125
81000
..20
...40
....0
)"
        << "(0,2)(2,2)(2,3)(0,3)(3,3)(3,4)(0,4)(4,4)";
    // School's casita: quotient zeros bring 0, 0 and 3 down beside the first remainder 0, all on
    // row 2.
    QTest::newRow("7003 : 7 in the casita, the school's three zeros beside")
        << "casita" << false << "7003" << "7" << R"(.1000
77003
.0003
)"
        << "(0,1)(2,1)(2,2)(0,2)(2,3)(0,3)(2,4)(0,4)";
    // Design's casita: each quotient zero ends its row, so 00, 00 and 03 step down to row 4 and
    // the 3 is written again on row 5.
    QTest::newRow("7003 : 7 in the casita, the design's rows down to the 3")
        << "casita" << true << "7003" << "7" << R"(.1000
77003
.00
..00
...03
....3
)"
        << "(0,1)(2,1)(2,2)(0,2)(3,2)(3,3)(0,3)(4,3)(4,4)(0,4)(5,4)";
    QTest::newRow("99999999 : 9 in the casita, eight quotient digits down to row 9")
        << "casita" << false << "99999999" << "9" << R"(.11111111
999999999
.09
..09
...09
....09
.....09
......09
.......09
........0
)"
        << "";
    // L 7 and the two-digit quotient 81 put the quotient at 8 - 2 + 7 = 13; 99999999 - 81×1234567
    // = 72, written 0000072.
    QTest::newRow("99999999 : 1234567 in the casita, the widest: the units in column 14")
        << "casita" << false << "99999999" << "1234567" << R"(.............81
123456799999999
.......01234639
........0000072
)"
        << "(0,13)(2,13)(2,12)(2,11)(2,10)(2,9)(2,8)(2,7)(2,14)(0,14)(3,14)(3,13)(3,12)(3,11)(3,10)"
           "(3,9)(3,8)";
    QTest::newRow("99999999 : 1234 with written subtractions, a four-digit divisor")
        << "restas" << false << "99999999" << "1234" << R"(99999999..1234
9872......81037
o1279
.1234
..o4599
...3702
...o8979
....8638
....o341
)"
        << "(1,10)(1,3)(1,2)(1,1)(1,0)(2,3)(2,2)(2,1)(2,4)(1,11)(3,4)(3,3)(3,2)(3,1)(4,4)(4,3)(4,5)"
           "(1,12)(4,6)(1,13)(5,6)(5,5)(5,4)(5,3)(6,6)(6,5)(6,4)(6,7)(1,14)(7,7)(7,6)(7,5)(7,4)(8,"
           "7)(8,6)(8,5)";
    // clang-format on
}

void TstDivisionGuide::wholeDivisionsInEachMethod()
{
    QFETCH(QString, method);
    QFETCH(bool, designWay);
    QFETCH(QString, dividend);
    QFETCH(QString, divisor);
    QFETCH(QString, board);
    QFETCH(QString, order);

    // The optional is checked before use, so an unknown name fails here instead of throwing.
    const std::optional<DivisionMethod> named = MethodNamed(method.toStdString());
    QVERIFY(named);
    DivisionGuide guide(dividend.toStdString(), divisor.toStdString(), *named);
    if (designWay)
        guide.follow(ZeroWay::Design);
    const std::string actual
        = writtenDivision(guide, dividend.toStdString(), divisor.toStdString());
    QVERIFY2(actual == board.toStdString(), pictureMismatch(board.toStdString(), actual).c_str());
    if (!order.isEmpty())
        QCOMPARE(QString::fromStdString(cellList(guide.writingOrder())), order);

    // The board's tables hold the design's way until the child takes one, with the school's
    // beside it; a required digit is in ExpectedDigit, an optional one in OptionalDigit.
    Exercise exercise;
    guide.writeInto(exercise);
    // For a two-way problem the tables hold the design's way in ExpectedDigit and the school's in
    // OtherWayDigit, so a school row swaps them to match the guide it never moved off.
    if (guide.hasTwoWays() && !designWay)
        std::swap(exercise.ExpectedDigit, exercise.OtherWayDigit);
    for (int row = 0; row < TableSize; ++row) {
        for (int column = 0; column < TableSize; ++column) {
            // A cell's digit sits in exactly one of ExpectedDigit and OptionalDigit, NoDigit in
            // the other, by whether the guide calls it optional.
            const bool optional = guide.isOptional(row, column);
            QCOMPARE(exercise.ExpectedDigit[row][column],
                     optional ? NoDigit : guide.expected(row, column));
            QCOMPARE(exercise.OptionalDigit[row][column],
                     optional ? guide.expected(row, column) : NoDigit);
        }
    }
}

void TstDivisionGuide::rulesUnderTheProductsOnceWritten()
{
    const DivisionGuide guide("845", "13", DivisionMethod::Subtractions);
    // Only the quotient digit and 78's units are written; no rule appears until the whole product
    // is.
    CellTable<bool> filled = filledFrom({{1, 10}, {1, 1}});
    QVERIFY2(guide.rulesToDraw(filled).empty(), "78 is half written");
    filled[1][0] = true;
    // {1, 0, 1} goes with 78 in row 1, columns 0 and 1; the later {3, 1, 2} with 65 in row 3,
    // columns 1 and 2.
    QCOMPARE(guide.rulesToDraw(filled), (std::vector<BoardRule> {{1, 0, 1}}));
    filled = filledFrom(guide.writingOrder());
    QCOMPARE(guide.rulesToDraw(filled), (std::vector<BoardRule> {{1, 0, 1}, {3, 1, 2}}));

    const DivisionGuide abbreviated("845", "13");
    // The abbreviated method writes no products, so no rule is drawn even when finished.
    QVERIFY(abbreviated.rulesToDraw(filledFrom(abbreviated.writingOrder())).empty());
}

// Subtractions take the statement row plus two rows per nonzero quotient digit: 845 : 13 gives 1 +
// 2×2 = 5 and 6172839 from 12345678 : 2 gives 1 + 7×2 = 15; English adds the quotient's row.
void TstDivisionGuide::rowsNeeded_data()
{
    QTest::addColumn<DivisionMethod>("method");
    QTest::addColumn<QString>("dividend");
    QTest::addColumn<QString>("divisor");
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("fits");

    // clang-format off
    QTest::newRow("two products and two differences under the statement")
        << DivisionMethod::Subtractions << "845" << "13" << 5 << true;
    QTest::newRow("a quotient 0 takes no rows")
        << DivisionMethod::Subtractions << "4218" << "6" << 5 << true;
    QTest::newRow("six quotient digits but 0 are as many as fit")
        << DivisionMethod::Subtractions << "10203040" << "2" << 11 << true;
    // Across these rows 13 rows fit the board and 14 do not, in either layout.
    QTest::newRow("seven are too many")
        << DivisionMethod::Subtractions << "12345678" << "2" << 15 << false;
    QTest::newRow("eight quotient digits take 17 rows")
        << DivisionMethod::Subtractions << "99999999" << "2" << 17 << false;
    QTest::newRow("the English layout gives the quotient a row of its own")
        << DivisionMethod::English << "845" << "13" << 6 << true;
    QTest::newRow("English: a quotient 0 takes no rows")
        << DivisionMethod::English << "4218" << "6" << 6 << true;
    QTest::newRow("English: five quotient digits but 0 fit")
        << DivisionMethod::English << "99999999" << "1234" << 10 << true;
    QTest::newRow("English: six do not, where written subtractions fit them")
        << DivisionMethod::English << "12345678" << "20" << 14 << false;
    QTest::newRow("written subtractions fit those six")
        << DivisionMethod::Subtractions << "12345678" << "20" << 13 << true;
    // The abbreviated method and the casita take at least 9 rows; the casita grows to 10 only when
    // eight quotient digits push a remainder to row 9.
    QTest::newRow("the abbreviated method always takes its 9 rows")
        << DivisionMethod::Abbreviated << "99999999" << "2" << 9 << true;
    QTest::newRow("the casita takes the abbreviated board for a short division")
        << DivisionMethod::Casita << "845" << "13" << 9 << true;
    QTest::newRow("casita: seven quotient digits fill the 9 rows")
        << DivisionMethod::Casita << "9999999" << "9" << 9 << true;
    QTest::newRow("casita: eight quotient digits take one row more")
        << DivisionMethod::Casita << "99999999" << "9" << 10 << true;
    QTest::newRow("casita: eight quotient digits with zeros take as many")
        << DivisionMethod::Casita << "70000003" << "7" << 10 << true;
    QTest::newRow("casita: the widest division takes the 9 rows")
        << DivisionMethod::Casita << "99999999" << "1234567" << 9 << true;
    // clang-format on
}

void TstDivisionGuide::rowsNeeded()
{
    QFETCH(DivisionMethod, method);
    QFETCH(QString, dividend);
    QFETCH(QString, divisor);
    QFETCH(int, rows);
    QFETCH(bool, fits);

    // The free function, the guide's member, FitsBoard and the method-aware CheckProblem must all
    // agree with the row.
    QCOMPARE(RowsNeeded(dividend.toStdString(), divisor.toStdString(), method), rows);
    QCOMPARE(DivisionGuide(dividend.toStdString(), divisor.toStdString(), method).rowsNeeded(),
             rows);
    QCOMPARE(FitsBoard(dividend.toStdString(), divisor.toStdString(), method), fits);
    QCOMPARE(CheckProblem(dividend.toStdString(), divisor.toStdString(), method), fits);
}

// Every cell the abbreviated method writes, in random divisions and in the zero-rich ones, the
// casita writes at its moved place with the same job, digit and numbers, judges alike, and writes
// nothing anywhere else; the writing order, the cells a note tints and the rows follow.
void TstDivisionGuide::casitaIsTheAbbreviatedMethodMoved()
{
    // Seeded so the 400 draws repeat; the drawn problems join the hand-picked zero-rich ones.
    std::mt19937 generator(845);
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    const RandomDraw random = [&] { return uniform(generator); };
    const DigitStep noStep = [](int, int, int) {};
    std::vector<std::pair<std::string, std::string>> problems {
        {"845", "13"},           {"4218", "6"},     {"9876", "7"},     {"1000", "8"},
        {"7003", "7"},           {"99999999", "9"}, {"70000003", "7"}, {"10000000", "2"},
        {"99999999", "1234567"}, {"10005", "25"},   {"60006", "6"},    {"9", "2"}};
    for (int trial = 0; trial < 400; ++trial) {
        std::string dividend;
        std::string divisor;
        NewDividend(dividend, 4 + trial % 4, random, noStep);
        NewDivisor(divisor, static_cast<std::uint8_t>(1 + trial % 4), random, noStep);
        if (CheckProblem(dividend, divisor))
            problems.emplace_back(dividend, divisor);
    }

    for (const auto &[dividend, divisor] : problems) {
        DivisionGuide abbreviated(dividend, divisor);
        DivisionGuide casita(dividend, divisor, DivisionMethod::Casita);
        const int L = static_cast<int>(divisor.size());
        const int m = static_cast<int>(dividend.size());
        // n is the quotient's digit count; stoi suffices since these dividends have at most eight
        // digits.
        const int n
            = static_cast<int>(std::to_string(std::stoi(dividend) / std::stoi(divisor)).size());
        const auto moved = [&](BoardCell cell) { return casitaCell(cell, L, m, n); };
        const std::string problem = dividend + " : " + divisor;
        // Both guides must see the same problem as having two ways of writing its zeros.
        QVERIFY2(abbreviated.hasTwoWays() == casita.hasTwoWays(), problem.c_str());
        // casitaCell puts the divisor from column 0 and the dividend from column L on row 1, so
        // the casita's statement must equal this record built with L.
        QCOMPARE(casita.statement(),
                 (StatementPlace {1,
                                  L,
                                  0,
                                  0,
                                  {QuotientPlace::AboveDividend, BracketShape::OverDividend,
                                   StatementOrder::DivisorFirst, false}}));

        // Both ways are followed in turn, on both guides at once, so each way's cells are
        // compared.
        for (const ZeroWay way : {ZeroWay::School, ZeroWay::Design}) {
            abbreviated.follow(way);
            casita.follow(way);
            const std::string where = problem + (way == ZeroWay::Design ? ", design" : ", school");
            CellTable<bool> written {};
            // lowestRow tracks the lowest casita row written, for the height checks below.
            int lowestRow = 0;
            for (int row = 0; row < TableSize; ++row) {
                for (int column = 0; column < TableSize; ++column) {
                    if (abbreviated.job(row, column) == CellJob::None)
                        continue;
                    const BoardCell to = moved({row, column});
                    const std::string at = where + " at (" + std::to_string(row) + ","
                        + std::to_string(column) + ")";
                    // Every moved cell must land inside the tables, even for the widest problems.
                    QVERIFY2(insideTables(to.Row, to.Column), at.c_str());
                    written[to.Row][to.Column] = true;
                    lowestRow = std::max(lowestRow, to.Row);
                    const CellFacts from = abbreviated.facts(row, column);
                    const CellFacts facts = casita.facts(to.Row, to.Column);
                    // Every step number must carry over unchanged, Divisor and SourceColumn aside.
                    QVERIFY2(facts.Job == from.Job && facts.Step == from.Step
                                 && facts.Partial == from.Partial
                                 && facts.QuotientDigit == from.QuotientDigit
                                 && facts.RemainderText == from.RemainderText
                                 && facts.Place == from.Place && facts.Expected == from.Expected
                                 && facts.Optional == from.Optional
                                 && facts.LastStep == from.LastStep,
                             at.c_str());
                    if (from.Job == CellJob::BroughtDownDigit)
                        QVERIFY2(facts.SourceColumn == from.SourceColumn + L, at.c_str());
                    for (std::uint8_t w = 0; w <= 9; ++w)
                        QVERIFY2(casita.classify(to.Row, to.Column, w)
                                     == abbreviated.classify(row, column, w),
                                 at.c_str());
                    std::vector<BoardCell> tinted = abbreviated.cellsToTint(row, column);
                    // Each tinted cell is moved in place, keeping the order, before the string
                    // compare.
                    std::transform(tinted.begin(), tinted.end(), tinted.begin(), moved);
                    QVERIFY2(cellList(casita.cellsToTint(to.Row, to.Column)) == cellList(tinted),
                             at.c_str());
                }
            }
            for (int row = 0; row < TableSize; ++row) {
                for (int column = 0; column < TableSize; ++column) {
                    const std::string at = where + ": nothing else at (" + std::to_string(row) + ","
                        + std::to_string(column) + ")";
                    // The second pass proves the casita puts a job only where a moved cell landed.
                    QVERIFY2(written[row][column] || casita.job(row, column) == CellJob::None,
                             at.c_str());
                }
            }
            std::vector<BoardCell> order = abbreviated.writingOrder();
            std::transform(order.begin(), order.end(), order.begin(), moved);
            QVERIFY2(cellList(casita.writingOrder()) == cellList(order), where.c_str());
            // The board shows every row written on, and grows only for the design's way, the
            // tallest.
            if (way == ZeroWay::Design)
                QVERIFY2(casita.rowsNeeded() == std::max(AbbreviatedRows, lowestRow + 1),
                         where.c_str());
            else
                QVERIFY2(casita.rowsNeeded() > lowestRow, where.c_str());
            QVERIFY2(FitsBoard(dividend, divisor, DivisionMethod::Casita), where.c_str());
            // The leading zero of the first remainder, left out: the same cells are missing.
            CellTable<bool> filled = filledFrom(casita.writingOrder());
            CellTable<bool> filledAbbreviated = filledFrom(abbreviated.writingOrder());
            // The second cell of the order, (1,1) for 845 : 13, is cleared in both boards before
            // comparing missing cells.
            const BoardCell second = abbreviated.writingOrder()[1];
            filledAbbreviated[second.Row][second.Column] = false;
            filled[moved(second).Row][moved(second).Column] = false;
            std::vector<BoardCell> missing = abbreviated.missingCells(filledAbbreviated);
            std::transform(missing.begin(), missing.end(), missing.begin(), moved);
            // Missing cells are moved from the abbreviated result and must match in order.
            QVERIFY2(cellList(casita.missingCells(filled)) == cellList(missing), where.c_str());
        }
    }
}

void TstDivisionGuide::methodNames()
{
    // Name and lookup must round-trip for every method in AllMethods.
    for (const DivisionMethod method : AllMethods)
        QCOMPARE(MethodNamed(MethodName(method)), std::optional(method));
    QCOMPARE(MethodName(DivisionMethod::Subtractions), "restas");
    QCOMPARE(MethodName(DivisionMethod::Abbreviated), "abreviado");
    QCOMPARE(MethodName(DivisionMethod::English), "english");
    QCOMPARE(MethodName(DivisionMethod::Casita), "casita");
    // The capitalised "English" finds nothing, so names must match exactly as written.
    QVERIFY(!MethodNamed("English"));
}

// Builds main without an application object; the slots run in declaration order.
QTEST_APPLESS_MAIN(TstDivisionGuide)
#include "tst_divisionguide.moc"
