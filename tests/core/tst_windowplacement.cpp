// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/windowplacement.h"

#include <QTest>

using namespace repartix;

class TstWindowPlacement : public QObject
{
    Q_OBJECT

private slots:
    void placeWindow_data();
    void placeWindow();
};

void TstWindowPlacement::placeWindow_data()
{
    QTest::addColumn<double>("screenWidth");
    QTest::addColumn<double>("screenHeight");
    QTest::addColumn<double>("windowWidth");
    QTest::addColumn<double>("windowHeight");
    QTest::addColumn<int>("raise");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");

    QTest::newRow("800x600 screen, main window 200 above centre")
        << 12000.0 << 9000.0 << 10920.0 << 8400.0 << 200 << 540 << 100;
    QTest::newRow("800x600 screen, centred without raise")
        << 12000.0 << 9000.0 << 8640.0 << 6840.0 << 0 << 1680 << 1080;
    QTest::newRow("odd difference 1111 gives 555")
        << 12000.0 << 9000.0 << 10889.0 << 7889.0 << 0 << 555 << 555;
    QTest::newRow("difference 1111.5 rounds to even 1112")
        << 12000.0 << 9000.0 << 10888.5 << 7888.5 << 0 << 556 << 556;
    QTest::newRow("difference -1111.5 rounds to even -1112")
        << 9000.0 << 9000.0 << 10111.5 << 10111.5 << 0 << -556 << -556;
    QTest::newRow("screen narrower than window: negative left, halved toward zero")
        << 9000.0 << 9000.0 << 10001.0 << 9000.0 << 0 << -500 << 0;
    QTest::newRow("raise lifts the top above the screen edge")
        << 12000.0 << 9000.0 << 10920.0 << 8900.0 << 200 << 540 << -150;
}

void TstWindowPlacement::placeWindow()
{
    QFETCH(double, screenWidth);
    QFETCH(double, screenHeight);
    QFETCH(double, windowWidth);
    QFETCH(double, windowHeight);
    QFETCH(int, raise);
    QFETCH(int, left);
    QFETCH(int, top);

    const WindowPosition position
        = PlaceWindow(screenWidth, screenHeight, windowWidth, windowHeight, raise);
    QCOMPARE(position.Left, left);
    QCOMPARE(position.Top, top);
}

QTEST_APPLESS_MAIN(TstWindowPlacement)
#include "tst_windowplacement.moc"
