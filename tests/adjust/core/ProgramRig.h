#pragma once
// The utility's whole logic on the stand-ins, with a scripted line: the test plays the
// transceiver's answers frame by frame at the points where it expects them.
#include "adjust/core/AdjustProgram.h"
#include "tests/adjust/support/StatePrint.h"

#include "AdjustFakes.h"

#include <filesystem>
#include <memory>

class CTempDir {
public:
    CTempDir();
    ~CTempDir() { std::filesystem::remove_all(path_); }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

struct ProgramRig {
    // Starts the program; with a settings file of that text when one is given.
    explicit ProgramRig(const std::string& settings = "", bool start = true);
    void Start();
    std::string SettingsFile() const { return dir.path() + "/Vorn/WKT7ZRADJ.rs"; }
    std::string ReadSettings() const;

    CAdjustProgram& p() { return *program; }
    clsConsole& console() { return program->theConsole(); }
    clsIndOp_RigT7ZR& model() { return program->theIndOp(); }
    // One main-loop pass, then time moves on by a tick.
    void Pass(int ms = 50);
    // Passes until the sequencer has nothing running (at most n).
    void Settle(int n = 20);

    // The transceiver's side, played by the test.
    void Identify(const std::string& sub = "0100");
    void ServeImage();
    void AnswerAdjust(int subCommand, int value);
    // Connect with the image held in `image`, answering every readout with readout(channel).
    void Connect(const std::function<int(int)>& readout = [](int) { return 0x80; });
    // Answers the readout request just sent (E8 sub-command 3) with readout(channel).
    bool AnswerPendingReadout(const std::function<int(int)>& readout);
    // Runs passes, answering readout requests and skipping pauses, until done() or n passes.
    void RunUntil(const std::function<bool()>& done, const std::function<int(int)>& readout, int n = 400);

    // The frames handed over since the last call, as hex text of their bodies (after FE FE EE EF).
    std::vector<std::string> NewFrames();
    // The adjust commands among them, as "sub:value" (value decoded).
    std::vector<std::string> NewAdjusts();

    CTempDir dir;
    CFakeTicks ticks;
    CFakeComm comm;
    CFakeTimer timer;
    CFakeView view;
    CFakeBox box;
    std::vector<uint8_t> image = std::vector<uint8_t>(0x3000, 0xFF);
    std::unique_ptr<CAdjustProgram> program;
    size_t seen = 0;
};
