// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/problemchooser.h"

#include <QTest>
#include <random>

using namespace repartix;

// Drives ProblemChooser with simulated pupils whose fixed habit turns into record entries, and
// checks which practice step and problem size the chooser picks next. Each round calls choose,
// lets the pupil divide, then feeds the resulting entry back through add, so the chooser's history
// comes only from those entries. A pupil makes its mistake only on problems whose StepsOf gives
// the matching step, and stopping the mistakes must make the practice fade and the size recover.
// The other tests check StepsOf on known problems, that only entries of the chooser's pupil in the
// asked method count, and that a requested size survives an active practice.
Q_DECLARE_METATYPE(repartix::DivisionMethod)
Q_DECLARE_METATYPE(std::optional<repartix::Practice>)

namespace {

// How a simulated pupil does a division.
enum class Habit {
    ForgetsTheZero, // a missing zero wherever the quotient has one inside
    EstimatesOneTooBig, // a quotient digit too big wherever the divisor misleads the estimate
    BorrowsWrongly, // a remainder digit wrong wherever a difference needs a borrow
    NoMistakes,
    LeavesEveryDivision,
};

// divide fills an entry as the pupil would record it. A mistake is recorded only when the problem
// gives the step the habit concerns, so an ordinary problem comes back faultless.
struct Simulated
{
    Habit habit;
    DivisionMethod method;
    // Once set, the pupil makes no more mistakes and no longer leaves divisions.
    bool mistakesStopped = false;

    RecordEntry divide(const ChosenProblem &problem) const
    {
        RecordEntry entry;
        entry.dividend = problem.dividend;
        entry.divisor = problem.divisor;
        entry.method = method;
        entry.pupil = "Ana";
        // Records which practice the problem was chosen for, or "" when it was chosen for none.
        entry.practice = problem.practice ? std::string(PracticeName(*problem.practice)) : "";
        const PracticeSteps steps = StepsOf(problem.dividend, problem.divisor);
        const auto mistake = [&](Practice step, MistakeKind kind) {
            // A single wrong digit of the matching kind is enough for the entry to count as a
            // mistake.
            if (!mistakesStopped && Gives(steps, step)) {
                entry.mistakes[static_cast<std::size_t>(kind)] = 1;
                entry.wrongDigits = 1;
            }
        };
        switch (habit) {
        case Habit::ForgetsTheZero:
            mistake(Practice::Zero, MistakeKind::MissingQuotientZero);
            break;
        case Habit::EstimatesOneTooBig:
            mistake(Practice::Estimate, MistakeKind::QuotientTooBig);
            break;
        case Habit::BorrowsWrongly:
            mistake(Practice::Borrow, MistakeKind::Subtraction);
            break;
        case Habit::NoMistakes:
            break;
        case Habit::LeavesEveryDivision:
            entry.left = !mistakesStopped;
            break;
        }
        return entry;
    }
};

// Leaving a division counts as a mistake too, so the leaving pupil's entries satisfy the
// five-in-a-row search as well.
bool madeMistake(const RecordEntry &entry)
{
    return entry.wrongDigits > 0 || entry.left;
}

} // namespace

class TstProblemChooser : public QObject
{
    Q_OBJECT

private slots:
    void simulatedPupils_data();
    void simulatedPupils();
    void stepsOfAProblem_data();
    void stepsOfAProblem();
    void onlyThePupilsLinesInTheMethodCount_data();
    void onlyThePupilsLinesInTheMethodCount();
    void aGivenSizeIsKeptWhilePractising();
};

void TstProblemChooser::simulatedPupils_data()
{
    // The habit travels as an int because only DivisionMethod and std::optional<Practice> are
    // declared as metatypes here.
    QTest::addColumn<int>("habit");
    QTest::addColumn<DivisionMethod>("method");
    QTest::addColumn<std::optional<Practice>>("practice");

    QTest::newRow("a pupil who always forgets the zero gets zeros inside the quotient")
        << int(Habit::ForgetsTheZero) << DivisionMethod::Abbreviated
        << std::optional(Practice::Zero);
    QTest::newRow("a pupil who always estimates one too big gets misleading divisors")
        << int(Habit::EstimatesOneTooBig) << DivisionMethod::Abbreviated
        << std::optional(Practice::Estimate);
    QTest::newRow("a pupil who borrows wrongly in written subtractions gets borrows")
        << int(Habit::BorrowsWrongly) << DivisionMethod::Subtractions
        << std::optional(Practice::Borrow);
    QTest::newRow("a pupil who makes no mistakes gets ordinary problems, ever larger")
        << int(Habit::NoMistakes) << DivisionMethod::English << std::optional<Practice>();
    QTest::newRow("a pupil who leaves every division gets smaller ones")
        << int(Habit::LeavesEveryDivision) << DivisionMethod::Abbreviated
        << std::optional<Practice>();
}

