// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/contrast.h"

#include <QTest>

using namespace repartix;

// Lets Rgb serve as a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(repartix::Rgb)

class TstContrast : public QObject
{
    Q_OBJECT

private slots:
    void contrastRatio_data();
    void contrastRatio();
};

void TstContrast::contrastRatio_data()
{
    QTest::addColumn<Rgb>("first");
    QTest::addColumn<Rgb>("second");
    QTest::addColumn<double>("ratio"); // to two decimals
    QTest::addColumn<Rgb>("text"); // the readable text colour on the first

    const Rgb black {0, 0, 0};
    const Rgb white {255, 255, 255};
    QTest::newRow("black on white is the most there is") << white << black << 21.0 << black;
    QTest::newRow("a colour on itself has none")
        << Rgb {120, 30, 200} << Rgb {120, 30, 200} << 1.0 << white;
    QTest::newRow("black on pure blue reads badly") << Rgb {0, 0, 255} << black << 2.44 << white;
    QTest::newRow("white on pure blue reads well") << Rgb {0, 0, 255} << white << 8.59 << white;
    QTest::newRow("white on pure red falls short") << Rgb {255, 0, 0} << white << 4.0 << black;
    QTest::newRow("black on pure red reads well") << Rgb {255, 0, 0} << black << 5.25 << black;
    QTest::newRow("the order of the two does not matter")
        << black << Rgb {0, 255, 0} << 15.3 << white;
    QTest::newRow("a mid grey, where the dark channels bend")
        << Rgb {119, 119, 119} << white << 4.48 << black;
}

void TstContrast::contrastRatio()
{
    QFETCH(Rgb, first);
    QFETCH(Rgb, second);
    QFETCH(double, ratio);
    QFETCH(Rgb, text);
    // Rounding to hundredths before the exact compare lets the table hold two-decimal ratios: a
    // ratio of 8.586 becomes 858.6, rounds to 859 and compares as 8.59.
    QCOMPARE(std::round(ContrastRatio(first, second) * 100) / 100, ratio);
    // Only the first colour picks the text colour, so the row where black comes first still
    // expects white text, whatever the second colour is.
    const Rgb readable = ReadableTextColour(first);
    // Each channel is compared on its own, so a failure names the channel that differs.
    QCOMPARE(readable.red, text.red);
    QCOMPARE(readable.green, text.green);
    QCOMPARE(readable.blue, text.blue);
}

QTEST_APPLESS_MAIN(TstContrast)
#include "tst_contrast.moc"
