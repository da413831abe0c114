// SPDX-License-Identifier: GPL-3.0-or-later
// One division without a window: the notes and help live as long as it does, the way out's two
// presses, the keyboard cursor following presses and help.
#include "core/divisioninprogress.h"

#include <QTest>
#include <array>
#include <vector>

using namespace repartix;

namespace {

constexpr int Cell = 600; // twips

// 452 : 7 = 64 remainder 4, written as the board has it.
struct Division
{
    DivisionInProgress division;

    Division()
    {
        division.start("452", "7", [] { return 0.0; });
    }

    PlacementOutcome write(int row, int column, int digit)
    {
        division.selectDigit(static_cast<std::uint8_t>(digit));
        return division.press(column * Cell + Cell / 2, row * Cell + Cell / 2, Cell, Cell);
    }

    void finish()
    {
        const Exercise &exercise = division.exercise();
        for (int row = 1; row < TableSize; ++row)
            for (int column = 0; column < TableSize; ++column)
                if (exercise.ExpectedDigit[row][column] != NoDigit
                    && !exercise.CellFilled[row][column])
                    write(row, column, exercise.ExpectedDigit[row][column]);
    }
};

enum class Ending { Left, Finished, Closed };

} // namespace

Q_DECLARE_METATYPE(Ending)

class TstDivisionInProgress : public QObject
{
    Q_OBJECT

private slots:
    void helpWhileTheDivisionRuns();
    void noNoteNoHelpOnceItIsOver_data();
    void noNoteNoHelpOnceItIsOver();
    void wayOutTakesTwoPresses();
    void writingOrHelpCancelsTheQuestion();
    void cursorFollowsPressesAndStartsHome();
    void nextCellIsReachedWithoutHelp();
    void summaryTellsHowItEnded_data();
    void summaryTellsHowItEnded();
    void solutionShownAfterTheWayOut();
    void refusalSaysWhy_data();
    void refusalSaysWhy();
};

void TstDivisionInProgress::helpWhileTheDivisionRuns()
{
    Division play;
    QVERIFY(play.division.running());
    play.write(1, 10, 6);
    // The next cell the method writes is the remainder's units under 45: the cursor goes there.
    QVERIFY(play.division.help());
    QCOMPARE(play.division.cursor().Row, 1);
    QCOMPARE(play.division.cursor().Column, 1);
    QVERIFY(play.division.notes().note());
    QCOMPARE(play.division.notes().counts().HelpAsked, 1);
}

void TstDivisionInProgress::noNoteNoHelpOnceItIsOver_data()
{
    QTest::addColumn<Ending>("ending");
    QTest::newRow("left with two presses") << Ending::Left;
    QTest::newRow("finished") << Ending::Finished;
}

void TstDivisionInProgress::noNoteNoHelpOnceItIsOver()
{
    QFETCH(Ending, ending);
    Division play;
    play.write(1, 10, 3); // wrong: 3 x 7 leaves more than 7
    play.division.help();
    if (ending == Ending::Left) {
        QCOMPARE(play.division.leavePress(), DivisionInProgress::LeaveStep::Asked);
        QCOMPARE(play.division.leavePress(), DivisionInProgress::LeaveStep::Left);
    } else {
        play.finish();
        QCOMPARE(play.division.exercise().CellsFilled, play.division.exercise().CellsToFill);
    }
    QVERIFY(!play.division.running());
    QVERIFY(!play.division.notes().note());
    // What the division counted stays for its record line.
    const NoteCounts counted = play.division.notes().counts();
    QCOMPARE(counted.HelpAsked, 1);
    const BoardCursor cursor = play.division.cursor();

    QVERIFY(!play.division.help());
    QCOMPARE(play.division.cursor().Row, cursor.Row);
    QCOMPARE(play.division.cursor().Column, cursor.Column);
    play.write(2, 5, 9); // a press on the board after the end: judged, never explained
    QVERIFY(!play.division.notes().note());
    QCOMPARE(play.division.notes().counts().HelpAsked, counted.HelpAsked);
    QCOMPARE(play.division.notes().counts().Mistakes, counted.Mistakes);
    QCOMPARE(play.division.leavePress(), DivisionInProgress::LeaveStep::Nothing);

    // The next start brings the notes back.
    play.division.start("452", "7", [] { return 0.0; });
    QVERIFY(play.division.help());
    QCOMPARE(play.division.notes().counts().HelpAsked, 1);
}

