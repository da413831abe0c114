// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/probe.h"

#include <QMouseEvent>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <utility>

namespace repartix::bench {

long peakResidentKb()
{
    // Read line by line with the standard library: /proc files report a size of 0, which ends a
    // QFile's atEnd() loop before the first line.
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return -1;
}

void pressCentre(QWidget &widget)
{
    const QPointF where(widget.width() / 2.0, widget.height() / 2.0);
    QMouseEvent press(QEvent::MouseButtonPress, where, widget.mapToGlobal(where), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &press);
}

void report(const char *key, std::int64_t value)
{
    std::printf("%s %lld\n", key, static_cast<long long>(value));
    std::fflush(stdout);
}

ProbeApplication::ProbeApplication(int &argc, char **argv) : QApplication(argc, argv) { }

void ProbeApplication::watchFirstExpose(QWidget *widget, std::function<void()> onExposed)
{
    m_watches.push_back({widget, std::move(onExposed)});
}

void ProbeApplication::watchFirstWindowExpose(std::function<void()> onExposed)
{
    m_onFirstWindowExposed = std::move(onExposed);
}

bool ProbeApplication::notify(QObject *receiver, QEvent *event)
{
    // The widget paints and flushes while its window handles the expose event, so the moment
    // after the base class returns is the moment the first frame is out.
    const bool result = QApplication::notify(receiver, event);
    if (event->type() != QEvent::Expose)
        return result;
    if (m_onFirstWindowExposed) {
        auto *window = qobject_cast<QWindow *>(receiver);
        if (window && window->isExposed())
            std::exchange(m_onFirstWindowExposed, {})();
    }
    for (auto it = m_watches.begin(); it != m_watches.end(); ++it) {
        QWindow *window = it->widget ? it->widget->windowHandle() : nullptr;
        if (window && receiver == window && window->isExposed()) {
            const std::function<void()> onExposed = std::move(it->onExposed);
            m_watches.erase(it);
            onExposed();
            break;
        }
    }
    return result;
}

} // namespace repartix::bench
