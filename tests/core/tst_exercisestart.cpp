// SPDX-License-Identifier: GPL-3.0-or-later
// The start of an exercise, without a window: counters, the problem played, the laid-out tables.
#include "core/exercisestart.h"

#include <QtTest>
#include <vector>

using namespace repartix;

namespace {

// Draws handed out in order; a test that asks for more than it scripted fails on 0.5.
RandomDraw scripted(std::vector<double> draws)
{
    return [draws = std::move(draws), next = std::size_t(0)]() mutable {
        return next < draws.size() ? draws[next++] : 0.5;
    };
}

// What a finished exercise of 9876 / 7 with mistakes leaves behind, and settings of the run.
Exercise afterAnotherExercise()
{
    Exercise exercise;
    exercise.ErrorCount = 5;
    exercise.CellsFilled = 11;
    exercise.CellsToFill = 11;
    exercise.MarkedWrong[3][4] = true;
    exercise.CellFilled[1][10] = true;
    exercise.ExpectedDigit[7][2] = 4;
    exercise.SelectedDigit = 6;
    exercise.DividendExtraDigits = 6;
    exercise.DivisorDigits = 3;
    return exercise;
}

int expectedCells(const Exercise &exercise)
{
    int count = 0;
    for (const auto &row : exercise.ExpectedDigit)
        for (const std::uint8_t digit : row)
            count += digit != NoDigit;
    return count;
}

} // namespace

class TstExerciseStart : public QObject
{
    Q_OBJECT

private slots:
    void problemPlayed_data();
    void problemPlayed();
    void previousExerciseLeavesNothingBehind();
};

void TstExerciseStart::problemPlayed_data()
{
    QTest::addColumn<QString>("dividend");
    QTest::addColumn<QString>("divisor");
    QTest::addColumn<QString>("playedDividend");
    QTest::addColumn<QString>("playedDivisor");
    QTest::addColumn<bool>("replaced");
    QTest::addColumn<int>("cellsToFill");
    QTest::addColumn<QString>("method");

    // Fallback draws are 0.0 and 0.99: dividend 1000, divisor 9.
    // clang-format off
    QTest::newRow("an acceptable problem is played as typed")
        << "9876" << "7" << "9876" << "7" << false << 11 << "abreviado";
    QTest::newRow("leading zeros are dropped before the layout")
        << "0045" << "02" << "45" << "2" << false << 5 << "abreviado";
    QTest::newRow("a divisor of one is replaced") << "50" << "1" << "1000" << "9" << true << 8 << "abreviado";
    QTest::newRow("empty boxes are replaced") << "" << "" << "1000" << "9" << true << 8 << "abreviado";
    QTest::newRow("pasted letters are replaced") << "12a4" << "3" << "1000" << "9" << true << 8 << "abreviado";
    QTest::newRow("nine digits are replaced") << "123456789" << "3" << "1000" << "9" << true << 8 << "abreviado";
    QTest::newRow("written subtractions play a problem that fits")
        << "845" << "13" << "845" << "13" << false << 9 << "restas";
    QTest::newRow("a problem too tall for written subtractions is replaced")
        << "99999999" << "2" << "1000" << "9" << true << 11 << "restas";
    // clang-format on
}

void TstExerciseStart::problemPlayed()
{
    QFETCH(QString, dividend);
    QFETCH(QString, divisor);
    QFETCH(QString, playedDividend);
    QFETCH(QString, playedDivisor);
    QFETCH(bool, replaced);
    QFETCH(int, cellsToFill);
    QFETCH(QString, method);

    Exercise exercise;
    const ExerciseProblem problem
        = StartExercise(dividend.toStdString(), divisor.toStdString(), scripted({0.0, 0.99}),
                        exercise, *MethodNamed(method.toStdString()));
    QCOMPARE(QString::fromStdString(problem.Dividend), playedDividend);
    QCOMPARE(QString::fromStdString(problem.Divisor), playedDivisor);
    QCOMPARE(problem.Replaced, replaced);
    // The layout is of the problem played, never of the refused one.
    QCOMPARE(exercise.CellsToFill, cellsToFill);
    QCOMPARE(expectedCells(exercise), cellsToFill);
    // The first quotient digit waits in the first quotient cell.
    const QString quotient = QString::number(playedDividend.toInt() / playedDivisor.toInt());
    QCOMPARE(int(exercise.ExpectedDigit[1][10]), quotient.at(0).digitValue());
}

void TstExerciseStart::previousExerciseLeavesNothingBehind()
{
    Exercise exercise = afterAnotherExercise();
    // The last one was taking the school's way at a zero, with a difference's optional zero.
    exercise.OptionalDigit[2][0] = 0;
    exercise.OtherWayDigit[1][3] = 8;
    exercise.Way = ZeroWay::Open;
    StartExercise("4", "2", scripted({}), exercise);
    QCOMPARE(exercise.OptionalDigit[2][0], NoDigit);
    QCOMPARE(exercise.OtherWayDigit[1][3], NoDigit);
    QCOMPARE(exercise.Way, ZeroWay::Single);

    // Mistakes of one division never count in the next one's result.
    QCOMPARE(exercise.ErrorCount, 0);
    QCOMPARE(exercise.CellsFilled, 0);
    QCOMPARE(exercise.CellsToFill, 2); // quotient 2, remainder 0
    QVERIFY(!exercise.MarkedWrong[3][4]);
    QVERIFY(!exercise.CellFilled[1][10]);
    QCOMPARE(exercise.ExpectedDigit[7][2], NoDigit);
    QCOMPARE(exercise.ExpectedDigit[1][10], 2);

    // The settings of the run stay.
    const Exercise before = afterAnotherExercise();
    QCOMPARE(exercise.SelectedDigit, before.SelectedDigit);
    QCOMPARE(exercise.DividendExtraDigits, before.DividendExtraDigits);
    QCOMPARE(exercise.DivisorDigits, before.DivisorDigits);
}

QTEST_APPLESS_MAIN(TstExerciseStart)
#include "tst_exercisestart.moc"
