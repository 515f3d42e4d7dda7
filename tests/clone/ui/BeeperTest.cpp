#include "clone/ui/Beeper.h"
#include "tests/support/RecordingBeeper.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

long long MillisecondsOf(IBeeper& beeper, int hz, int ms) {
    auto start = Clock::now();
    beeper.Beep(hz, ms);
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

// With or without a sound device (the build machines have none) every tone takes its time, so the
// result patterns keep their rhythm.
TEST(SoundBeeperTest, EveryToneTakesItsTime) {
    CSoundBeeper beeper;
    EXPECT_GE(MillisecondsOf(beeper, 1000, 50), 50);
    EXPECT_GE(MillisecondsOf(beeper, 500, 120), 120);
    EXPECT_GE(MillisecondsOf(beeper, 0, 30), 30) << "an inaudible tone is a pause";
    EXPECT_GE(MillisecondsOf(beeper, 40000, 30), 30);
    MillisecondsOf(beeper, 1000, 0);
    MillisecondsOf(beeper, 1000, -5);
}

TEST(RecordingBeeperTest, RecordsTonesInOrder) {
    CRecordingBeeper beeper;
    beeper.Beep(1000, 50);
    beeper.Beep(500, 400);
    EXPECT_EQ(beeper.tones, (std::vector<CRecordingBeeper::Tone>{{1000, 50}, {500, 400}}));

    CRecordingBeeper timed(true);
    EXPECT_GE(MillisecondsOf(timed, 1000, 40), 40);
}

} // namespace
