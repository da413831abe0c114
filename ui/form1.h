// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "board/board.h"
#include "core/divisioninprogress.h"
#include "core/problemchooser.h"
#include "platform/storage/languagefiles.h"
#include "platform/support/randomsource.h"
#include "results/pictures/saveddivisions.h"
#include "results/record/divisionrecord.h"
#include "ui/keyboardplay.h"
#include "ui/loadedassets.h"

#include <QColor>
#include <QImage>
#include <QWidget>
#include <array>
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class QLineEdit;
class QPushButton;

namespace repartix {

class AccessibleGrid;
class SpokenNote;
class DivisionSaver;
class ImageControl;
class PictureBox;
class SoundCues;

// The main window: the entry boxes and picture buttons along the top, the squared board in its
// frame, the digit palette along the bottom. It owns the exercise and every control; the
// handlers read a control, call the core, and update the view. Its controls carry the names of
// the window design as object names, which is how tests and tools find them.
class Form1 : public QWidget, private KeyboardPlay::Window
{
    Q_OBJECT

public:
    // Client area, twips: one board column wider than the classic 10800, so that an eight-digit
    // quotient can be written.
    static constexpr int ClientWidth = 11400;
    static constexpr int ClientHeight = 7995;

    // Shows the result of a finished division and returns at once; closed runs once the child
    // has closed it.
    using ResultPresenter
        = std::function<void(std::int16_t ErrorCount, std::function<void()> closed)>;

    // language: the set its texts come from, with the program folder beside it.
    Form1(LanguageSet language, SoundCues &sounds, QWidget *parent = nullptr);
    ~Form1() override;

    // The first steps of the load sequence, which need nothing on screen and so are taken while
    // the window is still hidden: the placement (centred, 200 twips above the centre; placed
    // again once the window manager's frame is known) and the assets handed over, the board
    // ruled for them. The placement comes before the native window is made: X11 window managers
    // put a window moved after that, but before its first show, without its frame.
    void placeOnScreen();
    void LoadAssets(LoadedAssets assets);
    // The rest of the load sequence, run once before the window first shows: seeding, the
    // digit-count settings, a clear board, the first pointer pictures, the board disabled and
    // the pointer hidden, then the saved-divisions folder listed and emptied.
    void Form_Load();

    // The result window by default (and again when given none); tests answer in its place.
    void setResultPresenter(ResultPresenter presenter);
    // Divisions handed to the writer whose picture, record line and notebook page are not all
    // written yet.
    int divisionsBeingSaved() const;
    // At the end of the run, with the window gone: waits for the writer until the deadline at the
    // latest. False when it gave up; what is not written is then on standard error.
    bool finishWriting(std::chrono::steady_clock::time_point deadline);
    // For tests: runs on the writer's thread before each division is saved.
    void setBeforeSave(std::function<void()> hook);
    // The written method of every division started from now on (LoadAssets hands the one the
    // language set or the command line chose).
    void setDivisionMethod(DivisionMethod method);
    DivisionMethod divisionMethod() const { return m_division.method(); }
    // Where random problems come from; seeded from the clock by Form_Load unless replaced.
    void setRandomDraw(RandomDraw random);
    // The clock of the division record; the system's unless replaced.
    void setRecordClock(RecordClock clock)
    {
        DivisionRecord record(m_record.folder(), std::move(clock));
        record.setPupil(m_record.pupil());
        m_record = std::move(record);
    }
    // The pupil of the run (a name of the class list, or "--pupil"), before Form_Load: every
    // record line names them and the notebook is their own. Empty for none.
    void setPupil(const QString &pupil) { m_record.setPupil(pupil); }
    const QString &pupil() const { return m_record.pupil(); }
    // Whether the new-division button chooses the pupil's next problem from their record (see
    // ProblemChooser), before Form_Load; off, it draws at random as the digit counts say.
    void setChoosing(bool choosing) { m_choosing = choosing; }
    // The chooser, once the record read at Form_Load is in; null before and when not choosing.
    const ProblemChooser *problemChooser();

