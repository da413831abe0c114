// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/problemchooser.h"

#include "core/digits.h"
#include "core/exercise.h"

#include <algorithm>
#include <cmath>

namespace repartix {

namespace {

// Names a practice, decides which steps a problem gives and chooses each pupil's next problem.
// StepsOf works through the long division column by column and sets one bit for each step the
// problem gives. add turns each record entry into one Standing a method, moving its size step and
// its needs. nextSize and nextPractice read that Standing, and choose draws problems of that size
// until one gives the practice in need. A method that is not in AllMethods shares the last
// Standing.
constexpr std::array<std::string_view, PracticeCount> Names {"cero",  "estimar",       "restar",
                                                             "bajar", "primera_cifra", "tablas"};

// The step that answers each kind of wrong digit, in the order of MistakeKind.
constexpr std::array<Practice, MistakeKindCount> PracticeOfKind {
    Practice::Estimate,  Practice::Estimate,   Practice::Zero,  Practice::Borrow,
    Practice::BringDown, Practice::FirstDigit, Practice::Tables};

// Bit k stands for the Practice with value k; Borrow, with value 2, gives 4. Six practices fit in
// the uint8_t.
PracticeSteps bit(Practice practice)
{
    return PracticeSteps(1u << static_cast<int>(practice));
}

// Whether taking subtrahend from minuend, digit by digit from the units, borrows anywhere.
bool borrows(std::int64_t minuend, std::int64_t subtrahend)
{
    // The columns are checked from the units up, and the loop ends once the subtrahend runs out.
    // For 84 - 78, the units give 4 < 8, so the result is true. For 65 - 65, no column's top is
    // less, so the result is false.
    int borrow = 0;
    for (; subtrahend > 0 || borrow > 0; minuend /= 10, subtrahend /= 10) {
        const int top = int(minuend % 10);
        const int under = int(subtrahend % 10) + borrow;
        if (top < under)
            return true;
        borrow = 0;
    }
    return false;
}

// A method not in AllMethods gives AllMethods.size(); callers clamp this to the last Standing.
std::size_t methodIndex(DivisionMethod method)
{
    return std::size_t(std::find(AllMethods.begin(), AllMethods.end(), method)
                       - AllMethods.begin());
}

} // namespace

std::string_view PracticeName(Practice practice)
{
    return Names[static_cast<std::size_t>(practice)];
}

std::optional<Practice> PracticeNamed(std::string_view name)
{
    const auto at = std::find(Names.begin(), Names.end(), name);
    if (at == Names.end())
        return std::nullopt;
    return Practice(at - Names.begin());
}

PracticeSteps StepsOf(std::string_view dividend, std::string_view divisor)
{
    // Texts that are not digits, or a divisor of zero, give no steps.
    if (!isDigitText(dividend) || !isDigitText(divisor))
        return 0;
    const std::int64_t d = valueOf(divisor);
    if (d < 1)
        return 0;
    const std::string shortDivisor = WithoutLeadingZeros(divisor);
    PracticeSteps steps = 0;
    // Eight and more than eight: the tables a child knows least. A divisor whose second digit is
    // 7 or more (19, 29, 48) makes the first digit's estimate one too big.
    if (shortDivisor.size() >= 2 ? shortDivisor[1] >= '7' : d >= 6)
        steps |= bit(Practice::Estimate);
    const std::string digits = WithoutLeadingZeros(dividend);
    // For 845 : 13, the 8 alone is less than 13 and is skipped. The 84 starts the division with q
    // = 6, which gives Tables, and 84 - 78 borrows, which gives Borrow. Then 65 gives q = 5 with
    // no borrow.
    std::int64_t partial = 0;
    bool started = false;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        partial = partial * 10 + (digits[i] - '0');
        if (!started) {
            if (partial < d) {
                // The divisor's own length of digits is not enough: the quotient starts a
                // column further right.
                if (i + 1 == shortDivisor.size())
                    steps |= bit(Practice::FirstDigit);
                continue;
            }
            started = true;
        } else if (partial < d) {
            // Once started, a partial dividend below the divisor means a quotient digit of 0.
            steps |= bit(Practice::Zero) | bit(Practice::BringDown);
        }
        const std::int64_t q = partial / d;
        if (q >= 6)
            steps |= bit(Practice::Tables);
        if (borrows(partial, q * d))
            steps |= bit(Practice::Borrow);
        partial -= q * d;
    }
    return steps;
}

