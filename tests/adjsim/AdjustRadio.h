#pragma once
// The transceiver's half of the simulator, without the line: a heard frame in, the bytes it sends
// back out. The line (AdjustSim.cpp) decides what is heard, echoes, paces and logs.
#include "tests/adjsim/AdjustSim.h"

#include <cstdint>
#include <vector>

// Bytes the transceiver puts on the line in one go.
struct AdjSimSegment {
    std::vector<uint8_t> bytes;
    int pauseMs = 0;   // the line stays quiet this long before the first byte
    int rateAfter = 0; // the transceiver listens at this rate once the last byte has left; 0 unchanged
};

// What a frame does to the transceiver: whether it heard and took it, and what goes back.
struct AdjSimAnswer {
    bool heard = false;
    bool understood = false;
    std::vector<AdjSimSegment> segments;
};

// The transceiver's state lives in the simulator; this works on it (the caller holds its lock).
struct AdjSimRadio {
    AdjSimConfig& config;
    AdjSimCounts& counts;
    AdjSimSent& sent;
    int& rate; // the rate it listens at

    // Whether a frame (to, from, command, payload) sent at lineRate reaches the transceiver: at the rate
    // it listens at, or an identify at the start rate, which begins a new session whatever came before.
    bool Hears(const std::vector<uint8_t>& body, int lineRate) const;
    AdjSimAnswer Hear(const std::vector<uint8_t>& body, int lineRate);

private:
    AdjSimAnswer Take(const std::vector<uint8_t>& body, int lineRate);
    bool OwnCodes(const std::vector<uint8_t>& payload) const;
    bool Silenced(uint8_t command);
    std::vector<uint8_t> Frame(const std::vector<uint8_t>& body) const;
    AdjSimAnswer Identify() const;
    AdjSimAnswer CloneRead();
    AdjSimAnswer Adjust(const std::vector<uint8_t>& payload);
    std::vector<uint8_t> ReadoutAnswer(int channel);
};

// Two upper-case hexadecimal characters of a byte, and the byte of two such characters (-1 if not).
void AdjSimAppendHex(std::vector<uint8_t>& out, uint8_t byte);
int AdjSimHexPair(uint8_t high, uint8_t low);
