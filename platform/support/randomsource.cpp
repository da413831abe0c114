// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/support/randomsource.h"

#include <chrono>

namespace repartix {

void RandomSource::seedFromClock()
{
    m_engine.seed(static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count()));
}

double RandomSource::operator()()
{
    // The top 53 bits as a fraction: exactly uniform and strictly below 1.
    return static_cast<double>(m_engine() >> 11) * 0x1.0p-53;
}

} // namespace repartix
