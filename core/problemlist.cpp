// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/problemlist.h"

#include "core/digits.h"
#include "core/exercise.h"

#include <cstdint>
#include <utility>

namespace repartix {

namespace {

constexpr std::string_view NoBreakSpace = "\xC2\xA0";
constexpr std::string_view DivisionSign = "\xC3\xB7"; // ÷

std::size_t skipBlanks(std::string_view line, std::size_t pos)
{
    while (pos < line.size()) {
        if (line[pos] == ' ' || line[pos] == '\t')
            ++pos;
        else if (line.substr(pos).starts_with(NoBreakSpace))
            pos += NoBreakSpace.size();
        else
            break;
    }
    return pos;
}

std::size_t skipDigits(std::string_view line, std::size_t pos)
{
    while (pos < line.size() && line[pos] >= '0' && line[pos] <= '9')
        ++pos;
    return pos;
}

// The symbol between the numbers, if one starts at pos: its length in bytes, else 0.
std::size_t separatorAt(std::string_view line, std::size_t pos)
{
    if (pos < line.size() && (line[pos] == ':' || line[pos] == '/'))
        return 1;
    if (line.substr(pos).starts_with(DivisionSign))
        return DivisionSign.size();
    return 0;
}

ListLine refused(std::string reason)
{
    return {ListLine::Kind::Refused, {}, std::move(reason)};
}

ListLine notTwoNumbers()
{
    return refused("it is not a dividend and a divisor separated by spaces, \":\", \"/\" or "
                   "\"\xC3\xB7\"");
}

// Why CheckProblem refuses two digit texts, in the order a teacher would fix them.
std::string refusal(std::string_view dividend, std::string_view divisor)
{
    if (dividend.size() > MaxDigits || divisor.size() > MaxDigits)
        return "a number has more than " + std::to_string(MaxDigits) + " digits";
    const std::int32_t a = valueOf(dividend);
    const std::int32_t b = valueOf(divisor);
    if (a <= 1)
        return "the dividend must be 2 or more";
    if (b <= 1)
        return "the divisor must be 2 or more";
    if (b >= a)
        return "the divisor must be less than the dividend";
    return "it is not an acceptable problem";
}

} // namespace

ListLine ParseListLine(std::string_view line)
{
    std::size_t pos = skipBlanks(line, 0);
    if (pos == line.size() || line[pos] == '#')
        return {};

    const std::size_t dividendStart = pos;
    pos = skipDigits(line, pos);
    const std::string_view dividend = line.substr(dividendStart, pos - dividendStart);

    const std::size_t afterDividend = pos;
    pos = skipBlanks(line, pos);
    const std::size_t separator = separatorAt(line, pos);
    if (separator == 0 && pos == afterDividend)
        return notTwoNumbers(); // "98x7", or nothing after the dividend
    pos = skipBlanks(line, pos + separator);

    const std::size_t divisorStart = pos;
    pos = skipDigits(line, pos);
    const std::string_view divisor = line.substr(divisorStart, pos - divisorStart);
    if (dividend.empty() || divisor.empty() || skipBlanks(line, pos) != line.size())
        return notTwoNumbers();

    if (!CheckProblem(dividend, divisor))
        return refused(refusal(dividend, divisor));
    return {
        ListLine::Kind::Problem, {WithoutLeadingZeros(dividend), WithoutLeadingZeros(divisor)}, {}};
}

ProblemList::ProblemList(const std::vector<std::string> &lines)
{
    int lineNumber = 0;
    for (const std::string &text : lines) {
        ++lineNumber;
        ListLine line = ParseListLine(text);
        switch (line.kind) {
        case ListLine::Kind::Empty:
            break;
        case ListLine::Kind::Problem:
            m_problems.push_back(std::move(line.problem));
            break;
        case ListLine::Kind::Refused:
            m_refused.push_back({lineNumber, std::move(line.reason)});
            break;
        }
    }
}

const ListedProblem &ProblemList::next()
{
    if (m_next >= m_problems.size())
        m_next = 0;
    return m_problems[m_next++];
}

void TakeListedProblem(ProblemList &list, std::string &dividend, std::string &divisor,
                       const DigitStep &digitStep)
{
    if (list.empty())
        return;
    const ListedProblem &problem = list.next();
    const auto write = [&digitStep](const std::string &digits, std::string &text, int column) {
        writeDigitsStepped(
            text, static_cast<int>(digits.size()), column,
            [&digits](int k) { return digits[std::size_t(k)] - '0'; },
            [&digitStep](int digit, int at) { digitStep(digit, 0, at); });
    };
    write(problem.dividend, dividend, 0);
    write(problem.divisor, divisor, DivisorColumn);
}

} // namespace repartix
