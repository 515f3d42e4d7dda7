/*
 * Measures a one-shot countdown from differences of a wrapping 32-bit tick. set_counter stores the
 * start and length, and counter works out the elapsed time on request. Once a call finds the time
 * used up, it clears running_, so later calls give 0 until the next set_counter.
 */
#include "adjust/core/CmcTick.h"

#include <chrono>

int32_t CSteadyTickSource::TickCount() const {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::steady_clock::now().time_since_epoch())
                        .count();
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(ms)));
}

const CSteadyTickSource& CSteadyTickSource::Instance() {
    static const CSteadyTickSource source;
    return source;
}

void clsCmcTick::set_counter(int32_t ms) {
    start_ = ticks_->TickCount();
    duration_ = ms;
    running_ = true;
}

int32_t clsCmcTick::counter() {
    if (!running_) return 0;
    constexpr int64_t kQuarter = int64_t{1} << 30;
    const int64_t now = ticks_->TickCount();
    const int64_t start = start_;
    int64_t elapsed = 0;
    if (now >= start) {
        if (now / 2 - start / 2 >= kQuarter) {
            running_ = false;
            return 0;
        }
        elapsed = now - start;
    } else if (start >= kQuarter && now <= -kQuarter) {
        // Across the wrap the plain difference is negative, so 2^32 is added: start 2147483647 and
        // now -2147483648 give 1.
        elapsed = now - start + (int64_t{1} << 32);
    } else {
        running_ = false;
        return 0;
    }
    if (duration_ > elapsed) return static_cast<int32_t>(duration_ - elapsed);
    running_ = false;
    return 0;
}
