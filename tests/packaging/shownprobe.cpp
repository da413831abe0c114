// SPDX-License-Identifier: GPL-3.0-or-later
// A Qt generic plugin that lets a test start the real program and learn that its first window
// came up, with no change to the program. Loaded through the environment:
//   QT_PLUGIN_PATH=<folder holding generic/> QT_QPA_GENERIC_PLUGINS=repartixshownprobe
// When a top-level widget's window is first exposed (and so painted), it prints
//   repartix-shown: <objectName of the widget>
// to standard output and quits the application, which then leaves main() with status 0.
#include <QApplication>
#include <QEvent>
#include <QGenericPlugin>
#include <QWidget>
#include <QWindow>
#include <cstdio>

namespace {

class ShownProbe : public QObject
{
public:
    explicit ShownProbe(QObject *parent) : QObject(parent)
    {
        // Made while the application object is being built, before any window exists.
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (m_reported || event->type() != QEvent::Expose)
            return false;
        auto *window = qobject_cast<QWindow *>(watched);
        if (!window || !window->isExposed())
            return false;
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (widget->isVisible() && widget->windowHandle() == window) {
                m_reported = true;
                std::printf("repartix-shown: %s\n", qPrintable(widget->objectName()));
                std::fflush(stdout);
                // Queued, so that the expose (and the paint it causes) completes first.
                QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
                break;
            }
        }
        return false;
    }

private:
    bool m_reported = false;
};

} // namespace

class ShownProbePlugin : public QGenericPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "shownprobe.json")

public:
    QObject *create(const QString &key, const QString &) override
    {
        return key.compare(QLatin1String("repartixshownprobe"), Qt::CaseInsensitive) == 0
            ? new ShownProbe(nullptr)
            : nullptr;
    }
};

#include "shownprobe.moc"
