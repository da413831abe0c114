// SPDX-License-Identifier: GPL-3.0-or-later
// The six picture buttons: random problems, digit counts, browsing, and the start of an exercise.
#include "core/layout.h"
#include "platform/imagecontrol.h"
#include "platform/picturebox.h"
#include "platform/soundcues.h"
#include "ui/form1.h"

#include <QLineEdit>

namespace repartix {

namespace {
constexpr int FirstDividendWrapColumn = 5;
constexpr int LastDividendWrapColumn = 8;
constexpr int FirstDivisorWrapColumn = 10;
constexpr int LastDivisorWrapColumn = 15;

// Back from the longest number to the shortest: wipe the longer one and rule again first.
void blankStatementCells(Board &board, int firstColumn, int lastColumn)
{
    for (int column = firstColumn; column <= lastColumn; ++column)
        board.PaintBlankCell(0, column);
    board.DrawGridLines();
}
} // namespace

void Form1::newDividend()
{
    std::string text = Text1->text().toStdString();
    NewDividend(text, exercise.DividendExtraDigits, Random, statementDigitStep());
    Text1->setText(QString::fromStdString(text));
}

void Form1::newDivisor()
{
    std::string text = Text2->text().toStdString();
    NewDivisor(text, exercise.DivisorDigits, Random, statementDigitStep());
    Text2->setText(QString::fromStdString(text));
}

DigitStep Form1::statementDigitStep()
{
    return
        [this](int digit, int row, int column) { board().PaintStatementDigit(digit, row, column); };
}

void Form1::Command1_Click(int Index)
{
    m_sounds.play(QStringLiteral("boton.wav"));
    switch (Index) {
    case 0:
        newDividend();
        newDivisor();
        break;
    case 1:
        if (CycleDividendDigits(exercise.DividendExtraDigits))
            blankStatementCells(board(), FirstDividendWrapColumn, LastDividendWrapColumn);
        newDividend();
        break;
    case 2:
        if (CycleDivisorDigits(exercise.DivisorDigits))
            blankStatementCells(board(), FirstDivisorWrapColumn, LastDivisorWrapColumn);
        newDivisor();
        break;
    case 3:
        savedDivisions.BrowseNext(exercise.BrowseIndex, *Picture1);
        break;
    case 4:
        savedDivisions.BrowsePrevious(exercise.BrowseIndex, *Picture1);
        break;
    default:
        break;
    }
}

void Form1::Command2_Click()
{
    exercise.ErrorCount = 0;
    exercise.CellsFilled = 0;
    exercise.CellsToFill = 0;

    const std::string dividend = Text1->text().toStdString();
    const std::string divisor = Text2->text().toStdString();
    if (CheckProblem(dividend, divisor)) {
        // The layout lines rows up under the digits, so a leading zero must not count as one.
        Text1->setText(QString::fromStdString(WithoutLeadingZeros(dividend)));
        Text2->setText(QString::fromStdString(WithoutLeadingZeros(divisor)));
    } else {
        std::string newDividend;
        std::string newDivisor;
        NewFallbackProblem(newDividend, newDivisor, Random);
        Text1->setText(QString::fromStdString(newDividend));
        Text2->setText(QString::fromStdString(newDivisor));
    }

    board().ClearBoard();
    board().DrawDividend(Text1->text());
    board().DrawDivisor(Text2->text());
    LayOutDivision(Text1->text().toStdString(), Text2->text().toStdString(), exercise);
    Picture1->setEnabled(true);
    Image2->show();
    DisableCommands();
    m_sounds.play(QStringLiteral("empezar.wav"));
}

} // namespace repartix
