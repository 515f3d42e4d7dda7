#pragma once
// The one-shot millisecond countdown behind every time-out and pause of the utility.
#include <cstdint>

// The system's millisecond tick count as a signed 32-bit value: it wraps from 2^31 - 1 to -2^31.
class ITickSource {
public:
    virtual ~ITickSource() = default;
    virtual int32_t TickCount() const = 0;
};

// The steady clock of the machine, never the time of day.
class CSteadyTickSource final : public ITickSource {
public:
    int32_t TickCount() const override;
    static const CSteadyTickSource& Instance();
};

class clsCmcTick {
public:
    explicit clsCmcTick(const ITickSource& ticks = CSteadyTickSource::Instance()) : ticks_(&ticks) {}

    // Starts the countdown; 0 or less reads 0 at once.
    void set_counter(int32_t ms);
    // Milliseconds still to run; 0 when never set or run out. A tick count that jumps backwards
    // (other than by wrapping) or by a quarter of its range or more stops the countdown.
    int32_t counter();

private:
    const ITickSource* ticks_;
    int32_t start_ = 0;
    int32_t duration_ = 0;
    bool running_ = false;
};
