#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A stand-in for an RD-T7ZR on its cloning cable, on a pseudo-terminal. The program under test opens
// the terminal's slave side like a serial port; the simulator works on the master side on a thread of
// its own. It plays two roles: the cable, which echoes every byte the PC sends, and the transceiver,
// which answers identify, serves its image on a clone read, takes an image on a clone write, and
// follows a speed change. Faults can be switched on to play a broken cable or transceiver.
//
// Frames: FE FE <to> <from> <command> <payload> FD; the PC is EF, the transceiver EE. Identify E0 ->
// E1 (model code, sub-code, information bytes); read E2 -> records E4 ... and the end record E5
// "Vorn Inc."; write E3, records E4 ..., E5 -> result E6 (00 accepted); speed change E8 (its code as
// two hexadecimal characters). Records are ASCII hexadecimal: address (4), count (2), data, checksum.

// Ways to misbehave. Record numbers count from 1; 0 switches the fault off.
struct SimFaults {
    bool silent = false;               // the transceiver answers nothing (the cable still echoes)
    bool noEcho = false;               // a cable without echo
    bool stayAt9600 = false;           // accepts a speed change but keeps 9600
    bool splitBytes = false;           // every byte the transceiver sends goes out on its own
    bool garbage = false;              // bytes below F0 (neither FE nor FD) after every frame it sends
    int extraPreamble = 0;             // further FE bytes before every frame it sends
    int identifyLength = -1;           // cut the identify reply to this many bytes after the FE bytes
    bool highInfoByte = false;         // an information byte of F0 or more
    int badChecksumAt = 0;             // record k carries a wrong checksum
    int badCountAt = 0;                // record k says 16 bytes but carries 15
    int lowerCaseAt = 0;               // record k is written in lower-case hexadecimal
    int highByteAt = 0;                // record k carries a byte of F0 or more among its characters
    int endAfter = 0;                  // the end record follows record k
    std::string endText = "Vorn Inc."; // what the end record of a read carries
    std::vector<uint8_t> readReply;    // when set: sent (as a frame body) instead of the records
    uint8_t writeResult = 0x00;        // the result byte of a write
    bool writeResultMissing = false;   // the result frame carries no byte
    bool noWriteResult = false;        // no result frame at all
    bool strayPcFrame = false;         // a frame that looks like a PC's frame before every answer
    int fdNoiseMs = 0;                 // a lone FD every so many milliseconds
    int fdNoiseForMs = 0;              // ... for so many milliseconds after the start (0: always)
    int stallAt = 0;                   // after record k of a write it takes no more bytes (it froze)
};

struct SimConfig {
    uint16_t modelCode = 0x2336;
    uint16_t subCode = 0x0100;
    std::vector<uint8_t> info = std::vector<uint8_t>(38, 0x00);
    std::vector<uint8_t> image = std::vector<uint8_t>(0x3000, 0xFF);
    uint32_t readFirst = 0x0000; // the range served on a read
    uint32_t readLast = 0x2FFF;
    int recordSize = 16;
    int initialRate = 9600; // the rate the transceiver starts at, and returns to after a clone
    bool paced = false;     // bytes take their time on the line (10 bits each) instead of none
    SimFaults faults;
};

// A frame the simulator received from the PC.
struct SimFrame {
    int leadingFe = 0;         // the FE bytes in front of it
    std::vector<uint8_t> body; // to, from, command, payload
    uint8_t Command() const { return body.size() > 2 ? body[2] : 0; }
};

struct SimStats {
    std::vector<SimFrame> frames; // every frame addressed to the transceiver, in order
    int identifies = 0;
    int reads = 0;
    int writes = 0;
    int speedChanges = 0;
    int recordsSent = 0;
    int recordsReceived = 0;
    int badRecords = 0;
    int writesAccepted = 0;
    long long bytesFromPc = 0;  // bytes the PC put on the line
    long long bytesToPc = 0;    // bytes the transceiver put on the line (echo not counted)
    long long garbledBytes = 0; // bytes received at a rate the transceiver was not listening at
    int lastPcRate = 0;         // the PC line's rate when its last bytes arrived
};

class CTransceiverSim {
public:
    explicit CTransceiverSim(SimConfig config = {});
    CTransceiverSim(const CTransceiverSim&) = delete;
    CTransceiverSim& operator=(const CTransceiverSim&) = delete;
    ~CTransceiverSim();

    // Opens the pseudo-terminal and starts serving it; false when no terminal can be had.
    bool Start();
    void Stop();
    // Where the program should open its port.
    const std::string& SlavePath() const { return slavePath_; }

    // Changes the configuration while running (the image included).
    void Configure(const std::function<void(SimConfig&)>& change);
    SimConfig Config() const;
    SimStats Stats() const;
    // The transceiver's image, with what a write has stored in it.
    std::vector<uint8_t> Image() const;
    // The rate the transceiver listens at, and the rate the program has set on its side of the line.
    int TransceiverRate() const;
    int PcRate() const;
    // Calls back (on the simulator's thread) for every complete image written to the transceiver.
    void OnImageWritten(std::function<void(const std::vector<uint8_t>&)> callback);

private:
    struct Impl;
    void Loop();

    mutable std::mutex mutex_;
    SimConfig config_;
    SimStats stats_;
    std::string slavePath_;
    int master_ = -1;
    int slave_ = -1;
    int wake_ = -1;
    std::atomic<bool> stop_{false};
    std::atomic<int> trRate_{9600};
    std::function<void(const std::vector<uint8_t>&)> onWritten_;
    std::thread thread_;
};

// The terminal side both simulators share.
namespace sim_pty {
// Line speed of a terminal as its termios holds it (0 when it cannot be read), and raw mode for it.
int ReadSpeed(int fd);
bool MakeRaw(int fd, int baud);
// Makes a pseudo-terminal and opens its device side raw at `baud`; false with the reason when it cannot.
bool OpenPair(int baud, int& master, int& slave, std::string& slavePath, std::string& error);
// Ends a serving thread (stop flag, a wake through the event descriptor, join), then closes `fds`.
void StopLoop(std::atomic<bool>& stop, std::thread& thread, int wake, std::initializer_list<int*> fds);
// The line rate a speed-change frame's code selects; 0 for a code the transceiver does not know.
int RateOfCode(int code);
} // namespace sim_pty
