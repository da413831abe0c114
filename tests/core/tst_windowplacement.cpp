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
    void placeBeside_data();
    void placeBeside();
};

// Sizes are in twips, so the 800x600 screen is 12000 x 9000, 15 per pixel. Each offset is the
// rounded size difference halved, and raise is subtracted from the top.
void TstWindowPlacement::placeWindow_data()
{
    QTest::addColumn<double>("screenWidth");
    QTest::addColumn<double>("screenHeight");
    QTest::addColumn<double>("windowWidth");
    QTest::addColumn<double>("windowHeight");
    QTest::addColumn<int>("raise");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");

    // (12000 - 10920) / 2 = 540 across. (9000 - 8400) / 2 = 300, less the raise of 200, gives 100.
    QTest::newRow("800x600 screen, main window 200 above centre")
        << 12000.0 << 9000.0 << 10920.0 << 8400.0 << 200 << 540 << 100;
    QTest::newRow("800x600 screen, centred without raise")
        << 12000.0 << 9000.0 << 8640.0 << 6840.0 << 0 << 1680 << 1080;
    QTest::newRow("odd difference 1111 gives 555")
        << 12000.0 << 9000.0 << 10889.0 << 7889.0 << 0 << 555 << 555;
    // The difference is first rounded to an integer with halves going to even, then halved: 1111.5
    // becomes 1112, giving 556.
    QTest::newRow("difference 1111.5 rounds to even 1112")
        << 12000.0 << 9000.0 << 10888.5 << 7888.5 << 0 << 556 << 556;
    QTest::newRow("difference -1111.5 rounds to even -1112")
        << 9000.0 << 9000.0 << 10111.5 << 10111.5 << 0 << -556 << -556;
    // 9000 - 10001 = -1001 halves to -500, toward zero, not -501.
    QTest::newRow("screen narrower than window: negative left, halved toward zero")
        << 9000.0 << 9000.0 << 10001.0 << 9000.0 << 0 << -500 << 0;
    // (9000 - 8900) / 2 = 50, less 200, gives -150; the top is not clamped to the screen.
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

// The choice goes in order: right of the owner, else left of it, else over the spare cells, kept
// inside the screen. The top follows the spare cells' top.
void TstWindowPlacement::placeBeside_data()
{
    QTest::addColumn<QRect>("screen"); // twips
    QTest::addColumn<QRect>("owner");
    QTest::addColumn<QPoint>("placed");

    // The result window, 5235 x 2520 twips, beside a main window of 11400 x 7995 whose spare
    // cells (nothing written there) start 6300 twips in and 1500 down.
    QTest::newRow("room on the right: beside it, level with the spare cells")
        << QRect(0, 0, 28800, 16200) << QRect(8700, 3000, 11400, 7995) << QPoint(20100, 4500);
    // The owner's right edge is 17000 + 11400 = 28400, leaving less than 5235 twips on a 28800
    // screen, so the window goes at 17000 - 5235 = 11765.
    QTest::newRow("no room on the right, room on the left: left of it")
        << QRect(0, 0, 28800, 16200) << QRect(17000, 3000, 11400, 7995) << QPoint(11765, 4500);
    // Neither side fits on a 12000 screen, so the window sits at the spare cells' corner, 300 +
    // 6300 across and 0 + 1500 down.
    QTest::newRow("no room beside it: over the spare cells")
        << QRect(0, 0, 12000, 9000) << QRect(300, 0, 11400, 7995) << QPoint(6600, 1500);
    // 6300 + 5235 would pass 11400, so left is pulled back to 11400 - 5235 = 6165.
    QTest::newRow("over the spare cells, kept inside a screen narrower than they reach")
        << QRect(0, 0, 11400, 9000) << QRect(0, 0, 11400, 7995) << QPoint(6165, 1500);
    // The spare cells start at 3000 + 1500 = 4500, below a screen 4000 high, so the top becomes
    // 4000 - 2520 = 1480.
    QTest::newRow("spare cells below the screen's bottom: lifted onto it")
        << QRect(0, 0, 28800, 4000) << QRect(8700, 3000, 11400, 7995) << QPoint(20100, 1480);
}

void TstWindowPlacement::placeBeside()
{
    QFETCH(QRect, screen);
    QFETCH(QRect, owner);
    QFETCH(QPoint, placed);
    // The spare area is placed relative to the owner as the data comment describes, 4800 x 4200
    // twips.
    const TwipsRect spare {owner.x() + 6300, owner.y() + 1500, 4800, 4200};
    const auto rect = [](const QRect &r) {
        return TwipsRect {r.x(), r.y(), r.width(), r.height()};
    };
    const WindowPosition position = PlaceBeside(rect(screen), rect(owner), spare, 5235, 2520);
    QCOMPARE(QPoint(position.Left, position.Top), placed);
}

QTEST_APPLESS_MAIN(TstWindowPlacement)
#include "tst_windowplacement.moc"
