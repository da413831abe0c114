// SPDX-License-Identifier: GPL-3.0-or-later
// The six picture buttons: random problems, digit counts, browsing, and the start of a division.
#include "platform/controls/accessiblegrid.h"
#include "platform/controls/imagecontrol.h"
#include "platform/controls/picturebox.h"
#include "platform/controls/spokennote.h"
#include "platform/sound/soundcues.h"
#include "platform/support/countforms.h"
#include "results/writer/divisionsaver.h"
#include "ui/form1.h"

#include <QLineEdit>
#include <algorithm>

namespace repartix {

const ProblemChooser *Form1::problemChooser()
{
    if (!m_chooser && m_historyReading.valid()
        && m_historyReading.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        m_chooser = m_historyReading.get();
        for (const RecordEntry &entry : m_endedBeforeChooser)
            m_chooser->add(entry);
        m_endedBeforeChooser.clear();
    }
    return m_chooser ? &*m_chooser : nullptr;
}

void Form1::handOver(FinishedWork work)
{
    RecordEntry entry;
    entry.dividend = work.dividend.toStdString();
    entry.divisor = work.divisor.toStdString();
    entry.digitsToWrite = work.digitsToWrite;
    entry.wrongDigits = work.ErrorCount;
    entry.mistakes = work.notes.Mistakes;
    entry.left = work.left;
    entry.method = work.method;
    entry.pupil = work.pupil.toStdString();
    entry.practice = work.practice.toStdString();
    // The record read at the start joins now if it is in, so the divisions waiting stay few.
    problemChooser();
    if (m_chooser)
        m_chooser->add(entry);
    else if (m_historyReading.valid())
        m_endedBeforeChooser.push_back(std::move(entry));
    m_saver->save(std::move(work));
}

void Form1::newNumber(DrawnNumber drawn)
{
    // The digit counts the child chose are kept from now on; the problems still practise.
    m_sizeFromButtons = true;
    m_offered.reset();
    std::string dividend = Text1->text().toStdString();
    std::string divisor = Text2->text().toStdString();
    NewNumber(drawn, dividend, divisor, exercise().DividendExtraDigits, exercise().DivisorDigits,
              m_division.method(), m_random, statementDigitStep());
    Text1->setText(QString::fromStdString(dividend));
    Text2->setText(QString::fromStdString(divisor));
    drawStatementAfterDraw();
}

void Form1::newProblem()
{
    std::string dividend = Text1->text().toStdString();
    std::string divisor = Text2->text().toStdString();
    m_offered.reset();
    if (const ProblemChooser *chooser = problemChooser()) {
        std::optional<ProblemSize> size;
        if (m_sizeFromButtons)
            size = ProblemSize {1 + exercise().DividendExtraDigits, exercise().DivisorDigits};
        m_offered = chooser->choose(m_division.method(), m_random, size);
        board().BlankStatementRow();
        PlaceProblem(m_offered->dividend, m_offered->divisor, dividend, divisor,
                     statementDigitStep());
        Text1->setText(QString::fromStdString(dividend));
        Text2->setText(QString::fromStdString(divisor));
        drawStatementAfterDraw();
        return;
    }
    NewProblem(dividend, divisor, exercise().DividendExtraDigits, exercise().DivisorDigits,
               m_division.method(), m_random, statementDigitStep());
    Text1->setText(QString::fromStdString(dividend));
    Text2->setText(QString::fromStdString(divisor));
    drawStatementAfterDraw();
}

void Form1::takeListedProblem()
{
    std::string dividend = Text1->text().toStdString();
    std::string divisor = Text2->text().toStdString();
    board().BlankStatementRow();
    TakeListedProblem(m_problemList, dividend, divisor, statementDigitStep());
    Text1->setText(QString::fromStdString(dividend));
    Text2->setText(QString::fromStdString(divisor));
    drawStatementAfterDraw();
}

bool Form1::statementDrawnWhole() const
{
    // The digits come in their places as they are drawn, unless the divisor's length decides
    // where the dividend goes: then the problem is drawn once it is whole.
    return StatementPlaceOf(m_division.method(), 1).dividendFollowsDivisor();
}

DigitStep Form1::statementDigitStep()
{
    if (statementDrawnWhole())
        return [](int, int, int) {};
    return
        [this](int digit, int row, int column) { board().PaintStatementDigit(digit, row, column); };
}

void Form1::drawStatementAfterDraw()
{
    if (!statementDrawnWhole())
        return;
    board().DrawStatement(
        Text1->text(), Text2->text(),
        StatementPlaceOf(m_division.method(), static_cast<int>(Text2->text().size())));
}

void Form1::Command1_Click(int Index)
{
    m_sounds.play(QStringLiteral("boton.wav"));
    if (m_division.running()) {
        // Only the new-division button is enabled during a division: it is the way out.
        if (Index == 0)
            leavePress();
        return;
    }
    clearNote();
    m_keyboard.setSolutionShown(false);
    m_keyboard.stopBrowsing();
    showBrowsedFacts(std::nullopt);
    if (Index <= 2) {
        // A new problem in the boxes: the board shows no other division's work under it.
        board().ClearWorkRows();
        restBoard();
    } else {
        // A saved division is shown: presses on it would paint over a picture.
        restBoard();
    }
    switch (Index) {
    case 0:
        if (!m_problemList.empty()) {
            takeListedProblem();
            break;
        }
        newProblem();
        break;
    case 1:
        if (m_division.cycleDividendDigits())
            board().BlankLongestDividend();
        newNumber(DrawnNumber::Dividend);
        break;
    case 2:
        if (m_division.cycleDivisorDigits())
            board().BlankLongestDivisor();
        newNumber(DrawnNumber::Divisor);
        break;
    case 3:
    case 4: {
        fitBoardRows(m_tallestBoardRows);
        const bool shown = Index == 3 ? m_savedDivisions.BrowseNext(*Picture1)
                                      : m_savedDivisions.BrowsePrevious(*Picture1);
        const SavedDivisionFacts *facts = m_savedDivisions.factsAt(m_savedDivisions.BrowseIndex());
        // A picture saved without its facts is shown with nothing said of it.
        if (shown && facts && facts->Columns > 0)
            showBrowsedFacts(*facts);
        // It is read from the keyboard, cell by cell.
        if (shown) {
            readOnlyBoard();
            m_keyboard.browse(m_tallestBoardRows);
        }
        break;
    }
    default:
        break;
    }
    if (Index > 2)
        return;
    // A problem drawn into the boxes is heard as it is seen, and the board reads as it looks:
    // the new statement over empty cells, not the division before it.
    m_workShown = false;
    setStatementForScreenReader(Text1->text(), Text2->text());
    boardWordsChanged();
    speak(m_statementDescription);
}

void Form1::showBrowsedFacts(std::optional<SavedDivisionFacts> facts)
{
    if (!facts && !m_browsed)
        return;
    m_browsed = std::move(facts);
    m_browsedWords.clear();
    if (m_browsed) {
        const qsizetype count = m_savedDivisions.browseList().size();
        m_browsedWords = QString::fromStdString(
            FillIn(m_accessibleTexts.BrowsedDivision.toStdString(),
                   {{"i", std::to_string(m_savedDivisions.BrowseIndex() + 1)},
                    {"t", std::to_string(count)},
                    {"D", m_browsed->Dividend.toStdString()},
                    {"d", m_browsed->Divisor.toStdString()},
                    {"n", std::to_string(m_browsed->ErrorCount)}},
                   countFormsFor(m_language.code())));
    }
    // Every cell is another object now: the table holds the division shown.
    boardWordsChanged();
    if (!m_browsed)
        return;
    // Spoken as it comes into view, over the board; paging again, even to the same one, speaks
    // it again.
    m_spokenNote->withdraw();
    m_spokenNote->announce(m_browsedWords, Picture1->geometry().translated(Picture2->pos()));
}

void Form1::boardWordsChanged()
{
    for (int row = 0; row < m_boardCells->rows(); ++row)
        for (int column = 0; column < m_boardCells->columns(); ++column)
            m_boardCells->cellChanged(row, column);
    updateBoardDescription();
}

void Form1::Command2_Click()
{
    const std::string typedDividend = Text1->text().toStdString();
    const std::string typedDivisor = Text2->text().toStdString();
    showBrowsedFacts(std::nullopt);
    const ExerciseProblem problem = m_division.start(typedDividend, typedDivisor, m_random);
    Text1->setText(QString::fromStdString(problem.Dividend));
    Text2->setText(QString::fromStdString(problem.Divisor));
    m_record.exerciseStarted();
    // A chosen problem started as it was offered practises its step, and the record says so.
    std::optional<Practice> practice;
    if (m_offered && problem.Dividend == m_offered->dividend
        && problem.Divisor == m_offered->divisor)
        practice = m_offered->practice;
    m_record.setPractice(practice ? QString::fromUtf8(PracticeName(*practice)) : QString());

    fitBoardRows(m_division.boardRows());
    m_tallestBoardRows = std::max(m_tallestBoardRows, m_division.boardRows());
    board().SetStatementPlace(m_division.guide().statement());
    board().ClearBoard();
    board().DrawDividend(Text1->text());
    board().DrawDivisor(Text2->text());
    setStatementForScreenReader(Text1->text(), Text2->text());
    m_workShown = true;
    m_boardReadOnly = false;
    m_lastNote.clear();
    Picture1->setEnabled(true);
    Image2->show();
    DisableCommands();
    m_sounds.play(QStringLiteral("empezar.wav"));
    startBoardCursor();
    showKeptNote();
    if (practice)
        showNote(noteWords("practica." + std::string(PracticeName(*practice))), {});
    // Why the typed problem cannot start, and which one starts instead, in one line.
    if (problem.Replaced)
        showNote(noteWords("aviso.cambiada",
                           {{"m", refusalWords(typedDividend, typedDivisor).toStdString()},
                            {"D", problem.Dividend},
                            {"d", problem.Divisor}}),
                 {});
}

} // namespace repartix
