// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bench/clock.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <vector>

namespace repartix::bench {

// VmHWM of /proc/self/status: the peak resident set so far, KiB; -1 when unreadable.
long peakResidentKb();

// One "key value" line on standard output, the form in which the runner collects figures.
void report(const char *key, std::int64_t value);

// A left-button press in the middle of widget, delivered as the window system's would be: how
// a child's click on the title window is played.
void pressCentre(QWidget &widget);

// A QApplication that tells when a watched widget's window has handled its first expose event,
// that is when its first frame has been painted and handed to the window system.
class ProbeApplication : public QApplication
{
public:
    ProbeApplication(int &argc, char **argv);

    // onExposed runs once, right after the first expose of the widget's window is handled.
    void watchFirstExpose(QWidget *widget, std::function<void()> onExposed);
    // The same for the first window of the process to be exposed, whichever it is: for a window
    // that is made and shown in one call, so that it cannot be named before it is shown.
    void watchFirstWindowExpose(std::function<void()> onExposed);

    bool notify(QObject *receiver, QEvent *event) override;

private:
    struct Watch
    {
        QPointer<QWidget> widget;
        std::function<void()> onExposed;
    };
    std::vector<Watch> m_watches;
    std::function<void()> m_onFirstWindowExposed;
};

} // namespace repartix::bench
