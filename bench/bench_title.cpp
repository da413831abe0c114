// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own start through its one way in, then a click on the title window once the
// main window has been prepared (a child clicks seconds after the title appears), then
// micro-measures on the main window. Usage: bench_title <program folder>. Prints "key value"
// lines for the runner.
#include "bench/probe.h"
#include "core/divisionguide.h"
#include "core/exercise.h"
#include "platform/controls/imagecontrol.h"
#include "platform/controls/picturebox.h"
#include "platform/sound/audiooutput.h"
#include "platform/sound/soundcues.h"
#include "results/pictures/saveddivisions.h"
#include "startup/program.h"
#include "ui/form1.h"

#include <QEventLoop>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <memory>
#include <string>
#include <thread>
#include <vector>

using namespace repartix;
using namespace repartix::bench;

namespace {

// A slow disk (a USB stick being written, a file server that hangs) as the program meets it: every
// flush to the disk takes this long. Zero: the disk as it is.
std::atomic<int> g_flushDelayMs {0};

} // namespace

// Takes the place of the C library's for the whole process, the program's code linked in here.
extern "C" int fdatasync(int fd)
{
    using Flush = int (*)(int);
    static const auto real = reinterpret_cast<Flush>(dlsym(RTLD_NEXT, "fdatasync"));
    if (const int delay = g_flushDelayMs.load())
        std::this_thread::sleep_for(std::chrono::milliseconds(delay));
    return real(fd);
}

namespace {

// Sound devices would only add noise to the figures; the program's start plays no cue anyway.
class QuietSoundCues : public SoundCues
{
public:
    void play(const QString &) override { }
};

struct Cell
{
    int row;
    int column;
};

// The first cell that still expects its digit, row by row; row -1 when there is none.
Cell nextCellToFill(const Exercise &exercise)
{
    for (int row = 0; row < TableSize; ++row)
        for (int column = 0; column < TableSize; ++column)
            if (exercise.ExpectedDigit[row][column] != NoDigit && !exercise.CellFilled[row][column])
                return {row, column};
    return {-1, -1};
}

void sendClick(QWidget *widget, QPointF where)
{
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, where, widget->mapToGlobal(where), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &event);
    }
}

// The controls of the main window, found by their names as a person finds them by sight.
struct Controls
{
    explicit Controls(Form1 &window)
        : form(window)
        , board(window.findChild<PictureBox *>(QStringLiteral("Picture1")))
        , startButton(window.findChild<QPushButton *>(QStringLiteral("Command2")))
        , dividend(window.findChild<QLineEdit *>(QStringLiteral("Text1")))
        , divisor(window.findChild<QLineEdit *>(QStringLiteral("Text2")))
    {
        for (int digit = 0; digit < 10; ++digit)
            palette[digit]
                = window.findChild<ImageControl *>(QStringLiteral("Image1_%1").arg(digit));
    }

    void pick(int digit) const { sendClick(palette[digit], QPointF(10, 10)); }

