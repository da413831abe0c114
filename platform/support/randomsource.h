// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <random>

namespace repartix {

// The program's one generator of draws on [0, 1), seeded from the clock.
class RandomSource
{
public:
    void seedFromClock();
    double operator()(); // uniform on [0, 1), never 1

private:
    std::mt19937_64 m_engine;
};

} // namespace repartix
