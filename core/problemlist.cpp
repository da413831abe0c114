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

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::size_t skipDigits(std::string_view line, std::size_t pos)
{
    while (pos < line.size() && isDigit(line[pos]))
        ++pos;
    return pos;
}

// A number from pos, as a teacher writes it: plain digits ("12345"), or with a dot before every
// group of three ("12.345", "1.234.567"). Gives the digits without the dots and moves pos past
// the number; an empty text, with pos unmoved, when no such number starts there ("98.76"), and
// then misplacedDots tells whether it was the dots that were wrong.
std::string readNumber(std::string_view line, std::size_t &pos, bool &misplacedDots)
{
    const std::size_t start = pos;
    std::size_t end = skipDigits(line, start);
    std::string digits(line.substr(start, end - start));
    bool grouped = false;
    while (end < line.size() && line[end] == '.') {
        const std::size_t groupEnd = skipDigits(line, end + 1);
        if (digits.empty() || groupEnd - end - 1 != 3 || (!grouped && digits.size() > 3)) {
            misplacedDots = !digits.empty();
            return {};
        }
        digits.append(line.substr(end + 1, 3));
        grouped = true;
        end = groupEnd;
    }
    pos = end;
    return digits;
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

ListLine misplacedDots()
{
    return {ListLine::Kind::Refused,
            {},
            "the dots in a number do not mark groups of three digits (\"12.345\")",
            ProblemRefusal::MisplacedDots};
}

ListLine notTwoNumbers()
{
    return {ListLine::Kind::Refused,
            {},
            "it is not a dividend and a divisor separated by spaces, \":\", \"/\" or "
            "\"\xC3\xB7\"",
            ProblemRefusal::NotTwoNumbers};
}

// Why CheckProblem refuses two digit texts, in the order a teacher would fix them.
ListLine refused(std::string_view dividend, std::string_view divisor)
{
    const ProblemRefusal why = RefusalOf(dividend, divisor);
    std::string reason = "it is not an acceptable problem";
    switch (why) {
    case ProblemRefusal::TooManyDigits:
        reason = "a number has more than " + std::to_string(MaxDigits) + " digits";
        break;
    case ProblemRefusal::DividendTooSmall:
        reason = "the dividend must be 2 or more";
        break;
    case ProblemRefusal::DivisorTooSmall:
        reason = "the divisor must be 2 or more";
        break;
    case ProblemRefusal::DivisorNotLess:
        reason = "the divisor must be less than the dividend";
        break;
    case ProblemRefusal::None:
    case ProblemRefusal::NotTwoNumbers:
    case ProblemRefusal::MisplacedDots:
        break;
    }
    return {ListLine::Kind::Refused, {}, std::move(reason), why};
}

} // namespace

ListLine ParseListLine(std::string_view line)
{
    // Whatever follows a "#" is a comment, a whole line or after a problem.
    line = line.substr(0, line.find('#'));
    std::size_t pos = skipBlanks(line, 0);
    if (pos == line.size())
        return {};

    bool wrongDots = false;
    const std::string dividend = readNumber(line, pos, wrongDots);
    if (wrongDots)
        return misplacedDots();

    const std::size_t afterDividend = pos;
    pos = skipBlanks(line, pos);
    const std::size_t separator = separatorAt(line, pos);
    if (separator == 0 && pos == afterDividend)
        return notTwoNumbers(); // "98x7", or nothing after the dividend
    pos = skipBlanks(line, pos + separator);

    const std::string divisor = readNumber(line, pos, wrongDots);
    if (wrongDots)
        return misplacedDots();
    if (dividend.empty() || divisor.empty() || skipBlanks(line, pos) != line.size())
        return notTwoNumbers();

    if (!CheckProblem(dividend, divisor))
        return refused(dividend, divisor);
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
            m_refused.push_back({lineNumber, std::move(line.reason), line.why});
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
