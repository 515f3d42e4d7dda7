#pragma once
// An RD-T7ZR on its cloning cable, as the adjust utility meets it: a transceiver simulator on a
// pseudo-terminal. The program under test opens the terminal's slave side like a serial port; the
// simulator serves the master side on a thread of its own.
//
// In-process (link t7zr_adjsim, include "tests/adjsim/AdjustSim.h"):
//
//     CAdjustSim sim;                               // default: model 2336, sub-code 0100, plausible image
//     sim.SetReadout(4, AdjSimPeak(12, 200, 10));   // SD follows the last value set, best at 12
//     ASSERT_TRUE(sim.Start());                     // false (and the reason) when no terminal can be had
//     ... point the utility's port at sim.SlavePath(), press Connect ...
//     ASSERT_TRUE(sim.WaitUntil([](const AdjSimLog& log) { return log.counts.readouts >= 14; }, 10s));
//     AdjSimLog log = sim.Log();                    // every frame the PC sent, timed, with its speed
//
// Stand-alone: `t7zr-adjsim [options]` prints the terminal's path on its first line and serves until
// SIGINT or SIGTERM; `--help` lists the options (image file, identity, readouts, faults, pacing, a
// log of every frame received). Nothing is kept after it ends.
//
// What it does on the wire (PC = EF, transceiver = EE; frames FE FE <to> <from> <cmd> <payload> FD):
// - The cable echoes every byte the PC sends, at once (unpaced) or as the line carries it (paced).
// - E0 <model> 00 00            -> E1 <model> <sub-code> <information bytes>
// - E2 <model> <sub-code>       -> 768 records E4 "AAAA10<32 hex digits>CC" for 0x0000-0x2FFF, then
//                                  E5 "Vorn Inc."; once the end record has left it listens at 9600 again.
// - E8 <model> <sub-code> <n> <v v>, the value v as two ASCII hexadecimal characters:
//     n = 1: speed change; v is the rate code (09 = 38400, 13 = 19200, 0C = 28800, 1A = 14400, 27 = 9600).
//            No answer; the transceiver listens at the new rate from the next byte on.
//     n = 3: readout request; v is the read channel. Answer E8 <model> <sub-code> 03 <w w>, w the
//            channel's readout (SetReadout) as two ASCII hexadecimal characters.
//     other: an adjust value; no answer. The value is kept per sub-command (AdjSimSent) for readouts
//            that follow it.
// - E2 and E8 are taken only with the transceiver's own model code and sub-code (what E1 reported);
//   other frames, and frames not addressed EE from EF, get no answer. Every frame is logged either way.
// - Speeds: the transceiver starts at 9600 and hears a frame only when the PC's side of the line was
//   set to the rate it listens at (a frame sent at another rate is logged with heard = false and gets
//   no answer). An identify request heard at 9600 while it listens at another rate (after a clone read
//   that failed half way) brings it back to 9600.
// - Paced: bytes take 10 bits of line time each in both directions, at the rate of their sender.
//   Unpaced (default): no line time; keep tests unpaced.
//
// Readouts: per read channel a function of what was sent before (AdjSimSent: the last value of each
// sub-command, and the last value set by any sub-command other than 1 and 3); AdjSimConstant(v) and
// AdjSimPeak(...) are ready-made. Results are clamped to 0..255. Without a rule a channel answers its
// default: VIN (0) 189, BDET (1) 120, TEMPS (3) 174 (about 25 'C), SD (4) 100, LVIN (5) 128, and the
// D/A channels 11..19 0x50 + (channel - 11) x 8; any other channel 0.
//
// Default image (AdjSimDefaultImage): the factory LMR image with eight channels in bank 1 and the
// alignment bytes of a tuned radio; the table is in AdjSimImage.cpp. LoadAdjSimImage reads a clone
// data file (*.KDT) or a raw file of 12,288 bytes.
//
// The log (AdjSimLog) holds every byte received from the PC in the chunks it was taken, and every
// frame with its leading FE count, the times of its first FE, its first byte after them and its FD,
// the PC's line speed and whether the transceiver heard it. The clock is AdjSimConfig::clock, so a
// test can share the utility's time base. Faults (AdjSimFaults) play the broken cable or transceiver.
//
// Thread safety: every member may be called from any thread. Readout functions and the frame
// observer run on the simulator's thread and must not call back into the simulator.

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

using AdjSimClock = std::chrono::steady_clock;
using AdjSimTime = AdjSimClock::time_point;