void TstProblemChooser::simulatedPupils()
{
    QFETCH(int, habit);
    QFETCH(DivisionMethod, method);
    QFETCH(std::optional<Practice>, practice);
    // The fixed seed makes the 200 rounds, and so every count checked below, repeatable.
    std::mt19937 engine(38);
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    const RandomDraw random = [&] { return uniform(engine); };

    ProblemChooser chooser("Ana");
    Simulated pupil {Habit(habit), method};
    std::vector<ChosenProblem> problems;
    std::vector<RecordEntry> done;
    for (int i = 0; i < 200; ++i) {
        problems.push_back(chooser.choose(method, random));
        done.push_back(pupil.divide(problems.back()));
        chooser.add(done.back());
    }

    if (practice) {
        // Once the last five divisions each held the mistake, at least 6 of the next 10 give its
        // step, and over the whole run at least as many.
        std::size_t fiveInARow = 5;
        // Finds the first index whose preceding five entries all hold a mistake, with ten problems
        // still after it. For example, if entries 3 to 7 are the first run of five mistakes,
        // fiveInARow ends at 8.
        while (
            fiveInARow + 10 <= done.size()
            && !std::all_of(done.begin() + fiveInARow - 5, done.begin() + fiveInARow, madeMistake))
            ++fiveInARow;
        QVERIFY2(fiveInARow + 10 <= done.size(), "the pupil never made the mistake five times");
        const auto givesStep = [&](const ChosenProblem &p) {
            return Gives(StepsOf(p.dividend, p.divisor), *practice);
        };
        QVERIFY(std::count_if(problems.begin() + fiveInARow, problems.begin() + fiveInARow + 10,
                              givesStep)
                >= 6);
        const auto practised = std::count_if(
            problems.begin() + fiveInARow, problems.end(),
            [&](const ChosenProblem &p) { return p.practice == practice && givesStep(p); });
        // Multiplying both sides avoids a division: at least 60 % of the problems from fiveInARow
        // on must be chosen for that practice and also give its step. For example, 150 remaining
        // problems need at least 90.
        QVERIFY2(practised * 10 >= 6 * qint64(problems.size() - fiveInARow),
                 qPrintable(QString::number(practised)));
        // No other step is practised for a mistake the pupil does not make.
        QVERIFY(std::all_of(problems.begin(), problems.end(), [&](const ChosenProblem &p) {
            return !p.practice || p.practice == practice;
        }));
    } else {
        // A pupil without a habit mistake is never given a practice, even when leaving every
        // division.
        QVERIFY(std::none_of(problems.begin(), problems.end(),
                             [](const ChosenProblem &p) { return p.practice.has_value(); }));
    }

    // Sizes: after ten faultless divisions of today's first size every next one is larger; after
    // five left, every next one has fewer dividend digits; and the others between.
    const ProblemSize start = SizeSteps[StartSizeStep];
    // The first ten problems are exempt, so the sizes have time to move. From then on, a faultless
    // pupil always gets more dividend or divisor digits than the start size, and a leaving pupil
    // always gets fewer dividend digits.
    for (std::size_t i = 10; i < problems.size(); ++i) {
        const ProblemSize size {int(problems[i].dividend.size()), int(problems[i].divisor.size())};
        if (Habit(habit) == Habit::NoMistakes)
            QVERIFY2(size.dividendDigits > start.dividendDigits
                         || size.divisorDigits > start.divisorDigits,
                     problems[i].dividend.c_str());
        if (Habit(habit) == Habit::LeavesEveryDivision && i >= 5)
            QVERIFY2(size.dividendDigits < start.dividendDigits, problems[i].dividend.c_str());
    }
    // After 200 faultless divisions the chooser has reached the largest size step, and after 200
    // left ones the smallest.
    if (Habit(habit) == Habit::NoMistakes)
        QCOMPARE(chooser.nextSize(method), SizeSteps.back());
    if (Habit(habit) == Habit::LeavesEveryDivision)
        QCOMPARE(chooser.nextSize(method), SizeSteps.front());

    // The mistakes stop: the practice fades within a few divisions, and a pupil who stopped
    // leaving climbs again.
    pupil.mistakesStopped = true;
    std::vector<ChosenProblem> after;
    for (int i = 0; i < 20; ++i) {
        after.push_back(chooser.choose(method, random));
        chooser.add(pupil.divide(after.back()));
    }
    // The first five problems after the change may still carry the practice. None after them may.
    QVERIFY(std::none_of(after.begin() + 5, after.end(),
                         [](const ChosenProblem &p) { return p.practice.has_value(); }));
    if (Habit(habit) == Habit::LeavesEveryDivision)
        QVERIFY(chooser.sizeStep(method) > StartSizeStep);
}

void TstProblemChooser::stepsOfAProblem_data()
{
    QTest::addColumn<QString>("dividend");
    QTest::addColumn<QString>("divisor");
    // Names are given in any order. The test sorts them by their Practice value before comparing.
    QTest::addColumn<QString>("steps"); // practice names, in the order of Practice

    QTest::newRow("4218 : 6 starts a column right, has a zero inside and the 7 times table")
        << "4218"
        << "6"
        << "cero estimar bajar primera_cifra tablas";
    QTest::newRow("848 : 4 gives nothing to practise") << "848"
                                                       << "4"
                                                       << "";
    QTest::newRow("5214 : 29 misleads the estimate, borrows and needs the 7 and 9 times tables")
        << "5214"
        << "29"
        << "estimar restar tablas";
    QTest::newRow("731 : 3 borrows only in its last subtraction, 11 - 9") << "731"
                                                                          << "3"
                                                                          << "restar";
    QTest::newRow("1150 : 23 starts a column right and ends in a zero")
        << "1150"
        << "23"
        << "primera_cifra cero bajar";
    QTest::newRow("97 : 12 starts where a two-digit divisor starts") << "97"
                                                                     << "12"
                                                                     << "tablas";
}

