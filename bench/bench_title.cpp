// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own start, step by step as in its main(), then a click on the title window, then
// micro-measures on the main window. Usage: bench_title <program folder>. Prints "key value"
// lines for the runner.
#include "bench/probe.h"
#include "core/exercise.h"
#include "platform/picturebox.h"
#include "platform/soundcues.h"
#include "startup/form1load.h"
#include "startup/form3.h"
#include "ui/form1.h"
#include "ui/uiresources.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

using namespace repartix;
using namespace repartix::bench;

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

// A press as the window system delivers it, in the middle of the cell, timed up to the return of
// its handler: the cell is painted into the board's image by then.
std::int64_t timedPress(Form1 &form, Cell cell)
{
    const GridGeometry &grid = form.board().geometry();
    const QPointF centreTwips(form.exercise.CellX[cell.row][cell.column] + grid.CellWidth / 2.0,
                              form.exercise.CellY[cell.row][cell.column] + grid.CellHeight / 2.0);
    const QPointF local = centreTwips / 15.0;
    QMouseEvent press(QEvent::MouseButtonPress, local, form.Picture1->mapToGlobal(local),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    const std::int64_t start = monotonicNs();
    QCoreApplication::sendEvent(form.Picture1, &press);
    return monotonicNs() - start;
}

void startExercise(Form1 &form, const char *dividend, const char *divisor)
{
    form.Text1->setText(QString::fromLatin1(dividend));
    form.Text2->setText(QString::fromLatin1(divisor));
    form.Command2_Click();
}

void reportSpread(const char *name, const std::vector<std::int64_t> &samples)
{
    std::vector<std::int64_t> sorted = samples;
    std::sort(sorted.begin(), sorted.end());
    const std::string key(name);
    report((key + "_median_ns").c_str(), median(samples));
    report((key + "_p90_ns").c_str(), sorted.empty() ? -1 : sorted[sorted.size() * 9 / 10]);
    report((key + "_samples").c_str(), std::int64_t(samples.size()));
}

void microMeasures(Form1 &form)
{
    // Every other cell first gets a wrong digit, so the three painting verdicts all occur.
    static const char *const problems[][2]
        = {{"87654", "7"}, {"98765432", "123"}, {"50400", "9"}, {"7777777", "4321"}};
    std::vector<std::int64_t> presses;
    int problem = 0;
    while (presses.size() < 400) {
        startExercise(form, problems[problem][0], problems[problem][1]);
        problem = (problem + 1) % std::size(problems);
        bool wrongFirst = false;
        for (Cell cell = nextCellToFill(form.exercise); cell.row >= 0;
             cell = nextCellToFill(form.exercise)) {
            const int expected = form.exercise.ExpectedDigit[cell.row][cell.column];
            wrongFirst = !wrongFirst;
            if (wrongFirst) {
                form.Image1_Click((expected + 1) % 10);
                presses.push_back(timedPress(form, cell));
                if (!form.exercise.MarkedWrong[cell.row][cell.column]) {
                    std::fprintf(stderr, "a wrong digit on row %d column %d was not judged\n",
                                 cell.row, cell.column);
                    std::exit(2);
                }
            }
            form.Image1_Click(expected);
            presses.push_back(timedPress(form, cell));
            if (!form.exercise.CellFilled[cell.row][cell.column]) {
                std::fprintf(stderr, "a press on row %d column %d did not fill the cell\n",
                             cell.row, cell.column);
                std::exit(2);
            }
        }
    }
    reportSpread("press", presses);

    std::vector<std::int64_t> clears;
    for (int i = 0; i < 100; ++i) {
        const std::int64_t start = monotonicNs();
        form.board().ClearBoard();
        clears.push_back(monotonicNs() - start);
    }
    reportSpread("clearboard", clears);

    startExercise(form, "98765432", "123");
    std::vector<std::int64_t> saves;
    for (int i = 0; i < 50; ++i) {
        const std::int64_t start = monotonicNs();
        form.savedDivisions.SaveBoardPicture(form.Picture1->image(), form.exercise.SavedCount);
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
    const QString programFolder = QString::fromLocal8Bit(argv[1]);

    // From here on, the steps of the program's main().
    QApplication::setApplicationName(QStringLiteral("repartix"));
    QApplication::setApplicationDisplayName(QStringLiteral("Repartix"));
    QApplication::setWindowIcon(windowIcon());

    QuietSoundCues quiet;
    std::unique_ptr<SystemSoundCues> sounds;
    std::unique_ptr<Form1> form1;
    std::int64_t clickNs = 0;

    auto *form3 = new Form3([&] {
        // Made as the program makes it, so that its cost counts, but never played.
        sounds = std::make_unique<SystemSoundCues>(programFolder + QStringLiteral("/sonidos"));
        const std::int64_t constructNs = monotonicNs();
        form1 = std::make_unique<Form1>(programFolder, quiet);
        // Completion would open the modal result window.
        form1->showResult = [](std::int16_t) {};
        app.watchFirstExpose(form1.get(), [&] {
            report("main_after_click_ns", monotonicNs() - clickNs);
            report("main_peak_kb", peakResidentKb());
            QTimer::singleShot(0, &app, [&] {
                microMeasures(*form1);
                QCoreApplication::quit();
            });
        });
        const std::int64_t loadNs = monotonicNs();
        Form1_Load(*form1);
        const std::int64_t showNs = monotonicNs();
        form1->show();
        // Where the time after the click goes: the window object, its load sequence, and the
        // rest (showing, the first paint, closing the title window) up to the first frame.
        report("main_construct_ns", loadNs - constructNs);
        report("main_load_ns", showNs - loadNs);
    });
    QPointer<Form3> title(form3);
    app.watchFirstExpose(form3, [&] {
        report("shown_ns", monotonicNs());
        report("shown_peak_kb", peakResidentKb());
        // The click comes as a separate event, as a person's would.
        QTimer::singleShot(0, &app, [&] {
            if (!title)
                return;
            const QPointF where(title->width() / 2.0, title->height() / 2.0);
            QMouseEvent press(QEvent::MouseButtonPress, where, title->mapToGlobal(where),
                              Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            clickNs = monotonicNs();
            QCoreApplication::sendEvent(title, &press);
        });
    });
    form3->Form_Load();
    form3->show();
    return app.exec();
}