// What the PC has set on the transceiver so far.
class AdjSimSent {
public:
    AdjSimSent() { values_.fill(-1); }
    // The last value sent with sub-command n as a byte (0..255), or -1 when none yet.
    int Byte(int n) const { return n >= 0 && n < 256 ? values_[static_cast<size_t>(n)] : -1; }
    // The same read as a signed byte (-128..127), as the filter items use it; nullopt when none yet.
    std::optional<int> Signed(int n) const;
    // The sub-command and value (a byte) of the last adjust value, whatever its sub-command; -1 when none
    // yet. Speed changes (1) and readout requests (3) are no values.
    int LastSubCommand() const { return lastSub_; }
    int LastByte() const { return lastSub_ < 0 ? -1 : values_[static_cast<size_t>(lastSub_)]; }

    // The transceiver took value (a byte) for sub-command n.
    void Note(int n, int value);

private:
    std::array<int, 256> values_{};
    int lastSub_ = -1;
};

// A readout: the value (clamped to 0..255) a read channel reports, given what was sent before.
using AdjSimReadout = std::function<int(const AdjSimSent&)>;
AdjSimReadout AdjSimConstant(int value);
// top - slope x |s - centre|, where s is the last value set (LastByte read as a signed byte, so the
// filter items' -128..127); `floor` while nothing has been set. For the band-pass sweeps.
AdjSimReadout AdjSimPeak(int centre, int top, int slope, int floor = 0);
// A read channel's default, as listed above.
int AdjSimDefaultReadout(int channel);

// How an answer to a readout request goes wrong.
enum class AdjSimWrongAnswer {
    SubCommand, // another sub-command byte than the request's (04 for 03)
    SubCode,    // another sub-code in front of the value (the sub-code + 1)
    NotHex,     // a value that is not hexadecimal ("G0")
    Long,       // one value character too many
    Short,      // one value character too few
};

// Ways to misbehave. "Record k" counts the records of a clone read from 1 (record k carries
// 0x10 x (k - 1) onwards); 0 switches a record fault off. Counts: 0 off, N the next N times, -1 always.
// Another model or sub-code is no fault but AdjSimConfig::modelCode / subCode: the transceiver reports
// them and from then on takes requests only with them.
struct AdjSimFaults {
    int silentAnswers = 0;     // answer nothing to so many requests that want an answer...
    uint8_t silentCommand = 0; // ... of this command only (E0, E2 or E8 readouts); 0 any of them
    bool noEcho = false;       // a cable without echo
    bool splitBytes = false;   // every byte to the PC (echo too) goes out on its own, splitPause apart
    std::chrono::microseconds splitPause{300};
    int extraPreamble = 0;   // further FE bytes in front of every frame the transceiver sends
    int identifyLength = -1; // the identify reply cut to this many bytes between FE and FD (6: too short)
    int badChecksumAt = 0;   // record k carries a wrong checksum
    int badCountAt = 0;      // record k says 16 bytes but carries 15 (its checksum fits what it carries)
    int outOfRangeAt = 0;    // record k is sent for 0x2FF8-0x3007 instead, partly outside the image
    int missingAt = 0;       // record k is not sent: the image has a hole
    int gapAt = 0;           // a pause of gapMs in front of record k
    int gapMs = 0;
    std::string endText = "Vorn Inc."; // what the end record of a clone read carries
    int wrongAnswers = 0;              // so many readout answers go wrong, as wrongAnswer says
    AdjSimWrongAnswer wrongAnswer = AdjSimWrongAnswer::SubCommand;
    bool recordBeforeAnswer = false; // a data record right in front of every readout answer
};

struct AdjSimConfig {
    uint16_t modelCode = 0x2336;
    uint16_t subCode = 0x0100;
    std::vector<uint8_t> info = std::vector<uint8_t>(38, 0x00); // information bytes of the identify reply
    std::vector<uint8_t> image;                                 // empty: AdjSimDefaultImage()
    std::map<int, AdjSimReadout> readouts;                      // read channel -> its rule
    bool paced = false;
    std::function<AdjSimTime()> clock = [] { return AdjSimClock::now(); };
    AdjSimFaults faults;
};

// A frame the PC sent: everything between its FE bytes and its FD.
struct AdjSimFrame {
    std::vector<uint8_t> body; // to, from, command, payload
    int leadingFe = 0;         // FE bytes in front of it since the previous frame (bursts included)
    AdjSimTime feTime{};       // when the first of those FE bytes was received
    AdjSimTime start{};        // when its first byte after them (the destination) was received
    AdjSimTime end{};          // when its FD was received
    int rate = 0;              // the PC's line speed it was sent at
    bool heard = false;        // the transceiver listened at that rate
    bool understood = false;   // it was heard and taken (a known request with the transceiver's codes)