void TstProblemChooser::stepsOfAProblem()
{
    QFETCH(QString, dividend);
    QFETCH(QString, divisor);
    QFETCH(QString, steps);
    const PracticeSteps given = StepsOf(dividend.toStdString(), divisor.toStdString());
    QStringList names;
    // Collects the given steps in the order of the Practice values, which is the order the sorted
    // expected list must match.
    for (int p = 0; p < PracticeCount; ++p) {
        if (Gives(given, Practice(p)))
            names << QString::fromUtf8(PracticeName(Practice(p)));
    }
    QStringList expected = steps.split(u' ', Qt::SkipEmptyParts);
    std::sort(expected.begin(), expected.end(), [](const QString &a, const QString &b) {
        // Dereferencing assumes every name in the data is one PracticeNamed knows.
        return *PracticeNamed(a.toStdString()) < *PracticeNamed(b.toStdString());
    });
    QCOMPARE(names, expected);
}

void TstProblemChooser::onlyThePupilsLinesInTheMethodCount_data()
{
    QTest::addColumn<QString>("pupil");
    QTest::addColumn<DivisionMethod>("method");
    QTest::addColumn<bool>("knownMethod");
    QTest::addColumn<bool>("counts");

    QTest::newRow("the pupil's own lines in the method count")
        << "Ana" << DivisionMethod::Abbreviated << true << true;
    QTest::newRow("another pupil's do not")
        << "Luis" << DivisionMethod::Abbreviated << true << false;
    QTest::newRow("a line without a pupil is not theirs")
        << "" << DivisionMethod::Abbreviated << true << false;
    QTest::newRow("their lines in another method count for that method only")
        << "Ana" << DivisionMethod::Subtractions << true << false;
    QTest::newRow("a line of a method the program does not know does not count")
        << "Ana" << DivisionMethod::Abbreviated << false << false;
}

// Five identical entries, each with a missing quotient zero, are enough to trigger a practice and
// move the size when they count. When they do not count, the chooser stays at no practice and the
// start size.
void TstProblemChooser::onlyThePupilsLinesInTheMethodCount()
{
    QFETCH(QString, pupil);
    QFETCH(DivisionMethod, method);
    QFETCH(bool, knownMethod);
    QFETCH(bool, counts);
    ProblemChooser chooser("Ana");
    for (int i = 0; i < 5; ++i) {
        RecordEntry entry;
        entry.dividend = "40506";
        entry.divisor = "5";
        entry.pupil = pupil.toStdString();
        entry.method = method;
        entry.knownMethod = knownMethod;
        entry.wrongDigits = 1;
        entry.mistakes[static_cast<std::size_t>(MistakeKind::MissingQuotientZero)] = 1;
        chooser.add(entry);
    }
    QCOMPARE(chooser.nextPractice(DivisionMethod::Abbreviated).has_value(), counts);
    // A counted run of mistakes moves the next size away from the start step, so a change in size
    // shows that the entries counted.
    QCOMPARE(chooser.nextSize(DivisionMethod::Abbreviated) != SizeSteps[StartSizeStep], counts);
}

// Three forgotten-zero entries give an unnamed chooser the Zero practice. Each requested size, 7
// by 1 and 8 by 3, must then be kept exactly while the chosen problem still gives the Zero step.
void TstProblemChooser::aGivenSizeIsKeptWhilePractising()
{
    ProblemChooser chooser;
    RecordEntry forgotten;
    forgotten.dividend = "40506";
    forgotten.divisor = "5";
    forgotten.wrongDigits = 1;
    forgotten.mistakes[static_cast<std::size_t>(MistakeKind::MissingQuotientZero)] = 1;
    for (int i = 0; i < 3; ++i)
        chooser.add(forgotten);
    std::mt19937 engine(1);
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    for (const ProblemSize size : {ProblemSize {7, 1}, ProblemSize {8, 3}}) {
        const ChosenProblem chosen = chooser.choose(
            DivisionMethod::Abbreviated, [&] { return uniform(engine); }, size);
        QCOMPARE(int(chosen.dividend.size()), size.dividendDigits);
        QCOMPARE(int(chosen.divisor.size()), size.divisorDigits);
        QCOMPARE(chosen.practice, std::optional(Practice::Zero));
        QVERIFY(Gives(StepsOf(chosen.dividend, chosen.divisor), Practice::Zero));
    }
}

// Runs the test slots under a QCoreApplication, without any GUI.
QTEST_GUILESS_MAIN(TstProblemChooser)
#include "tst_problemchooser.moc"
