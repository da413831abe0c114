// SPDX-License-Identifier: GPL-3.0-or-later
// The notebook's cost over a long run: the CPU time of its update (the division added, its board
// cut into squares, the notebook on disk) at the 20th and at the 300th division of one run. A
// notebook whose cost stays flat updates the 300th within 1.2 times the 20th. Every board differs,
// as a child's would. Also prints the run's peak memory.
#include "results/notebook/notebook.h"
#include "tests/board/boardfixture.h"

#include <QApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <sys/resource.h>
#include <vector>

namespace {

double threadCpuSeconds()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

QImage board(int i)
{
    repartix::test::BoardFixture f;
    f.board.SetUpGrid();
    f.board.ClearBoard();
    f.board.DrawDividend(QString::number(98765432 - 7919 * i));
    f.board.DrawDivisor(QString::number(7 + i % 90));
    for (int k = 0; k < 8; ++k) {
        for (int row = 1; row <= 1 + k % 7; ++row) {
            const int digit = (i * 7 + k * 3 + row) % 10;
            f.board.PaintBlankCell(row, row == 1 ? 10 + k : k);
            f.board.PaintDigit(f.Image8[digit], row % 2 ? f.Image2 : f.Image5, row,
                               row == 1 ? 10 + k : k);
        }
    }
    return f.Picture1.image();
}

// The median of the updates around the one numbered (1-based), which steadies a busy machine.
double around(const std::vector<double> &seconds, int number)
{
    std::vector<double> near(seconds.begin() + (number - 3), seconds.begin() + (number + 2));
    std::sort(near.begin(), near.end());
    return near[near.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    constexpr int Divisions = 302; // two past the 300th, for the median around it
    QTemporaryDir folder;
    repartix::Notebook notebook(folder.path());
    std::vector<double> seconds;
    for (int i = 0; i < Divisions; ++i) {
        const QImage picture = board(i);
        const double start = threadCpuSeconds();
        notebook.add({picture,
                      QStringLiteral("%1 : %2").arg(98765432 - 7919 * i).arg(7 + i % 90),
                      QDateTime::currentDateTime(),
                      std::int16_t(i % 5),
                      i % 5 ? QStringLiteral("Cifras equivocadas: %1").arg(i % 5)
                            : QStringLiteral("¡Muy bien!"),
                      {}});
        if (!notebook.write(QDateTime::currentDateTime()) || notebook.writtenCount() != i + 1)
            return 1;
        seconds.push_back(threadCpuSeconds() - start);
    }
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    const double at20 = around(seconds, 20);
    const double at300 = around(seconds, 300);
    std::printf("notebook update, CPU: 20th division %.3f s (exactly %.3f s), 300th %.3f s "
                "(exactly %.3f s), ratio %.2f (target 1.2 at most); %lld bytes at the end; "
                "peak memory %ld MB\n",
                at20, seconds[19], at300, seconds[299], at300 / at20,
                static_cast<long long>(QFileInfo(notebook.path()).size()), usage.ru_maxrss / 1024);
    return 0;
}
