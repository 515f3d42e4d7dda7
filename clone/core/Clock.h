#pragma once
#include <chrono>

// The time base of the transfer's pauses and time-outs: monotonic, so a change of the time of day
// (or midnight) cannot shorten or stretch a wait. Tests replace it with a faster one.
class IClock {
public:
    using TimePoint = std::chrono::steady_clock::time_point;
    using Duration = std::chrono::steady_clock::duration;

    virtual ~IClock() = default;
    virtual TimePoint Now() const = 0;
    // The real time in which this clock advances by d; the engine sizes its waits with it.
    virtual Duration ToRealTime(Duration d) const = 0;
};

class CSteadyClock final : public IClock {
public:
    TimePoint Now() const override { return std::chrono::steady_clock::now(); }
    Duration ToRealTime(Duration d) const override { return d; }
};

// The program's clock.
IClock& SteadyClock();
