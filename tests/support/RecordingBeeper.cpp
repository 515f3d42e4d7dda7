/*
 * Appends each tone to a list, then optionally blocks for its duration.
 */
#include "tests/support/RecordingBeeper.h"

#include <chrono>
#include <thread>

void CRecordingBeeper::Beep(int hz, int ms) {
    tones.push_back({hz, ms});
    if (keepTiming_ && ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}
