// SPDX-License-Identifier: GPL-3.0-or-later
// Times ClearBoard on the designed board: 441 blank cells, each followed by a full ruling.
// Prints the median of 200 runs; a clear should stay well inside one frame (16 ms).
#include "boardfixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    repartix::test::BoardFixture f;
    f.board.SetUpGrid();
    f.board.ClearBoard(); // warms the stretched-picture cache, as start-up does

    constexpr int Runs = 200;
    std::vector<double> milliseconds;
    milliseconds.reserve(Runs);
    for (int run = 0; run < Runs; ++run) {
        f.board.DrawDividend(QStringLiteral("12345678"));
        QElapsedTimer timer;
        timer.start();
        f.board.ClearBoard();
        milliseconds.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(milliseconds.begin(), milliseconds.end());
    std::printf("ClearBoard: median %.3f ms, fastest %.3f ms, slowest %.3f ms over %d runs\n",
                milliseconds[Runs / 2], milliseconds.front(), milliseconds.back(), Runs);
    return 0;
}
