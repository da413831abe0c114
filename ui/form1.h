// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "board/board.h"
#include "core/exercise.h"
#include "core/problemrules.h"
#include "platform/support/randomsource.h"
#include "results/divisionrecord.h"
#include "results/saveddivisions.h"
#include "ui/keyboardplay.h"
#include "ui/loadedassets.h"

#include <QColor>
#include <QImage>
#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;

namespace repartix {

class ImageControl;
class Notebook;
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

    // Shows the result of a finished division and returns once the child has closed it.
    using ResultPresenter = std::function<void(std::int16_t ErrorCount)>;

    Form1(QString programFolder, SoundCues &sounds, QWidget *parent = nullptr);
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

    // The result window by default; tests answer in its place.
    void setResultPresenter(ResultPresenter presenter);
    // Where random problems come from; seeded from the clock by Form_Load unless replaced.
    void setRandomDraw(RandomDraw random);
    // The clock of the division record; the system's unless replaced.
    void setRecordClock(RecordClock clock)
    {
        m_record = DivisionRecord(m_record.folder(), std::move(clock));
    }

    // Read-only views of the state, for tests and the benchmark.
    const Exercise &exercise() const { return m_exercise; }
    const SavedDivisions &savedDivisions() const { return m_savedDivisions; }
    const GridGeometry &gridGeometry() const { return m_board->geometry(); }
    // True from the start button until the last digit is written or the division is left.
    bool inDivision() const { return m_inDivision; }

    // How long the way out's question waits for its second press.
    static constexpr int LeaveSecondPressMilliseconds = 4000;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    // A press outside the board (a disabled box included) takes the keyboard from the board.
    void mousePressEvent(QMouseEvent *event) override;
    // Closing during a division records it as left; what is already saved stays.
    void closeEvent(QCloseEvent *event) override;

private:
    // The keyboard's marks, the board cursor and the palette frame: a colour no digit style uses.
    static constexpr QColor KeyboardOrange {255, 128, 0};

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
    void showCursorAt(int row, int column) override;
    void placeDigitAt(int digit, int row, int column) override;
    void describeCell(const QString &words) override;

    void DisableCommands();
    void EnableCommands();

    // The way out of a division: a first press asks in the note, a second one within a few
    // seconds leaves it, the missing digits shown in the Solution style.
    void leavePress();
    void leaveDivision();
    // The board takes no presses and no keys: after a division is left, while a saved one is
    // shown, and once a new problem is drawn over a finished one.
    void restBoard();
    // The note in the free area under the quotient, on screen only; an empty text hides it.
    void showNote(const QString &text);
    QString refusalWords(ProblemRefusal why) const;

    void createControls();
    int entryKeypress(QLineEdit &box, int KeyAscii);
    void newDividend();
    void newDivisor();
    void takeListedProblem();
    DigitStep statementDigitStep();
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
    // The hidden style arrays hold only pictures, element k showing digit k.
    std::array<QImage, 10> Image6; // Corrected
    std::array<QImage, 10> Image4; // Wrong
    std::array<QImage, 10> Image8; // Statement
    std::array<QImage, 10> m_solution; // the digits a left division was missing

    QString m_programFolder;
    SoundCues &m_sounds;
    Exercise m_exercise;
    SavedDivisions m_savedDivisions;
    std::unique_ptr<Notebook> m_notebook; // cuaderno.pdf beside the pictures; made by Form_Load
    DivisionRecord m_record {divisionRecordFolder()};
    ProblemList m_problemList;
    RandomSource m_randomSource;
    RandomDraw m_random;
    ResultPresenter m_showResult;
    std::unique_ptr<Board> m_board; // made once the controls it draws with exist

    KeyboardPlay m_keyboard {*this};

    bool m_inDivision = false;
    QTimer m_leaveQuestion; // running while the way out's question waits for its second press
    NoteTexts m_noteTexts;
    QLabel *m_note = nullptr;
};

} // namespace repartix
