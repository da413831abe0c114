// SPDX-License-Identifier: GPL-3.0-or-later
// Times the notebook of a long run: from the 100th division added (its board cut into squares) to
// its notebook on disk, with the 99 before it already written. Every board
// differs, as a child's would. Prints the median of a few runs.
#include "results/notebook/notebook.h"
#include "tests/board/boardfixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    constexpr int Divisions = 100;
    std::vector<QImage> boards;
    for (int i = 0; i < Divisions; ++i) {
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
        boards.push_back(f.Picture1.image());
    }

    constexpr int Runs = 5;
    std::vector<double> milliseconds;
    qint64 bytes = 0;
    for (int run = 0; run < Runs; ++run) {
        QTemporaryDir folder;
        repartix::Notebook notebook(folder.path());
        for (int i = 0; i < Divisions - 1; ++i)
            notebook.add({boards[i],
                          QStringLiteral("%1 : 7").arg(98765432 - i),
                          QDateTime(),
                          std::int16_t(i % 5),
                          QStringLiteral("Cifras equivocadas: 1"),
                          {}});
        if (!notebook.write(QDateTime::currentDateTime()))
            return 1;
        QElapsedTimer timer;
        timer.start();
        notebook.add({boards.back(),
                      QStringLiteral("98765432 : 7"),
                      QDateTime(),
                      0,
                      QStringLiteral("¡Muy bien!"),
                      {}});
        if (!notebook.write(QDateTime::currentDateTime()) || notebook.writtenCount() != Divisions)
            return 1;
        milliseconds.push_back(double(timer.nsecsElapsed()) / 1e6);
        bytes = QFileInfo(notebook.path()).size();
    }
    std::sort(milliseconds.begin(), milliseconds.end());
    std::printf("notebook of %d divisions: median %.1f ms, fastest %.1f ms, slowest %.1f ms over "
                "%d runs; %lld bytes\n",
                Divisions, milliseconds[Runs / 2], milliseconds.front(), milliseconds.back(), Runs,
                static_cast<long long>(bytes));
    return 0;
}
