// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls/hiddenwindow.h"

#include <QApplication>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <QWindow>

using namespace repartix;

namespace {

// A window of one colour, counting its paints.
class Swatch : public QWidget
{
public:
    Swatch() { resize(120, 80); }
    QColor colour = Qt::red;
    int paints = 0;

protected:
    void paintEvent(QPaintEvent *) override
    {
        ++paints;
        QPainter(this).fillRect(rect(), colour);
    }
};

} // namespace

class TestHiddenWindow : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { QVERIFY(QApplication::topLevelWidgets().isEmpty()); }

    // Prepared, the window exists for the window system but is not on screen.
    void staysHidden()
    {
        Swatch window;
        prepareHiddenWindow(window);
        QVERIFY(window.paints > 0);
        QVERIFY(!window.isVisible());
        QVERIFY(window.windowHandle());
        QVERIFY(!window.windowHandle()->isVisible());
        QVERIFY(!window.windowHandle()->isExposed());
    }

    // What the preparation drew is never what the first frame shows: a change made between
    // the preparation and the show is on screen at once.
    void theFirstFrameShowsTheStateAtShow()
    {
        Swatch window;
        prepareHiddenWindow(window);
        window.colour = Qt::blue;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QImage frame = window.screen()
                                 ->grabWindow(window.winId())
                                 .toImage()
                                 .convertToFormat(QImage::Format_RGB32);
        QVERIFY(!frame.isNull());
        QCOMPARE(frame.pixelColor(frame.width() / 2, frame.height() / 2), QColor(Qt::blue));
    }
};

QTEST_MAIN(TestHiddenWindow)
#include "tst_hiddenwindow.moc"