void TstDivisionInProgress::wayOutTakesTwoPresses()
{
    DivisionInProgress idle;
    QCOMPARE(idle.leavePress(), DivisionInProgress::LeaveStep::Nothing);
    QVERIFY(!idle.leaveQuestionOpen());

    Division play;
    QCOMPARE(play.division.leavePress(), DivisionInProgress::LeaveStep::Asked);
    QVERIFY(play.division.leaveQuestionOpen());
    QVERIFY(play.division.running());
    QCOMPARE(play.division.leavePress(), DivisionInProgress::LeaveStep::Left);
    QVERIFY(!play.division.running());
    QVERIFY(!play.division.leaveQuestionOpen());
}

void TstDivisionInProgress::writingOrHelpCancelsTheQuestion()
{
    Division play;
    play.division.leavePress();
    play.write(1, 10, 6);
    QVERIFY(!play.division.leaveQuestionOpen());
    QCOMPARE(play.division.leavePress(), DivisionInProgress::LeaveStep::Asked);
    play.division.help(); // its note takes the question's place
    QCOMPARE(play.division.leavePress(), DivisionInProgress::LeaveStep::Asked);
    // A press on the statement row is no writing: the question stays.
    play.write(0, 1, 5);
    QCOMPARE(play.division.leavePress(), DivisionInProgress::LeaveStep::Left);
}

void TstDivisionInProgress::cursorFollowsPressesAndStartsHome()
{
    Division play;
    play.division.moveCursor(CursorStep::Down);
    QCOMPARE(play.division.cursor().Row, 2);
    play.write(2, 3, 7);
    QCOMPARE(play.division.cursor().Row, 2);
    QCOMPARE(play.division.cursor().Column, 3);
    QCOMPARE(play.division.marks()[2][3].Verdict, PlacementVerdict::WrongDigit);
    QVERIFY(!play.division.placeCursor(0, 3)); // the statement row takes no cursor
    QCOMPARE(play.division.cursor().Row, 2);

    play.division.start("9876", "7", [] { return 0.0; });
    QCOMPARE(play.division.cursor().Row, BoardCursor {}.Row);
    QCOMPARE(play.division.cursor().Column, BoardCursor {}.Column);
    QCOMPARE(play.division.marks()[2][3].Verdict, PlacementVerdict::Ignored);

    // The English layout's quotient is above the dividend, its statement on row 1: 845 : 13
    // starts above the 4; the statement row is read with the arrows but takes no digit, and
    // nothing sends the cursor there.
    play.division.setMethod(DivisionMethod::English);
    play.division.start("845", "13", [] { return 0.0; });
    QCOMPARE(play.division.cursor().Row, 0);
    QCOMPARE(play.division.cursor().Column, 3);
    QCOMPARE(play.division.statementRow(), 1);
    play.division.moveCursor(CursorStep::Down);
    QCOMPARE(play.division.cursor().Row, 1);
    QVERIFY(!play.division.placeCursor(1, 3));
    play.write(1, 3, 8);
    QCOMPARE(int {play.division.exercise().ErrorCount}, 0);
    QCOMPARE(play.division.marks()[1][3].Verdict, PlacementVerdict::Ignored);
}

void TstDivisionInProgress::nextCellIsReachedWithoutHelp()
{
    Division play;
    play.write(1, 10, 6);
    play.division.moveCursor(CursorStep::Down);
    // The cursor goes where help would send it, with no note and nothing counted.
    const BoardCell next = *play.division.guide().nextCell(play.division.exercise().CellFilled);
    QVERIFY(play.division.cursorToNextCell());
    QCOMPARE(play.division.cursor().Row, next.Row);
    QCOMPARE(play.division.cursor().Column, next.Column);
    QVERIFY(!play.division.notes().note());
    QCOMPARE(play.division.notes().counts().HelpAsked, 0);
    // Help, for comparison, goes to the same cell and counts.
    play.division.moveCursor(CursorStep::Down);
    QVERIFY(play.division.help());
    QCOMPARE(play.division.cursor().Row, next.Row);
    QCOMPARE(play.division.cursor().Column, next.Column);
    QCOMPARE(play.division.notes().counts().HelpAsked, 1);

    // Nothing is left to reach once it is finished.
    play.finish();
    QVERIFY(!play.division.cursorToNextCell());
}

void TstDivisionInProgress::summaryTellsHowItEnded_data()
{
    QTest::addColumn<Ending>("ending");
    QTest::newRow("left with two presses") << Ending::Left;
    QTest::newRow("finished") << Ending::Finished;
    QTest::newRow("the window closed during it") << Ending::Closed;
}

