// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace repartix::test {

// Holds the writer where a test's hook runs until released, ten seconds at most, so that a
// writer running on the window's thread fails the test instead of hanging it.
struct Latch
{
    std::mutex mutex;
    std::condition_variable changed;
    bool holding = false;
    bool released = false;

    void hold()
    {
        std::unique_lock lock(mutex);
        holding = true;
        changed.notify_all();
        changed.wait_for(lock, std::chrono::seconds(10), [this] { return released; });
        holding = false;
    }
    bool isHolding()
    {
        std::lock_guard lock(mutex);
        return holding;
    }
    void release()
    {
        std::lock_guard lock(mutex);
        released = true;
        changed.notify_all();
    }
};

} // namespace repartix::test
