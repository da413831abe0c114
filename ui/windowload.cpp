// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's load sequence and the taking over of the loaded assets.
#include "platform/controls/accessiblegrid.h"
#include "platform/controls/imagecontrol.h"
#include "platform/controls/picturebox.h"
#include "platform/controls/plaintooltip.h"
#include "platform/controls/windowplacement.h"
#include "platform/storage/languagefiles.h"
#include "platform/support/countforms.h"
#include "results/record/pupilhistory.h"
#include "results/writer/divisionsaver.h"
#include "ui/form1.h"

#include <QLineEdit>
#include <QPushButton>

namespace repartix {

namespace {

// The main window sits this much above the centre of the screen.
constexpr int MainWindowRaise = 200;

// A screen reader announces a picture button by its tooltip.
void setButtonToolTip(QPushButton &button, const QString &text)
{
    setPlainToolTip(button, text);
    button.setAccessibleName(text);
}

} // namespace

void Form1::placeOnScreen()
{
    placeWindow(*this, MainWindowRaise);
}

void Form1::Form_Load()
{
    m_randomSource.seedFromClock();
    m_division.load();
    board().SetStatementPlace(StatementPlaceOf(m_division.method(), exercise().DivisorDigits));
    board().ClearBoard();
    Image2->setPicture(Image1[0]->picture());
    Image5->setPicture(Image4[0]);
    Picture1->setEnabled(false);
    Image2->hide();
    // A teacher's list starts in the boxes, so that the start button begins with its first
    // problem; the new-division button goes on with the second.
    if (!m_problemList.empty()) {
        const ListedProblem &first = m_problemList.next();
        Text1->setText(QString::fromStdString(first.dividend));
        Text2->setText(QString::fromStdString(first.divisor));
    }
    // Where the teacher looks: the lines of the list that were skipped, in one line, and when
    // none of them can start, that the problems are random instead.
    if (!m_problemList.refusedLines().empty()) {
        const RefusedLine &firstSkipped = m_problemList.refusedLines().front();
        QString words = noteWords("aviso.lista",
                                  {{"n", std::to_string(m_problemList.refusedLines().size())},
                                   {"l", std::to_string(firstSkipped.lineNumber)},
                                   {"m", refusalWords(firstSkipped.why).toStdString()}});
        if (m_problemList.empty())
            words += QStringLiteral(". ") + noteWords("aviso.lista.ninguna");
        showNote(words, {});
    }
    // The pupil's divisions of every run, for choosing their problems; never on this thread.
    if (m_choosing && m_problemList.empty()) {
        m_historyReading = std::async(std::launch::async, ReadPupilHistory, m_record.folder(),
                                      m_record.pupil().toStdString());
    }
    m_savedDivisions.listFolder();
    m_savedDivisions.emptyFolder();
    // The notebook goes beside the pictures, in the folder the listing settled on; a pupil's is
    // their own file, with their name on it.
    m_notebookWords.Pupil = m_record.pupil();
    m_saver = std::make_unique<DivisionSaver>(
        DivisionSaver::Places {m_savedDivisions.folderForWriter(), m_savedDivisions.folder(),
                               m_record.folder(), m_language, m_notebookWords,
                               m_division.notes().texts()},
        m_savedDivisions.SavedCount(), this,
        [this](const SavedPicture &picture) { m_savedDivisions.pictureSaved(picture); });
}

void Form1::LoadAssets(LoadedAssets assets)
{
    board().SetUpGrid();
    for (int i = 0; i < 10; ++i) {
        Image1[i]->setPicture(assets.Plain[i]);
        Image6[i] = std::move(assets.Corrected[i]);
        Image4[i] = std::move(assets.Wrong[i]);
        Image8[i] = std::move(assets.Statement[i]);
        m_solution[i] = std::move(assets.Solution[i]);
    }
    Image2->setPicture(Image1[0]->picture());
    for (int i = 0; i < 5; ++i)
        setButtonToolTip(*Command1[i], assets.Command1ToolTips[i]);
    setButtonToolTip(*Command2, assets.Command2ToolTip);
    m_problemList = std::move(assets.Problems);
    m_division.setNoteTexts(std::move(assets.Notes), countFormsFor(m_language.code()));
    setHelpTexts();
    // While a teacher's list gives the problems, the new-division button says it takes the next.
    if (!m_problemList.empty())
        setButtonToolTip(*Command1[0], noteWords("ayuda.lista"));
    m_notebookWords = std::move(assets.Notebook);
    m_accessibleTexts = std::move(assets.Accessible);
    const AccessibleTexts &words = m_accessibleTexts;
    // The two browse buttons share a tooltip; a screen reader tells them apart by name.
    Command1[4]->setAccessibleName(words.PreviousDivision);
    Command1[3]->setAccessibleName(words.NextDivision);
    Text1->setAccessibleName(words.Dividend);
    Text2->setAccessibleName(words.Divisor);
    Picture1->setAccessibleName(words.BoardName);
    m_boardCells->setSize(board().geometry().RowCount, board().geometry().ColumnCount);
    std::vector<std::string> ordinals;
    for (const QString &ordinal : words.Ordinals.split(u','))
        ordinals.push_back(ordinal.trimmed().toStdString());
    m_keyboard.setCellWords(CellWords {
        words.Row.toStdString(), words.Column.toStdString(), words.Empty.toStdString(),
        words.Right.toStdString(), words.Wrong.toStdString(), words.Corrected.toStdString(),
        words.Quotient.toStdString(), words.Remainder.toStdString(),
        words.BroughtDown.toStdString(), words.Product.toStdString(),
        words.Difference.toStdString(), words.Missing.toStdString(), words.Solution.toStdString(),
        words.QuotientStep.toStdString(), ordinals, words.ToWrite.toStdString(),
        words.ToCorrect.toStdString()});
    m_division.setMethod(assets.Method);
}

} // namespace repartix
