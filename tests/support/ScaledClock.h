#pragma once
#include "clone/core/Clock.h"

#include <chrono>

// A clock that runs `factor` times faster than real time, so that time-outs of seconds take a
// fraction of one.
class CScaledClock final : public IClock {
public:
    explicit CScaledClock(int factor) : factor_(factor), origin_(std::chrono::steady_clock::now()) {}
    TimePoint Now() const override {
        return origin_ + (std::chrono::steady_clock::now() - origin_) * factor_;
    }
    Duration ToRealTime(Duration d) const override { return d / factor_; }

private:
    int factor_;
    TimePoint origin_;
};