    // A press as the window system delivers it, in the middle of the cell, timed up to the
    // return of its handler: the cell is painted into the board's image by then.
    std::int64_t timedPress(Cell cell) const
    {
        const GridGeometry &grid = form.gridGeometry();
        const QPointF centreTwips((cell.column + 0.5) * grid.CellWidth,
                                  (cell.row + 0.5) * grid.CellHeight);
        const QPointF local = centreTwips / 15.0;
        QMouseEvent press(QEvent::MouseButtonPress, local, board->mapToGlobal(local),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        const std::int64_t start = monotonicNs();
        lastPressStart = start;
        QCoreApplication::sendEvent(board, &press);
        return monotonicNs() - start;
    }

    // A wrong press with its note and tint: the handler, then the board painted on screen at
    // once. Returns the handler's time and the time until the paint is done.
    std::pair<std::int64_t, std::int64_t> timedPaintedPress(Cell cell) const
    {
        const std::int64_t handled = timedPress(cell);
        board->repaint();
        return {handled, monotonicNs() - lastPressStart};
    }

    std::int64_t timedStart(const char *dividendText, const char *divisorText) const
    {
        dividend->setText(QString::fromLatin1(dividendText));
        divisor->setText(QString::fromLatin1(divisorText));
        const std::int64_t begin = monotonicNs();
        startButton->click();
        return monotonicNs() - begin;
    }

    Form1 &form;
    PictureBox *board;
    QPushButton *startButton;
    QLineEdit *dividend;
    QLineEdit *divisor;
    std::array<ImageControl *, 10> palette {};
    mutable std::int64_t lastPressStart = 0;
};

void reportSpread(const char *name, std::vector<std::int64_t> samples)
{
    std::sort(samples.begin(), samples.end());
    const std::string key(name);
    report((key + "_median_ns").c_str(), std::int64_t(median(samples)));
    report((key + "_p90_ns").c_str(), samples.empty() ? -1 : samples[samples.size() * 9 / 10]);
    report((key + "_samples").c_str(), std::int64_t(samples.size()));
}

void microMeasures(Form1 &form)
{
    const Controls controls(form);
    const Exercise &exercise = form.exercise();
    // Every other cell first gets a wrong digit, so the three painting verdicts all occur.
    static const char *const problems[][2]
        = {{"87654", "7"}, {"98765432", "123"}, {"50400", "9"}, {"7777777", "4321"}};
    std::vector<std::int64_t> presses;
    std::vector<std::int64_t> notedPresses; // wrong presses, note and tint painted
    std::vector<std::int64_t> starts;
    // From the completing press to the moment the result window is shown: the board picture
    // saved, the notebook handed the division, the completion cue.
    std::vector<std::int64_t> completions;
    std::int64_t resultShownAt = -1;
    form.setResultPresenter([&resultShownAt](std::int16_t, std::function<void()> closed) {
        resultShownAt = monotonicNs();
        closed();
    });
    auto noteCompletion = [&] {
        if (resultShownAt < 0)
            return;
        completions.push_back(resultShownAt - controls.lastPressStart);
        resultShownAt = -1;
    };
    int problem = 0;
    while (presses.size() < 400) {
        starts.push_back(controls.timedStart(problems[problem][0], problems[problem][1]));
        problem = (problem + 1) % int(std::size(problems));
        bool wrongFirst = false;
        for (Cell cell = nextCellToFill(exercise); cell.row >= 0; cell = nextCellToFill(exercise)) {
            const int expected = exercise.ExpectedDigit[cell.row][cell.column];
            wrongFirst = !wrongFirst;
            if (wrongFirst) {
                controls.pick((expected + 1) % 10);
                const auto [handled, painted] = controls.timedPaintedPress(cell);
                presses.push_back(handled);
                notedPresses.push_back(painted);
                if (controls.board->overlayNote().text.isEmpty()) {
                    std::fprintf(stderr, "a wrong digit on row %d column %d got no note\n",
                                 cell.row, cell.column);
                    std::exit(2);
                }
                if (!exercise.MarkedWrong[cell.row][cell.column]) {
                    std::fprintf(stderr, "a wrong digit on row %d column %d was not judged\n",
                                 cell.row, cell.column);
                    std::exit(2);
                }
            }
            controls.pick(expected);
            presses.push_back(controls.timedPress(cell));
            noteCompletion();
            if (!exercise.CellFilled[cell.row][cell.column]) {
                std::fprintf(stderr, "a press on row %d column %d did not fill the cell\n",
                             cell.row, cell.column);
                std::exit(2);
            }
        }
    }
    reportSpread("press", presses);
    reportSpread("noted_press", notedPresses);
    reportSpread("completion", completions);

    // The same presses in every other method: with the products and differences written,
    // taller boards, more cells, the rules drawn under the products; the English layout and the
    // casita with the statement on row 1 and the quotient above it. Rows "<method>_press".
    for (const DivisionMethod method : AllMethods) {
        if (method == DivisionMethod::Abbreviated)
            continue;
        form.setDivisionMethod(method);
        std::vector<std::int64_t> methodPresses;
        std::vector<std::int64_t> methodNotedPresses;
        problem = 0;
        while (methodPresses.size() < 400) {
            controls.timedStart(problems[problem][0], problems[problem][1]);
            problem = (problem + 1) % int(std::size(problems));
            bool wrongFirst = false;
            for (Cell cell = nextCellToFill(exercise); cell.row >= 0;
                 cell = nextCellToFill(exercise)) {
                const int expected = exercise.ExpectedDigit[cell.row][cell.column];
                wrongFirst = !wrongFirst;
                if (wrongFirst) {
                    controls.pick((expected + 1) % 10);
                    const auto [handled, painted] = controls.timedPaintedPress(cell);
                    methodPresses.push_back(handled);
                    methodNotedPresses.push_back(painted);
                }
                controls.pick(expected);
                methodPresses.push_back(controls.timedPress(cell));
                resultShownAt = -1;
                if (!exercise.CellFilled[cell.row][cell.column]) {
                    std::fprintf(stderr, "a %s press on row %d column %d did not fill the cell\n",
                                 std::string(MethodName(method)).c_str(), cell.row, cell.column);
                    std::exit(2);
                }
            }
        }
        const std::string name(MethodName(method));
        reportSpread((name + "_press").c_str(), methodPresses);
        reportSpread((name + "_noted_press").c_str(), methodNotedPresses);
    }
    form.setDivisionMethod(DivisionMethod::Abbreviated);
    // The start button clears the whole board (441 cells, ruled at each) and draws the problem.
    reportSpread("start", starts);

    // The same completion with a disk whose every flush takes 500 ms. Between two divisions the
    // child takes a second, as it would, so that each save finds the disk free.
    g_flushDelayMs = 500;
    completions.clear();
    for (int division = 0; division < 5; ++division) {
        controls.timedStart("9", "2");
        for (Cell cell = nextCellToFill(exercise); cell.row >= 0; cell = nextCellToFill(exercise)) {
            controls.pick(exercise.ExpectedDigit[cell.row][cell.column]);
            controls.timedPress(cell);
            noteCompletion();
        }
        QEventLoop pause;
        QTimer::singleShot(1000, &pause, &QEventLoop::quit);
        pause.exec();
    }
    reportSpread("slow_completion", completions);
    g_flushDelayMs = 0;

    controls.timedStart("98765432", "123");
    QTemporaryDir scratch;
    SavedDivisions saved(scratch.path());
    saved.listFolder();
    std::int16_t savedCount = 0;
    std::vector<std::int64_t> saves;
    for (int i = 0; i < 50; ++i) {
        const std::int64_t start = monotonicNs();
        saved.SaveBoardPicture(controls.board->image(), savedCount);
        saves.push_back(monotonicNs() - start);
    }
    reportSpread("save", saves);
}

} // namespace

