// SPDX-License-Identifier: GPL-3.0-or-later
// The floor: a bare Qt Widgets window of the title window's size. Prints when its first frame is
// out and the peak memory then, and quits; with --stay it stays up, idle, until it is ended.
#include "bench/probe.h"

#include <QLabel>
#include <QMainWindow>
#include <QTimer>

using namespace repartix::bench;

int main(int argc, char *argv[])
{
    ProbeApplication app(argc, argv);
    const bool stay = app.arguments().contains(QStringLiteral("--stay"));
    QMainWindow window;
    window.setCentralWidget(new QLabel(QStringLiteral("Repartix")));
    window.resize(568, 427);
    app.watchFirstExpose(&window, [&app, stay] {
        report("shown_ns", monotonicNs());
        report("shown_peak_kb", peakResidentKb());
        if (!stay)
            QTimer::singleShot(0, &app, &QCoreApplication::quit);
    });
    window.show();
    return app.exec();
}