    uint8_t Command() const { return body.size() > 2 ? body[2] : 0; }
    // For an E8 frame: its sub-command, and its value decoded from the two hex characters; else -1.
    int SubCommand() const;
    int Value() const;
};

// A change of the PC's line speed, as the simulator noticed it.
struct AdjSimSpeed {
    AdjSimTime time{};
    int rate = 0;
};

// Bytes as the simulator took them from the line, with the PC's line speed at that moment.
struct AdjSimChunk {
    AdjSimTime time{};
    int rate = 0;
    std::vector<uint8_t> bytes;
};

struct AdjSimCounts {
    int frames = 0;        // frames received, heard or not
    int unheard = 0;       // frames sent at a rate the transceiver was not listening at
    int identifies = 0;    // identify requests answered
    int reads = 0;         // clone reads served
    int speedChanges = 0;  // speed changes followed
    int adjustValues = 0;  // adjust values taken (sub-commands other than 1 and 3)
    int readouts = 0;      // readout requests answered
    int recordsSent = 0;   // data records sent
    int outputFlushes = 0; // times the PC discarded output it had not yet put on the line
    long long bytesFromPc = 0;
    long long bytesToPc = 0; // the transceiver's bytes, the echo not counted
};

struct AdjSimLog {
    std::vector<AdjSimFrame> frames;
    std::vector<AdjSimChunk> chunks;
    // Every change of the PC's line speed, timed when noticed and entered once the bytes sent before
    // it have been taken: what the PC sends after an entry appears is taken at that speed.
    std::vector<AdjSimSpeed> speeds;
    AdjSimCounts counts;

    // Every byte received from the PC, in order.
    std::vector<uint8_t> Bytes() const;
    // The frames with this command (and, for E8, this sub-command; -1 any), in order.
    std::vector<AdjSimFrame> FramesOf(uint8_t command, int subCommand = -1) const;
    // One line per frame: milliseconds from origin (default: the first frame's first FE) to its first
    // byte, its rate, "heard" or "-----" and "+" when understood, its FE count and its bytes in hex.
    std::string Text(std::optional<AdjSimTime> origin = std::nullopt) const;
};

class CAdjustSim {
public:
    explicit CAdjustSim(AdjSimConfig config = {});
    CAdjustSim(const CAdjustSim&) = delete;
    CAdjustSim& operator=(const CAdjustSim&) = delete;
    ~CAdjustSim();

    // Opens the pseudo-terminal and starts serving it; false, with the reason, when it cannot.
    bool Start(std::string* error = nullptr);
    void Stop();
    const std::string& SlavePath() const { return slavePath_; }

    // Changes the configuration while running (faults, identity, image, readouts).
    void Configure(const std::function<void(AdjSimConfig&)>& change);
    AdjSimConfig Config() const;
    void SetReadout(int channel, AdjSimReadout readout);
    void SetReadout(int channel, int value) { SetReadout(channel, AdjSimConstant(value)); }

    AdjSimLog Log() const;
    void ClearLog();
    AdjSimSent Sent() const;
    // Waits until done(log) holds, checked at every change of the log; false when the time ran out.
    // done runs with the simulator locked: it must look only at the log it is given.
    bool WaitUntil(const std::function<bool(const AdjSimLog&)>& done, std::chrono::milliseconds timeout);

    // The rate the transceiver listens at, and the rate the PC has set on its side of the line.
    int TransceiverRate() const;
    int PcRate() const;
    // Called on the simulator's thread for every frame received, after it is logged.
    void OnFrame(std::function<void(const AdjSimFrame&)> observer);

private:
    struct Line;
    friend struct Line;
    void Run();

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    AdjSimConfig config_;
    AdjSimLog log_;
    AdjSimSent sent_;
    int trRate_ = 9600;
    std::function<void(const AdjSimFrame&)> observer_;

    std::string slavePath_;
    int master_ = -1;
    int slave_ = -1;
    int wake_ = -1;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

// The default image: 12,288 bytes.
std::vector<uint8_t> AdjSimDefaultImage();
// A clone data file or a raw image of 12,288 bytes; false with the reason when it is neither.
bool LoadAdjSimImage(const std::string& path, std::vector<uint8_t>& image, std::string& error);