    // Read-only views of the state, for tests and the benchmark.
    const Exercise &exercise() const { return m_division.exercise(); }
    // The method's reading of the division on the board, the way the child took followed.
    const DivisionGuide &divisionGuide() const { return m_division.guide(); }
    const SavedDivisions &savedDivisions() const { return m_savedDivisions; }
    const GridGeometry &gridGeometry() const { return m_board->geometry(); }
    // True from the start button until the last digit is written or the division is left.
    bool inDivision() const { return m_division.running(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    // A press outside the board (a disabled box included) takes the keyboard from the board.
    void mousePressEvent(QMouseEvent *event) override;
    // Closing during a division records it as left; what is already saved stays.
    void closeEvent(QCloseEvent *event) override;

private:
    // The board's frame and the palette under it, twips, as the abbreviated method's board has
    // them; a taller board moves the palette down.
    static constexpr int FrameLeft = 120;
    static constexpr int FrameTop = 840;
    static constexpr int FrameWidth = 11175;
    static constexpr int FrameHeight = 6015;
    static constexpr int PaletteTop = 6840;
    static constexpr int PaletteLeft(int digit) { return 480 + 960 * digit; }

    // The keyboard's marks, the board cursor and the palette frame: a colour no digit style uses.
    static constexpr QColor KeyboardOrange {255, 128, 0};
    // The board cursor's outermost and innermost pixels: orange alone is too light on white paper
    // and too close to the red, green and grey digits to be found at a glance; this dark brown
    // stands out from those, and the orange between stands out from the blue and the black.
    static constexpr QColor CursorEdge {42, 16, 0};

    // Handlers, named after control and event.
    void Command1_Click(int Index);
    void Command2_Click();
    void Image1_Click(int Index);
    void Picture1_MouseDown(QPointF twips);
    void Picture1_MouseMove(QPointF twips);
    void Image2_MouseMove(QPointF twips);
    // Return the key code to apply; 0 cancels the key.
    int Text1_Keypress(int KeyAscii);
    int Text2_Keypress(int KeyAscii);

    // The board's keys go to keyboard play; a key does what the matching presses do.
    void installBoardInput();
    bool boardEvent(const QEvent &event); // true: the event stops at the board
    void pickDigit(int Index); // Image1_Click, then the palette frame follows
    void startBoardCursor(); // at every start of an exercise: the cursor home, the focus here
    void setPointerOverBoard(bool over);

    // What keyboard play asks of the window.
    // The frame is drawn only while a division is being written and the board has the keyboard.
    void showCursorAt(int row, int column) override;
    void hideCursorFrame();
    void placeDigitAt(int digit, int row, int column) override;
    void cursorMovedTo(int row, int column) override;
    void cellChanged(int row, int column) override;
    // The saved division shown, while one is: the board reads as it was finished.
    QString problemWords() const override
    {
        return m_browsed ? m_browsedWords : m_statementDescription;
    }
    QString cellWords(int row, int column) const override
    {
        return m_browsed ? m_browsed->cell(row, column) : boardCellName(row, column);
    }
    void speak(const QString &words) override;
    // What a screen reader reads of a board cell: the statement's digits on its row, the written
    // cells' words elsewhere.
    QString boardCellName(int row, int column) const;
    void setStatementForScreenReader(const QString &dividend, const QString &divisor);
    // Every cell read afresh, and the board's name and description: what the board shows changed.
    void boardWordsChanged();
    // What a screen reader reads of the division just finished, kept beside its saved picture.
    SavedDivisionFacts finishedFacts() const;
    // The saved division the browse buttons show: its cells in the board's table, and which
    // one it is spoken ("división 2 de 3: 4218 entre 6, 2 cifras equivocadas"); none to end it.
    void showBrowsedFacts(std::optional<SavedDivisionFacts> facts);
    // A note's words as a voice should say them: the signs between numbers in words.
    QString spokenWords(const QString &shown) const;

    // The note in the free cells under the quotient with the cells it talks about tinted, drawn
    // on screen only like the keyboard cursor; a screen reader speaks it once as it appears, and
    // its text joins the board's accessible description. Any part of the window may show one; the
    // next start, a right digit in the cell it explains or another note takes it away.
    void showNote(const QString &text, const std::vector<BoardCell> &cells);
    void clearNote();

    // The notes that explain a wrong digit, and help on request (the help control, F1, "?").
    void createHelpControl();
    void setHelpTexts();
    void helpRequested();
    // F3: the last note shown since the division started said again, as it was spoken.
    void repeatLastNote();
    void showKeptNote();
    void updateBoardDescription();

    // The board shows rows rows (the statement row included): the frame, the palette and the
    // window grow or shrink with it by whole rows, and the window is placed again to stay whole
    // on the screen.
    void fitBoardRows(int rows);
    // The rules under the products written so far (all of them once the solution is shown).
    void drawRules(const CellTable<bool> &filled);
    // A left division's missing digits in the Solution style, from the method's reading of it:
    // only cells the child left empty; what the child wrote, wrong digits too, stays.
    void showSolution();

    void DisableCommands();
    void EnableCommands();

    // The way out of a division: a first press asks in the note, and the question stays until
    // answered: a second press, or Enter on the board, leaves the division, the missing digits
    // shown in the Solution style; a digit written goes on with it.
    void leavePress();
    void leaveDivision();
    void saveLeftDivision(); // its record line and notebook page, marked as left
    // A division over to the writer, and to the chooser of the next problems.
    void handOver(FinishedWork work);
    // The board takes no presses and no keys once a new problem is drawn over a finished one.
    void restBoard();
    // After a division is left and while a saved one is shown, the board keeps the keyboard to be
    // read, cell by cell, but takes no presses and writes no digit.
    void readOnlyBoard();
    // A note's words from the note texts, the numbers in braces filled in.
    QString noteWords(std::string_view key,
                      const std::vector<std::pair<std::string_view, std::string>> &values
                      = {}) const;
    QString refusalWords(ProblemRefusal why) const;
    // Why the start button refuses the typed problem in the method: a problem its board does not
    // fit says so.
    QString refusalWords(std::string_view dividend, std::string_view divisor) const;

    void createControls();
    int entryKeypress(QLineEdit &box, int KeyAscii);
    // Random numbers for the boxes, drawn among the problems the method's board fits.
    void newNumber(DrawnNumber drawn);
    void newProblem();
    void takeListedProblem();
    DigitStep statementDigitStep();
    bool statementDrawnWhole() const;
    void drawStatementAfterDraw();
    Board &board() { return *m_board; }

    // Controls, by their names in the window design.
    std::array<QPushButton *, 5> Command1 {};
    QPushButton *Command2 = nullptr;
    QLineEdit *Text1 = nullptr;
    QLineEdit *Text2 = nullptr;
    QWidget *Picture2 = nullptr;
    PictureBox *Picture1 = nullptr;
    ImageControl *Image2 = nullptr; // pointer image: the selected digit in the Plain style
    ImageControl *Image3 = nullptr; // blank-cell picture
    ImageControl *Image5 = nullptr; // the selected digit in the Wrong style
    ImageControl *Image7 = nullptr; // the selected digit in the Corrected style
    std::array<ImageControl *, 10> Image1 {}; // the palette, Plain style
    QWidget *m_paletteFrame = nullptr; // around the picked digit of the palette
    QPushButton *m_helpButton = nullptr; // right of the browse buttons
    SpokenNote *m_spokenNote = nullptr; // the note, spoken once as it appears
    SpokenNote *m_spokenWords = nullptr; // the problem drawn, where the cursor is
    // The hidden style arrays hold only pictures, element k showing digit k.
    std::array<QImage, 10> Image6; // Corrected
    std::array<QImage, 10> Image4; // Wrong
    std::array<QImage, 10> Image8; // Statement
    std::array<QImage, 10> m_solution; // the digits a left division was missing

    LanguageSet m_language;
    SoundCues &m_sounds;
    // The division on the board: its tables, its notes, the way out, the keyboard cursor.
    DivisionInProgress m_division;
    SavedDivisions m_savedDivisions;
    // Writes the pictures, the record and cuaderno.pdf beside the pictures; made by Form_Load.
    std::unique_ptr<DivisionSaver> m_saver;
    NotebookWords m_notebookWords;
    DivisionRecord m_record {divisionRecordFolder()};
    ProblemList m_problemList;
    RandomSource m_randomSource;
    RandomDraw m_random;
    ResultPresenter m_showResult;
    std::unique_ptr<Board> m_board; // made once the controls it draws with exist
    AccessibleGrid *m_boardCells = nullptr; // the board as a table of cells, owned by Picture1
    AccessibleTexts m_accessibleTexts;
    QString m_statementDividend; // as drawn on the statement row, at a start or a draw
    QString m_statementDivisor;
    // The board shows the division's written cells, finished or not; a problem drawn since, or a
    // board cleared, shows only its statement.
    bool m_workShown = false;
    bool m_boardReadOnly = false; // a left division or a saved one shown: read, never written on

    KeyboardPlay m_keyboard {*this, m_division};
    QString m_statementDescription; // the problem as a screen reader reads it
    QString m_noteText; // the note shown, as spoken; empty for none
    QString m_lastNote; // the last note shown since the division started, as spoken
    std::optional<SavedDivisionFacts> m_browsed; // the saved division shown, while it is
    QString m_browsedWords; // which one it is, as spoken
    int m_notesShown = 0; // the note keeper's notesMade() when its note was last shown

    // The most rows a division of this run took: a saved picture is shown whole on that board.
    int m_tallestBoardRows = AbbreviatedRows;
    // Choosing problems: the record read on a thread of its own from Form_Load, then the chooser
    // it made, which this run's divisions join as they end (those ended before it came wait).
    bool m_choosing = false;
    bool m_sizeFromButtons = false; // a digit-count button was pressed: its size is kept
    std::future<ProblemChooser> m_historyReading;
    std::optional<ProblemChooser> m_chooser;
    std::vector<RecordEntry> m_endedBeforeChooser;
    std::optional<ChosenProblem> m_offered; // the chosen problem the boxes were given
};

} // namespace repartix
