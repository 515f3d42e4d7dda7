/*
 * Hands every caller the same clock, constructed on the first call.
 */
#include "clone/core/Clock.h"

IClock& SteadyClock() {
    static CSteadyClock clock;
    return clock;
}
