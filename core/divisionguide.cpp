// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/divisionguide.h"

#include "core/digits.h"

#include <algorithm>

namespace repartix {

namespace {

constexpr int QuotientRow = 1;
constexpr int QuotientColumn = DivisorColumn; // the quotient is written under the divisor

} // namespace

DivisionGuide::DivisionGuide(std::string_view dividend, std::string_view divisor)
    : m_divisor(valueOf(divisor))
    , m_divisorLength(static_cast<int>(divisor.size()))
    , m_dividend(dividend)
{
    for (auto &row : m_expected)
        row.fill(NoDigit);
    // The same layout the board judges against, so every digit here is the one expected there.
    Exercise scratch;
    const DivisionLayout layout = LayOutDivision(dividend, divisor, scratch);
    const int n = static_cast<int>(layout.Quotient.size());
    const int L = m_divisorLength;
    const int shift = layout.StartShift;
    if (n == 0 || L == 0)
        return;

    // Partial dividend k >= 1 is list item n - 1 - k, on row k from column 1 + k - shift.
    const auto partialText = [&](int k) -> const std::string & {
        return layout.PartialDividends[static_cast<std::size_t>(n - 1 - k)];
    };
    m_steps.resize(static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k) {
        Step &step = m_steps[static_cast<std::size_t>(k)];
        step.QuotientDigit = layout.Quotient[static_cast<std::size_t>(k)] - '0';
        if (k == 0) {
            const int groupLength = L + (shift == 1 ? 1 : 0);
            step.Partial = valueOf(dividend.substr(0, static_cast<std::size_t>(groupLength)));
            for (int column = 0; column < groupLength; ++column)
                step.PartialCells.push_back({0, column});
        } else {
            step.Partial = valueOf(partialText(k));
            for (int p = 0; p <= L; ++p)
                step.PartialCells.push_back({k, 1 + k - shift + p});
        }
        step.RemainderText = k + 1 < n ? partialText(k + 1).substr(0, static_cast<std::size_t>(L))
                                       : layout.Remainder;
    }

    const auto assign = [&](BoardCell cell, Role role, char digit) {
        if (!insideTables(cell.Row, cell.Column))
            return;
        m_roles[cell.Row][cell.Column] = role;
        m_expected[cell.Row][cell.Column] = static_cast<std::uint8_t>(digit - '0');
        m_order.push_back(cell);
    };
    for (int k = 0; k < n; ++k) {
        const Step &step = m_steps[static_cast<std::size_t>(k)];
        const auto stepIndex = static_cast<std::int8_t>(k);
        const BoardCell quotientCell {QuotientRow, QuotientColumn + k};
        assign(quotientCell, {CellJob::QuotientDigit, stepIndex, -1},
               layout.Quotient[static_cast<std::size_t>(k)]);
        if (k == n - 1)
            m_rowEnds.push_back(quotientCell);

        // The remainder of step k opens row k + 1: the next partial dividend, or the final
        // remainder on row n.
        const int row = k + 1;
        const int first = 1 + row - shift;
        for (int place = L - 1; place >= 0; --place)
            assign({row, first + place},
                   {CellJob::RemainderDigit, stepIndex, static_cast<std::int8_t>(place)},
                   step.RemainderText[static_cast<std::size_t>(place)]);
        if (k + 1 < n) {
            const BoardCell broughtDown {row, first + L};
            if (broughtDown.Column < static_cast<int>(dividend.size()))
                assign(broughtDown, {CellJob::BroughtDownDigit, stepIndex, -1},
                       dividend[static_cast<std::size_t>(broughtDown.Column)]);
            m_rowEnds.push_back(broughtDown);
        } else {
            m_rowEnds.push_back({row, first + L - 1});
        }
    }
}

CellJob DivisionGuide::job(int row, int column) const
{
    return insideTables(row, column) ? m_roles[row][column].Job : CellJob::None;
}

CellFacts DivisionGuide::facts(int row, int column) const
{
    CellFacts facts;
    if (!insideTables(row, column) || m_roles[row][column].Job == CellJob::None)
        return facts;
    const Role role = m_roles[row][column];
    const Step &step = m_steps[static_cast<std::size_t>(role.Step)];
    facts.Job = role.Job;
    facts.Step = role.Step;
    facts.Divisor = m_divisor;
    facts.Partial = step.Partial;
    facts.QuotientDigit = step.QuotientDigit;
    facts.Remainder = step.Partial - step.QuotientDigit * m_divisor;
    facts.RemainderText = step.RemainderText;
    facts.Expected = m_expected[row][column];
    if (role.Job == CellJob::RemainderDigit)
        facts.Place = role.Place;
    if (role.Job == CellJob::BroughtDownDigit)
        facts.SourceColumn = column;
    return facts;
}

std::optional<MistakeKind> DivisionGuide::classify(int row, int column, std::uint8_t w) const
{
    if (!insideTables(row, column))
        return MistakeKind::NoDigitHere;
    const std::uint8_t expected = m_expected[row][column];
    if (w == expected)
        return std::nullopt;
    switch (m_roles[row][column].Job) {
    case CellJob::None:
        return MistakeKind::NoDigitHere;
    case CellJob::QuotientDigit:
        if (expected == 0)
            return MistakeKind::MissingQuotientZero;
        return w > expected ? MistakeKind::QuotientTooBig : MistakeKind::QuotientTooSmall;
    case CellJob::RemainderDigit:
        return MistakeKind::Subtraction;
    case CellJob::BroughtDownDigit:
        return MistakeKind::BroughtDown;
    }
    return MistakeKind::NoDigitHere;
}

std::optional<BoardCell> DivisionGuide::nextCell(const CellTable<bool> &filled) const
{
    const auto next = std::find_if(m_order.begin(), m_order.end(),
                                   [&](BoardCell cell) { return !filled[cell.Row][cell.Column]; });
    if (next == m_order.end())
        return std::nullopt;
    return *next;
}

std::vector<BoardCell> DivisionGuide::cellsToTint(int row, int column) const
{
    std::vector<BoardCell> cells;
    const CellJob cellJob = job(row, column);
    if (cellJob == CellJob::None)
        return cells;
    const int k = m_roles[row][column].Step;
    if (cellJob == CellJob::BroughtDownDigit) {
        cells.push_back({0, column});
        return cells;
    }
    cells = m_steps[static_cast<std::size_t>(k)].PartialCells;
    if (cellJob == CellJob::RemainderDigit)
        cells.push_back({QuotientRow, QuotientColumn + k});
    for (int i = 0; i < m_divisorLength; ++i)
        cells.push_back({0, DivisorColumn + i});
    return cells;
}

std::vector<BoardCell> DivisionGuide::missingCells(const CellTable<bool> &filled) const
{
    std::vector<BoardCell> missing;
    const bool rowsEnded = std::all_of(m_rowEnds.begin(), m_rowEnds.end(), [&](BoardCell cell) {
        return !insideTables(cell.Row, cell.Column) || filled[cell.Row][cell.Column];
    });
    if (!rowsEnded)
        return missing;
    for (const BoardCell cell : m_order) {
        if (!filled[cell.Row][cell.Column])
            missing.push_back(cell);
    }
    return missing;
}

} // namespace repartix
