// SPDX-License-Identifier: GPL-3.0-or-later
// The notebook's cost over a long run, started by repartix_bench: the CPU time of its update (the
// division added, its page drawn, the notebook on disk) at the 20th and at the 300th division of
// one run, each the median of the five updates around it, which steadies a busy machine. Every
// board differs, as a child's would. Reports "key value" lines: notebook_20_ns, notebook_300_ns,
// notebook_bytes (the file at the end) and notebook_peak_kb.
#include "bench/probe.h"
#include "results/notebook/notebook.h"

#include <QApplication>
#include <QFileInfo>
#include <QPainter>
#include <QTemporaryDir>
#include <algorithm>
#include <ctime>
#include <vector>

namespace {

std::int64_t threadCpuNs()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::int64_t(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

// A board as the window saves it: 18 x 9 cells of 40 pixels, the problem on row 0, digits written
// under it in the three colours of right, wrong and corrected.
QImage board(int i)
{
    QImage picture(720, 360, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setPen(Qt::black);
    for (int x = 0; x <= 720; x += 40)
        painter.drawLine(x, 0, x, 360);
    for (int y = 0; y <= 360; y += 40)
        painter.drawLine(0, y, 720, y);
    QFont digits;
    digits.setPixelSize(30);
    painter.setFont(digits);
    const auto write = [&](int row, int column, int digit, QColor colour) {
        painter.setPen(colour);
        painter.drawText(QRect(column * 40, row * 40, 40, 40), Qt::AlignCenter,
                         QString::number(digit));
    };
    const QString dividend = QString::number(98765432 - 7919 * i);
    for (int k = 0; k < dividend.size(); ++k)
        write(0, k, dividend.at(k).digitValue(), Qt::black);
    write(0, 10, 7 + i % 3, Qt::black);
    const QColor colours[] {QColor(0, 0, 128), QColor(0, 128, 0), QColor(192, 0, 0)};
    for (int k = 0; k < 8; ++k) {
        for (int row = 1; row <= 1 + k % 7; ++row)
            write(row, row == 1 ? 10 + k : k, (i * 7 + k * 3 + row) % 10, colours[(i + row) % 3]);
    }
    return picture;
}

std::int64_t around(const std::vector<std::int64_t> &ns, int number)
{
    std::vector<std::int64_t> near(ns.begin() + (number - 3), ns.begin() + (number + 2));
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
    // Eight weeks of a pupil's record on the first page, as a run with a record has.
    repartix::NotebookWeeks weeks {{}, true};
    for (int w = 0; w < repartix::PupilWeeks::Shown; ++w)
        weeks.weeks.push_back({repartix::DayNumber({2026, 10, 19}) + 7 * w, 20 + w, 1, 10 + w});
    notebook.setWeeks(weeks);
    std::vector<std::int64_t> ns;
    for (int i = 0; i < Divisions; ++i) {
        const QImage picture = board(i);
        const std::int64_t start = threadCpuNs();
        repartix::NotebookDivision division;
        division.board = picture;
        division.problem = QStringLiteral("%1 : %2").arg(98765432 - 7919 * i).arg(7 + i % 3);
        division.finished = QDateTime::currentDateTime();
        division.errorCount = std::int16_t(i % 5);
        division.result = i % 5 ? QStringLiteral("Cifras equivocadas: %1").arg(i % 5)
                                : QStringLiteral("¡Muy bien!");
        notebook.add(division);
        if (!notebook.write(QDateTime::currentDateTime()) || notebook.writtenCount() != i + 1)
            return 1;
        ns.push_back(threadCpuNs() - start);
    }
    repartix::bench::report("notebook_20_ns", around(ns, 20));
    repartix::bench::report("notebook_300_ns", around(ns, 300));
    repartix::bench::report("notebook_bytes", QFileInfo(notebook.path()).size());
    repartix::bench::report("notebook_peak_kb", repartix::bench::peakResidentKb());
    return 0;
}
