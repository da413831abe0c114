// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "results/record/divisionrecord.h"

#include <QDateTime>
#include <QTimeZone>

namespace repartix::test {

// A clock for the division record that the test moves by hand: wall time an hour east of UTC,
// and a steady count that moves with it.
struct ScriptedClock
{
    QDateTime wall {QDate(2026, 12, 3), QTime(9, 0, 0), QTimeZone(3600)};
    qint64 steady = 1'000'000;

    RecordClock clock()
    {
        return {[this] { return wall; }, [this] { return steady; }};
    }
    void advance(qint64 milliseconds)
    {
        wall = wall.addMSecs(milliseconds);
        steady += milliseconds;
    }
};

} // namespace repartix::test
