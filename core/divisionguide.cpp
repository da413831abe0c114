// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/divisionguide.h"

#include "core/digits.h"

#include <algorithm>

namespace repartix {

namespace {

// Digit texts the start button could lay out: anything else gets no guide.
bool layable(std::string_view dividend, std::string_view divisor)
{
    // Both texts must be 1 to MaxDigits digits, with a divisor above 0 and a dividend at least as
    // large, so the quotient has at least one digit and does not start with a 0.
    return isDigitText(dividend) && isDigitText(divisor) && valueOf(divisor) > 0
        && valueOf(dividend) >= valueOf(divisor);
}

} // namespace

std::string_view MethodName(DivisionMethod method)
{
    switch (method) {
    case DivisionMethod::Abbreviated:
        return "abreviado";
    case DivisionMethod::Subtractions:
        return "restas";
    case DivisionMethod::English:
        return "english";
    case DivisionMethod::Casita:
        return "casita";
    }
    // Reached only by a value outside the enumerators, which falls back to the abbreviated name.
    return "abreviado";
}

StatementPlace StatementPlaceOf(DivisionMethod method, int divisorLength)
{
    const MethodShape shape = ShapeOf(method);
    StatementPlace place {.Shape = shape};
    // A quotient above the dividend takes row 0, which moves the statement down to row 1.
    if (shape.Quotient == QuotientPlace::AboveDividend) {
        place.Row = 1;
        place.QuotientRow = 0;
    }
    // The divisor starts the row, so the dividend begins right after its digits: a divisor "12"
    // puts the dividend from column 2.
    if (shape.Order == StatementOrder::DivisorFirst) {
        place.FirstDivisorColumn = 0;
        place.FirstDividendColumn = divisorLength;
    }
    return place;
}

std::optional<DivisionMethod> MethodNamed(std::string_view name)
{
    // Exact, case-sensitive match against each method's name in AllMethods' order.
    for (const DivisionMethod method : AllMethods) {
        if (MethodName(method) == name)
            return method;
    }
    return std::nullopt;
}

int RowsNeeded(std::string_view dividend, std::string_view divisor, DivisionMethod method)
{
    const std::int32_t divisorValue = valueOf(divisor);
    // A divisor of 0 leaves the quotient empty, so the counts below see no digits.
    const std::string quotient
        = divisorValue > 0 ? std::to_string(valueOf(dividend) / divisorValue) : std::string();
    // The English layout and the casita give the quotient a row of its own above the statement.
    const int topRows = ShapeOf(method).Quotient == QuotientPlace::AboveDividend ? 2 : 1;
    // Each quotient digit writes a remainder row when only the remainders are written (the design
    // writes one even for a 0), a product row and a difference row but for a 0 when the products
    // are written too.
    if (!WritesProducts(method))
        return std::max(AbbreviatedRows, topRows + static_cast<int>(quotient.size()));
    // For example, 847 / 7 = 121 in the English layout takes 2 + 2 x 3 = 8 rows; the abbreviated
    // method takes max(9, 1 + 3) = 9.
    return topRows
        + 2 * static_cast<int>(std::count_if(quotient.begin(), quotient.end(), [](char digit) {
              return digit != '0';
          }));
}

DivisionGuide::DivisionGuide(std::string_view dividend, std::string_view divisor,
                             DivisionMethod method)
    : m_method(method)
    , m_statement(StatementPlaceOf(method, static_cast<int>(divisor.size())))
    , m_divisor(valueOf(divisor))
    , m_divisorLength(static_cast<int>(divisor.size()))
    , m_dividend(dividend)
{
    // Counted before the layable check, so a problem that cannot be laid out still reports its
    // rows.
    m_rows = RowsNeeded(dividend, divisor, method);
    if (!layable(dividend, divisor)) {
        // A default Way: every cell's job None and an empty writing order, so every question below
        // finds nothing to do.
        m_ways.emplace_back();
        return;
    }
    m_quotient = std::to_string(valueOf(dividend) / m_divisor);
    if (WritesProducts(method)) {
        m_ways.push_back(build(WayKind::WithProducts));
        return;
    }
    // The first digit of a quotient is never 0, so any 0 is one the school writes its own way.
    if (m_quotient.find('0') != std::string::npos)
        m_ways.push_back(build(WayKind::School));
    m_ways.push_back(build(WayKind::Design));
}

DivisionGuide::Way DivisionGuide::build(WayKind kind) const
{
    Way way;
    // A default table holds 0, itself a real digit, so every cell starts at NoDigit.
    for (auto &row : way.Expected)
        row.fill(NoDigit);
    const int n = static_cast<int>(m_quotient.size());
    const int L = m_divisorLength;
    const StatementPlace &s = m_statement;
    const int offset = s.FirstDividendColumn; // of the dividend's first digit on the board
    // Required cells join Order in the order place() is called, so the calls below must follow the
    // writing order; optional cells get a role and a digit but are neither ordered nor counted.
    const auto place = [&](BoardCell cell, Role role, char digit) {
        if (!insideTables(cell.Row, cell.Column))
            return;
        way.Roles[cell.Row][cell.Column] = role;
        way.Expected[cell.Row][cell.Column] = static_cast<std::uint8_t>(digit - '0');
        if (!role.Optional) {
            way.Order.push_back(cell);
            ++way.CellsToFill;
        }
    };

    // The first number divided takes L dividend digits, or L + 1 when those are less than d.
    const int firstGroup
        = L + (m_divisor > valueOf(std::string_view(m_dividend).substr(0, L)) ? 1 : 0);
    // For 632 / 8 the first L = 1 digit, 6, is less than 8, so firstGroup is 2, the partial is 63
    // and last is column 1.
    int last = firstGroup - 1; // the column of the last dividend digit in the number divided
    int row = s.Row; // the row the number divided ends on
    std::int32_t partial = valueOf(std::string_view(m_dividend).substr(0, firstGroup));
    std::vector<BoardCell> partialCells;
    for (int column = 0; column < firstGroup; ++column)
        partialCells.push_back({s.Row, offset + column});

    way.Steps.resize(static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k) {
        Step &step = way.Steps[static_cast<std::size_t>(k)];
        const auto stepIndex = static_cast<std::int8_t>(k);
        const int q = m_quotient[static_cast<std::size_t>(k)] - '0';
        const std::int32_t remainder = partial - q * m_divisor;
        const bool lastStep = k + 1 == n;
        step.Partial = partial;
        step.QuotientDigit = q;
        step.PartialCells = partialCells;
        // Under the divisor from its first column on, or above the last digit of the number
        // divided when the quotient row is over the dividend.
        step.QuotientCell = s.QuotientRow < s.Row
            ? BoardCell {s.QuotientRow, offset + last}
            : BoardCell {s.QuotientRow, s.FirstDivisorColumn + k};
        place(step.QuotientCell, {CellJob::QuotientDigit, stepIndex, -1, false},
              static_cast<char>('0' + q));

        std::vector<BoardCell> nextCells;
        int nextRow = row;
        if (kind == WayKind::WithProducts) {
            // The difference as written: its digits, and one zero in front of them that is
            // accepted, never required ("6" or "06" for 84 - 78), where the number divided has
            // room for it. A difference of 0 with a digit brought down beside it is that zero
            // alone ("018" or "18"); the final remainder's units are its digit even when 0.
            const std::string value = std::to_string(remainder);
            // With a partial of 84: a remainder of 6 is written "06", its 0 optional; a remainder
            // of 0 with a digit still to bring down is the lone "0"; a final remainder of 0 is
            // "00".
            const bool zeroBeside = remainder == 0 && !lastStep;
            const bool roomForZero = value.size() < std::to_string(partial).size();
            step.RemainderText = !zeroBeside && roomForZero ? "0" + value : value;
            if (q != 0) {
                step.ProductText = std::to_string(q * m_divisor);
                const int productLength = static_cast<int>(step.ProductText.size());
                // Product digits go right-aligned under the last digit divided, units first, so
                // the writing order runs leftwards; inserting at the front keeps ProductCells left
                // to right.
                for (int p = productLength - 1; p >= 0; --p) {
                    const BoardCell cell {row + 1, offset + last - productLength + 1 + p};
                    place(cell,
                          {CellJob::ProductDigit, stepIndex, static_cast<std::int8_t>(p), false},
                          step.ProductText[static_cast<std::size_t>(p)]);
                    step.ProductCells.insert(step.ProductCells.begin(), cell);
                }
                // The rule spans exactly the product's columns, on the product's row.
                way.Rules.push_back({row + 1, offset + last - productLength + 1, offset + last});

                const std::string &text = step.RemainderText;
                const int width = static_cast<int>(text.size());
                // The front zero is marked optional: the padding zero, or the lone zero beside the
                // next brought-down digit.
                const int leadingZeros
                    = zeroBeside || width > static_cast<int>(value.size()) ? 1 : 0;
                nextRow = row + 2;
                for (int p = width - 1; p >= 0; --p) {
                    const BoardCell cell {nextRow, offset + last - width + 1 + p};
                    place(cell,
                          {CellJob::RemainderDigit, stepIndex, static_cast<std::int8_t>(p),
                           p < leadingZeros},
                          text[static_cast<std::size_t>(p)]);
                    nextCells.insert(nextCells.begin(), cell);
                }
            } else {
                // A quotient digit of 0 writes no product and no difference: nextRow stays on row,
                // so the next digit comes down beside P on the same row.
                nextCells = partialCells; // nothing to subtract: the number stays as written
            }
        } else {
            // The remainder is below the divisor, so it has at most L digits; L = 2 and a
            // remainder of 5 give "05".
            step.RemainderText
                = paddedWithZeros(std::to_string(remainder), static_cast<std::size_t>(L));
            // The school writes nothing for a quotient 0; the design writes a remainder row even
            // then, equal to P padded.
            if (kind == WayKind::School && q == 0) {
                nextCells = partialCells; // the next digit comes down beside, on the same row
            } else {
                // The remainder opens the next row, its units under the last digit divided.
                nextRow = row + 1;
                for (int p = L - 1; p >= 0; --p) {
                    const BoardCell cell {nextRow, offset + last - L + 1 + p};
                    place(cell,
                          {CellJob::RemainderDigit, stepIndex, static_cast<std::int8_t>(p), false},
                          step.RemainderText[static_cast<std::size_t>(p)]);
                    nextCells.insert(nextCells.begin(), cell);
                }
            }
        }
        // The last step has no dividend digit left, so breaking here keeps the index below within
        // m_dividend: the quotient has as many digits as the dividend has after its first group,
        // plus one.
        if (lastStep)
            break;
        const BoardCell broughtDown {nextRow, offset + last + 1};
        const char digit = m_dividend[static_cast<std::size_t>(last + 1)];
        place(broughtDown, {CellJob::BroughtDownDigit, stepIndex, -1, false}, digit);
        nextCells.push_back(broughtDown);
        // The next number divided is the remainder with the digit appended: 8 - 7 = 1 and a 4
        // brought down give 14.
        partial = remainder * 10 + (digit - '0');
        partialCells = std::move(nextCells);
        row = nextRow;
        ++last;
    }

    // A written row ends at its rightmost required cell; the quotient is a row of its own.
    std::vector<int> rowEnd(TableSize, -1);
    // Quotient digits are left out here because the quotient gets its own row end, the last step's
    // cell, added first.
    for (const BoardCell cell : way.Order) {
        if (way.Roles[cell.Row][cell.Column].Job != CellJob::QuotientDigit)
            rowEnd[static_cast<std::size_t>(cell.Row)]
                = std::max(rowEnd[static_cast<std::size_t>(cell.Row)], cell.Column);
    }
    way.RowEnds.push_back(way.Steps.back().QuotientCell);
    for (int r = 0; r < TableSize; ++r) {
        if (rowEnd[static_cast<std::size_t>(r)] >= 0)
            way.RowEnds.push_back({r, rowEnd[static_cast<std::size_t>(r)]});
    }
    return way;
}

void DivisionGuide::follow(ZeroWay zeroWay)
{
    // The design's way is index 1 only when there are two ways; with one, every ZeroWay reads the
    // only way.
    m_followed = zeroWay == ZeroWay::Design && hasTwoWays() ? 1 : 0;
}

const std::vector<BoardCell> &DivisionGuide::writingOrder() const
{
    // Only a default-constructed guide has no way; the other constructor always stores at least
    // one.
    static const std::vector<BoardCell> none;
    return m_ways.empty() ? none : way().Order;
}

CellJob DivisionGuide::job(int row, int column) const
{
    // Cells outside the tables, or a guide without a way, have no job, and the methods below call
    // this first before reading way()'s tables.
    return !m_ways.empty() && insideTables(row, column) ? way().Roles[row][column].Job
                                                        : CellJob::None;
}

std::uint8_t DivisionGuide::expected(int row, int column) const
{
    return job(row, column) == CellJob::None ? NoDigit : way().Expected[row][column];
}

bool DivisionGuide::isOptional(int row, int column) const
{
    return job(row, column) != CellJob::None && way().Roles[row][column].Optional;
}

CellFacts DivisionGuide::facts(int row, int column) const
{
    CellFacts facts;
    if (job(row, column) == CellJob::None)
        return facts;
    const Role role = way().Roles[row][column];
    const Step &step = way().Steps[static_cast<std::size_t>(role.Step)];
    facts.Job = role.Job;
    facts.Step = role.Step;
    facts.Divisor = m_divisor;
    facts.Partial = step.Partial;
    facts.QuotientDigit = step.QuotientDigit;
    // Recomputed from P and q: P = 63, q = 7, d = 8 gives 63 - 56 = 7.
    facts.Remainder = step.Partial - step.QuotientDigit * m_divisor;
    facts.RemainderText = step.RemainderText;
    facts.Expected = way().Expected[row][column];
    facts.Optional = role.Optional;
    facts.LastStep = role.Step + 1 == static_cast<int>(m_quotient.size());
    if (role.Job == CellJob::RemainderDigit || role.Job == CellJob::ProductDigit)
        facts.Place = role.Place;
    // A brought-down digit stands in the same column as the dividend digit it copies.
    if (role.Job == CellJob::BroughtDownDigit)
        facts.SourceColumn = column;
    return facts;
}

std::optional<MistakeKind> DivisionGuide::classify(int row, int column, std::uint8_t w) const
{
    const CellJob cellJob = job(row, column);
    // A cell without a job is a mistake whatever the digit, checked before any comparison.
    if (cellJob == CellJob::None)
        return MistakeKind::NoDigitHere;
    const std::uint8_t expectedDigit = way().Expected[row][column];
    // A matching digit is no mistake, in a required or an optional cell alike.
    if (w == expectedDigit)
        return std::nullopt;
    switch (cellJob) {
    case CellJob::None:
        return MistakeKind::NoDigitHere;
    case CellJob::QuotientDigit:
        // When the quotient digit is 0, any other digit is a missing zero, never too big: P = 3, d
        // = 7, w = 1.
        if (expectedDigit == 0)
            return MistakeKind::MissingQuotientZero;
        // Expected 4 and w = 5 is too big; w = 3 is too small.
        return w > expectedDigit ? MistakeKind::QuotientTooBig : MistakeKind::QuotientTooSmall;
    case CellJob::RemainderDigit:
        return MistakeKind::Subtraction;
    case CellJob::BroughtDownDigit:
        return MistakeKind::BroughtDown;
    case CellJob::ProductDigit:
        return MistakeKind::Multiplication;
    }
    return MistakeKind::NoDigitHere;
}

std::optional<BoardCell> DivisionGuide::nextCell(const CellTable<bool> &filled) const
{
    const std::vector<BoardCell> &order = writingOrder();
    // Optional cells are not in the order, so they are never the next cell.
    const auto next = std::find_if(order.begin(), order.end(),
                                   [&](BoardCell cell) { return !filled[cell.Row][cell.Column]; });
    if (next == order.end())
        return std::nullopt;
    return *next;
}

std::vector<BoardCell> DivisionGuide::cellsToTint(int row, int column) const
{
    std::vector<BoardCell> cells;
    const CellJob cellJob = job(row, column);
    if (cellJob == CellJob::None)
        return cells;
    const int k = way().Roles[row][column].Step;
    const Step &step = way().Steps[static_cast<std::size_t>(k)];
    if (cellJob == CellJob::BroughtDownDigit) {
        // The dividend digit on the statement row, in the brought-down cell's own column.
        cells.push_back({m_statement.Row, column});
        return cells;
    }
    const auto addDivisor = [&] {
        for (int i = 0; i < m_divisorLength; ++i)
            cells.push_back({m_statement.Row, m_statement.FirstDivisorColumn + i});
    };
    if (cellJob == CellJob::ProductDigit) {
        cells.push_back(step.QuotientCell);
        addDivisor();
        return cells;
    }
    cells = step.PartialCells;
    // With written products the difference is tinted against P and the product it subtracts, not
    // the quotient digit and the divisor.
    if (cellJob == CellJob::RemainderDigit && WritesProducts(m_method)) {
        cells.insert(cells.end(), step.ProductCells.begin(), step.ProductCells.end());
        return cells;
    }
    // A quotient digit falls through to P and the divisor; an abbreviated remainder adds its
    // quotient digit between them.
    if (cellJob == CellJob::RemainderDigit)
        cells.push_back(step.QuotientCell);
    addDivisor();
    return cells;
}

std::vector<BoardCell> DivisionGuide::missingCells(const CellTable<bool> &filled) const
{
    std::vector<BoardCell> missing;
    if (m_ways.empty())
        return missing;
    // Gaps are reported only once every row's last required cell is filled; the quotient's end is
    // the last quotient digit's cell.
    const bool rowsEnded
        = std::all_of(way().RowEnds.begin(), way().RowEnds.end(),
                      [&](BoardCell cell) { return filled[cell.Row][cell.Column]; });
    if (!rowsEnded)
        return missing;
    for (const BoardCell cell : way().Order) {
        if (!filled[cell.Row][cell.Column])
            missing.push_back(cell);
    }
    return missing;
}

std::vector<BoardRule> DivisionGuide::rulesToDraw(const CellTable<bool> &filled) const
{
    std::vector<BoardRule> rules;
    if (m_ways.empty())
        return rules;
    for (const BoardRule &rule : way().Rules) {
        bool written = true;
        // A rule appears only once every cell across its span is filled.
        for (int column = rule.FirstColumn; column <= rule.LastColumn; ++column)
            written = written && filled[rule.Row][column];
        if (written)
            rules.push_back(rule);
    }
    return rules;
}

void DivisionGuide::writeInto(Exercise &exercise) const
{
    if (m_ways.empty())
        return;
    // Two ways: the design's is the one the board holds, the school's stays open beside it.
    const Way &written = m_ways.back();
    for (int row = 0; row < TableSize; ++row) {
        for (int column = 0; column < TableSize; ++column) {
            const Role &role = written.Roles[row][column];
            if (role.Job == CellJob::None)
                continue;
            (role.Optional ? exercise.OptionalDigit : exercise.ExpectedDigit)[row][column]
                = written.Expected[row][column];
        }
    }
    // Added to what the exercise already counts, hence the ClearBoard the header asks for first.
    exercise.CellsToFill += written.CellsToFill;
    exercise.Way = ZeroWay::Single;
    if (!hasTwoWays())
        return;
    const Way &school = m_ways.front();
    // The school's whole table is copied, so the other way can be checked without this guide.
    exercise.OtherWayDigit = school.Expected;
    exercise.OtherWayCellsToFill = school.CellsToFill;
    exercise.Way = ZeroWay::Open;
}

} // namespace repartix