void PlaceProblem(std::string_view dividendDigits, std::string_view divisorDigits,
                  std::string &dividend, std::string &divisor, const DigitStep &digitStep)
{
    // Row 0 is the statement row, so every digit reaches digitStep at its statement cell.
    const auto write = [&digitStep](std::string_view digits, std::string &text, int column) {
        writeDigitsStepped(
            text, static_cast<int>(digits.size()), column,
            [&digits](int k) { return digits[std::size_t(k)] - '0'; },
            [&digitStep](int digit, int at) { digitStep(digit, 0, at); });
    };
    write(dividendDigits, dividend, 0);
    write(divisorDigits, divisor, DivisorColumn);
}

ProblemChooser::ProblemChooser(std::string pupil) : m_pupil(std::move(pupil)) { }

const ProblemChooser::Standing &ProblemChooser::standing(DivisionMethod method) const
{
    return m_standings[std::min(methodIndex(method), m_standings.size() - 1)];
}

void ProblemChooser::add(const RecordEntry &entry)
{
    // Entries of other pupils, and entries of unknown methods, leave the standing unchanged.
    if (entry.pupil != m_pupil || !entry.knownMethod)
        return;
    Standing &now = m_standings[std::min(methodIndex(entry.method), m_standings.size() - 1)];
    const bool faultless = !entry.left && entry.wrongDigits == 0;
    // The step stays within the SizeSteps indexes 0 to 7. From 2, a faultless division gives 2.25
    // and a faulty one gives 1.25.
    now.sizeStep = std::clamp(now.sizeStep + (faultless ? SizeUp : -SizeDown), 0.0,
                              double(SizeSteps.size() - 1));
    // Several mistake kinds map to Estimate, so a practice counts once however many of its kinds
    // occurred.
    std::array<bool, PracticeCount> mistaken {};
    for (std::size_t kind = 0; kind < PracticeOfKind.size(); ++kind) {
        if (entry.mistakes[kind] > 0)
            mistaken[static_cast<std::size_t>(PracticeOfKind[kind])] = true;
    }
    const PracticeSteps steps = StepsOf(entry.dividend, entry.divisor);
    // Two divisions with the mistake raise a need from 0 to 1 and then to 1.7, which reaches
    // Threshold. A step the problem neither gave nor got wrong keeps its need.
    for (std::size_t p = 0; p < PracticeCount; ++p) {
        if (mistaken[p])
            now.need[p] = now.need[p] * Decay + 1;
        else if (Gives(steps, Practice(p)))
            now.need[p] *= Decay;
    }
}

double ProblemChooser::sizeStep(DivisionMethod method) const
{
    return standing(method).sizeStep;
}

double ProblemChooser::need(DivisionMethod method, Practice practice) const
{
    return standing(method).need[static_cast<std::size_t>(practice)];
}

ProblemSize ProblemChooser::nextSize(DivisionMethod method) const
{
    // The sizeStep 2.75 floors to 2, which gives the 5-by-1 size.
    const int step = int(std::floor(standing(method).sizeStep + 1e-9));
    return SizeSteps[std::size_t(std::clamp(step, 0, int(SizeSteps.size()) - 1))];
}

std::optional<Practice> ProblemChooser::nextPractice(DivisionMethod method) const
{
    const auto &need = standing(method).need;
    // Of equal needs, max_element takes the first, so the lower Practice value wins.
    const auto most = std::max_element(need.begin(), need.end());
    if (*most < Threshold)
        return std::nullopt;
    return Practice(most - need.begin());
}

ChosenProblem ProblemChooser::choose(DivisionMethod method, const RandomDraw &random,
                                     std::optional<ProblemSize> size) const
{
    const ProblemSize drawn = size.value_or(nextSize(method));
    const std::optional<Practice> practice = nextPractice(method);
    const DigitStep none = [](int, int, int) {};
    ChosenProblem chosen;
    const auto draw = [&] {
        NewProblem(chosen.dividend, chosen.divisor, drawn.dividendDigits - 1,
                   std::uint8_t(drawn.divisorDigits), method, random, none);
    };
    // The first draw is returned as it is when no practice is needed. Otherwise up to
    // PracticeDraws draws are checked, and the draw made after the last check is returned
    // unchecked, with practice left empty.
    draw();
    if (!practice)
        return chosen;
    for (int attempt = 0; attempt < PracticeDraws; ++attempt) {
        if (Gives(StepsOf(chosen.dividend, chosen.divisor), *practice)) {
            chosen.practice = practice;
            return chosen;
        }
        draw();
    }
    return chosen;
}

} // namespace repartix