int main(int argc, char *argv[])
{
    ProbeApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_title <program folder>\n");
        return 2;
    }
    const QString language = setUpApplication(app).code();
    Program program(LanguageSet(QString::fromLocal8Bit(argv[1]), language),
                    std::make_unique<QuietSoundCues>());
    std::int64_t clickNs = 0;

    QObject::connect(&program, &Program::mainWindowShown, &app, [&] {
        Form1 *form1 = program.mainWindow();
        report("main_click_handled_ns", monotonicNs() - clickNs);
        // Completion would open the modal result window.
        form1->setResultPresenter([](std::int16_t, std::function<void()> closed) { closed(); });
        app.watchFirstExpose(form1, [&, form1] {
            report("main_after_click_ns", monotonicNs() - clickNs);
            report("main_peak_kb", peakResidentKb());
            QTimer::singleShot(0, &app, [form1] {
                microMeasures(*form1);
                QCoreApplication::quit();
            });
        });
    });

    // Watched before the title window is made: the program shows it as soon as it makes it.
    app.watchFirstWindowExpose([&] {
        report("shown_ns", monotonicNs());
        report("shown_peak_kb", peakResidentKb());
        // The title window's idle time, as a child leaves it: the main window made, hidden.
        // Timed here, before the program's own preparation would run it.
        const std::int64_t start = monotonicNs();
        program.prepareMainWindow();
        report("main_prepare_ns", monotonicNs() - start);
        // The program loads its sound module in the same idle time; these cues stay quiet, so
        // it is timed on its own.
        const std::int64_t moduleStart = monotonicNs();
        const bool loaded = loadAudioOutput(QStringLiteral(REPARTIX_BENCH_MODULE_DIR)) != nullptr;
        report("sound_module_ns", loaded ? monotonicNs() - moduleStart : -1);
        // The click comes as a separate event, as a person's would.
        QTimer::singleShot(0, &app, [&] {
            Form3 *title = program.titleWindow();
            if (!title)
                return;
            clickNs = monotonicNs();
            pressCentre(*title);
        });
    });
    program.start();
    return app.exec();
}
