// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/divisionguide.h"
#include "core/problemrules.h"
#include "core/recordreader.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace repartix {

// A step of long division a chosen problem can give to practise, each answering kinds of wrong
// digit: what the record's column "practica" and the start note's key "practica.<name>" name.
enum class Practice {
    Zero, // a zero inside the quotient: forgotten zeros
    Estimate, // a divisor whose first digit misleads the estimate: quotient digits too big or small
    Borrow, // differences that need a borrow: subtraction mistakes
    BringDown, // a partial dividend still smaller than the divisor after a digit brought down
    FirstDigit, // the first quotient digit over the second dividend digit: a digit where none goes
    Tables, // quotient digits of 6 and more, the hard tables: products written wrong
};
inline constexpr int PracticeCount = 6;

// "cero", "estimar", "restar", "bajar", "primera_cifra", "tablas".
std::string_view PracticeName(Practice practice);
std::optional<Practice> PracticeNamed(std::string_view name);

// Which steps a problem gives to practise, as a bit set by Practice. For digit texts that passed
// CheckProblem.
using PracticeSteps = std::uint8_t;
PracticeSteps StepsOf(std::string_view dividend, std::string_view divisor);
constexpr bool Gives(PracticeSteps steps, Practice practice)
{
    return (steps >> static_cast<int>(practice)) & 1;
}

// The digit counts of a problem.
struct ProblemSize
{
    int dividendDigits = 5;
    int divisorDigits = 1;
    friend bool operator==(const ProblemSize &, const ProblemSize &) = default;
};

// The sizes a pupil goes through, smallest first; the start is today's first draw, 5 by 1.
inline constexpr std::array<ProblemSize, 8> SizeSteps {
    {{3, 1}, {4, 1}, {5, 1}, {6, 1}, {6, 2}, {7, 2}, {8, 2}, {8, 3}}};
inline constexpr int StartSizeStep = 2;

struct ChosenProblem
{
    std::string dividend;
    std::string divisor;
    std::optional<Practice> practice; // none for an ordinary random problem
};

// Writes a problem's digits into the texts, each handed to digitStep with its statement-row cell
// first, as TakeListedProblem does: the dividend from column 0, the divisor from DivisorColumn.
void PlaceProblem(std::string_view dividendDigits, std::string_view divisorDigits,
                  std::string &dividend, std::string &divisor, const DigitStep &digitStep);

// Chooses a pupil's next problem from their divisions, all runs, one method apart from another.
// The size follows a weighted staircase: a step up a quarter for a division finished without a
// wrong digit, three quarters down for one left or with any wrong digit, so that it settles where
// three divisions in four are faultless. For each step to practise a need decays by Decay with
// every division that gave that step and rises by 1 with every division that had a mistake of its
// kinds; at Threshold and over (two recent divisions with the mistake) the problem practises the
// step in most need. Keeps a few numbers a method, whatever the record's length.
class ProblemChooser
{
public:
    static constexpr double SizeUp = 0.25;
    static constexpr double SizeDown = 0.75;
    static constexpr double Decay = 0.7;
    static constexpr double Threshold = 1.5;
    // Draws looked at for a problem that gives the step before an ordinary one is taken.
    static constexpr int PracticeDraws = 400;

    // The divisions of this pupil ("" for lines without one) count; others' are passed over.
    explicit ProblemChooser(std::string pupil = {});

    const std::string &pupil() const { return m_pupil; }

    // A division of the record or of this run, in the order they were done.
    void add(const RecordEntry &entry);

    // The size the next problem of the method takes.
    ProblemSize nextSize(DivisionMethod method) const;
    // The step the next problem of the method practises, if any.
    std::optional<Practice> nextPractice(DivisionMethod method) const;

    // The next problem: of size when given (the digit-count buttons chose it), else of
    // nextSize; giving nextPractice when one is needed and a draw gives it, on the method's board.
    ChosenProblem choose(DivisionMethod method, const RandomDraw &random,
                         std::optional<ProblemSize> size = std::nullopt) const;

    // How far along the sizes the method is: StartSizeStep with no divisions.
    double sizeStep(DivisionMethod method) const;
    double need(DivisionMethod method, Practice practice) const;

private:
    struct Standing
    {
        double sizeStep = StartSizeStep;
        std::array<double, PracticeCount> need {};
    };
    const Standing &standing(DivisionMethod method) const;

    std::string m_pupil;
    std::array<Standing, AllMethods.size()> m_standings {};
};

} // namespace repartix
