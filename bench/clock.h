// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <vector>

namespace repartix::bench {

// CLOCK_MONOTONIC in nanoseconds: one clock for every process on the machine, so a time taken in
// the runner and one taken in a child can be subtracted.
inline std::int64_t monotonicNs()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

// The middle value (the mean of the two middle ones for an even count); -1 for no values.
template<typename Number> double median(std::vector<Number> values)
{
    if (values.empty())
        return -1;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? double(values[middle])
                             : (double(values[middle - 1]) + double(values[middle])) / 2;
}

} // namespace repartix::bench
