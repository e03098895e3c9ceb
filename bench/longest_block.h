// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "clock.h"

#include <QObject>
#include <QTimer>
#include <algorithm>
#include <cstdint>
#include <ctime>

namespace bench {

// The GUI thread's own time on a processor.
inline std::int64_t threadCpuNs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::int64_t(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

// The longest time the GUI thread went without running its event loop, read
// from a timer that asks to run every millisecond; and the most time it spent
// on a processor between two turns, working: on a loaded machine the rest of
// a block is the thread waiting for a processor, which the program does not
// decide.
class LongestBlock {
public:
    LongestBlock()
    {
        timer_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer_, &QTimer::timeout, [this] { tick(); });
        restart();
        timer_.start(1);
    }

    // Forgets what was measured so far.
    void restart()
    {
        longest_ = longestWork_ = 0;
        last_ = monotonicNs();
        lastCpu_ = threadCpuNs();
    }

    // Up to now, the time since the last turn included.
    double ms()
    {
        tick();
        return double(longest_) / 1e6;
    }
    double workingMs() const { return double(longestWork_) / 1e6; }

private:
    void tick()
    {
        const std::int64_t now = monotonicNs();
        const std::int64_t cpu = threadCpuNs();
        longest_ = std::max(longest_, now - last_);
        longestWork_ = std::max(longestWork_, cpu - lastCpu_);
        last_ = now;
        lastCpu_ = cpu;
    }

    QTimer timer_;
    std::int64_t last_ = 0;
    std::int64_t lastCpu_ = 0;
    std::int64_t longest_ = 0;
    std::int64_t longestWork_ = 0;
};

} // namespace bench
