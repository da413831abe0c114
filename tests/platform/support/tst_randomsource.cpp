// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/support/randomsource.h"

#include <QTest>
#include <QThread>
#include <algorithm>
#include <array>
#include <vector>

using namespace repartix;

namespace {

// Calls the source count times and keeps each draw in order.
std::vector<double> draws(RandomSource &source, int count)
{
    std::vector<double> values;
    for (int i = 0; i < count; ++i)
        values.push_back(source());
    return values;
}

} // namespace

class TestRandomSource : public QObject
{
    Q_OBJECT

private slots:
    void drawsFillTheHalfOpenUnitInterval()
    {
        RandomSource source;
        source.seedFromClock();
        // 100000 draws give 10000 expected per tenth; the bound Count / 10 * 9 / 10 is 9000, so
        // each tenth must get more than 90% of its share.
        constexpr int Count = 100000;
        // Digits are drawn as floor(10 * draw): every one of them must come up, none as 10.
        std::array<int, 10> perTenth {};
        double lowest = 1;
        double highest = 0;
        for (const double value : draws(source, Count)) {
            QVERIFY2(value >= 0 && value < 1, qPrintable(QString::number(value, 'g', 17)));
            // QVERIFY2 has already returned on any value outside [0, 1), so value * 10 truncates
            // to an index from 0 to 9.
            ++perTenth[static_cast<int>(value * 10)];
            lowest = std::min(lowest, value);
            highest = std::max(highest, value);
        }
        for (const int hits : perTenth)
            QVERIFY2(hits > Count / 10 * 9 / 10, qPrintable(QString::number(hits)));
        QVERIFY(lowest < 0.001);
        QVERIFY(highest > 0.999);
    }

    void clockSeedsDiffer()
    {
        // Left unseeded, so the test can also check that its draws differ from clock-seeded ones.
        RandomSource unseeded;
        RandomSource first;
        first.seedFromClock();
        // Two milliseconds of sleep let the clock move on between the two seeds.
        QThread::msleep(2);
        RandomSource second;
        second.seedFromClock();
        const std::vector<double> firstDraws = draws(first, 8);
        QVERIFY(firstDraws != draws(second, 8));
        QVERIFY(firstDraws != draws(unseeded, 8));
    }
};

QTEST_MAIN(TestRandomSource)
#include "tst_randomsource.moc"