void TstDivisionInProgress::summaryTellsHowItEnded()
{
    QFETCH(Ending, ending);
    // Typed with leading zeros: the summary holds the problem as it was laid out.
    Division play;
    play.division.setMethod(DivisionMethod::Subtractions);
    play.division.start("00452", "07", [] { return 0.0; });
    // A method chosen for the next division does not change the one that runs.
    play.division.setMethod(DivisionMethod::English);
    const Exercise &exercise = play.division.exercise();
    // The first quotient digit, wrong: 3 x 7 leaves more than 7.
    const DivisionGuide &guide = play.division.guide();
    const BoardCell first = guide.writingOrder().front();
    play.write(first.Row, first.Column, 3);
    play.division.help();
    if (ending == Ending::Left) {
        play.division.leavePress();
        play.division.leavePress();
    } else if (ending == Ending::Closed) {
        play.division.leave();
    } else {
        play.finish();
    }
    const DivisionSummary summary = play.division.summary();
    QCOMPARE(summary.Dividend, std::string("452"));
    QCOMPARE(summary.Divisor, std::string("7"));
    QCOMPARE(summary.Method, DivisionMethod::Subtractions);
    QCOMPARE(summary.Left, ending != Ending::Finished);
    QCOMPARE(summary.WrongDigits, std::int16_t(1));
    QCOMPARE(summary.DigitsToWrite, exercise.CellsToFill);
    QCOMPARE(summary.Notes.HelpAsked, 1);
    QCOMPARE(summary.Notes.Mistakes, play.division.notes().counts().Mistakes);

    // A division ended is not left again by a later close, nor is the next one left.
    play.division.leave();
    QCOMPARE(play.division.summary().Left, ending != Ending::Finished);
    play.division.start("452", "7", [] { return 0.0; });
    QVERIFY(!play.division.summary().Left);
}

void TstDivisionInProgress::solutionShownAfterTheWayOut()
{
    // 452 : 7 abbreviated: 6 and 4 under the divisor, 3 then the brought-down 2 under 45, 4
    // under 2.
    Division play;
    play.write(1, 10, 6);
    play.write(1, 1, 5); // wrong: 45 - 42 is 3
    play.division.leavePress();
    play.division.leavePress();
    QVERIFY(!play.division.running());
    std::vector<std::array<int, 4>> shown;
    for (const DivisionInProgress::SolutionCell &cell : play.division.solutionToShow())
        shown.push_back({cell.Row, cell.Column, cell.Digit, cell.Written});
    // The right digit written stays as it is; the wrong one is shown with the right digit.
    const std::vector<std::array<int, 4>> expected {
        {1, 1, 3, 5}, {1, 2, 2, NoDigit}, {1, 11, 4, NoDigit}, {2, 2, 4, NoDigit}};
    QCOMPARE(shown, expected);
}

void TstDivisionInProgress::refusalSaysWhy_data()
{
    QTest::addColumn<DivisionMethod>("method");
    QTest::addColumn<QString>("dividend");
    QTest::addColumn<QString>("divisor");
    QTest::addColumn<bool>("ownWords"); // the method's own words for a board too short
    QTest::addColumn<QString>("key");
    const auto Abbreviated = DivisionMethod::Abbreviated;
    const auto Subtractions = DivisionMethod::Subtractions;
    QTest::newRow("starts") << Abbreviated << "452"
                            << "7" << false << "";
    QTest::newRow("divisor not less") << Abbreviated << "7"
                                      << "452" << false << "aviso.divisor_no_menor";
    QTest::newRow("divisor 1") << Abbreviated << "452"
                               << "1" << false << "aviso.divisor_pequeno";
    QTest::newRow("not a number") << Abbreviated << "4x"
                                  << "2" << false << "aviso.no_son_dos_numeros";
    QTest::newRow("tall, abbreviated fits") << Abbreviated << "99999999"
                                            << "9" << true << "";
    QTest::newRow("tall in subtractions") << Subtractions << "99999999"
                                          << "9" << false << "aviso.demasiadas_filas";
    QTest::newRow("tall, the method's own words") << Subtractions << "99999999"
                                                  << "9" << true << "restas.aviso.demasiadas_filas";
    // A refusal of the numbers themselves comes before the board's rows.
    QTest::newRow("too many digits") << Subtractions << "999999999"
                                     << "9" << true << "aviso.mas_de_8_cifras";
}

void TstDivisionInProgress::refusalSaysWhy()
{
    QFETCH(DivisionMethod, method);
    QFETCH(QString, dividend);
    QFETCH(QString, divisor);
    QFETCH(bool, ownWords);
    QFETCH(QString, key);
    NoteTexts texts {{"aviso.demasiadas_filas", "too tall"}};
    if (ownWords)
        texts.emplace("restas.aviso.demasiadas_filas", "too tall for written subtractions");
    DivisionInProgress division(std::move(texts));
    division.setMethod(method);
    QCOMPARE(
        QString::fromStdString(division.refusalKey(dividend.toStdString(), divisor.toStdString())),
        key);
}

QTEST_APPLESS_MAIN(TstDivisionInProgress)
#include "tst_divisioninprogress.moc"
