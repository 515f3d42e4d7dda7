// Clone Read and Clone Write as the user runs them: the driver, the engine and the port against the
// simulator, at high speed, on a line paced at its real rate (and unpaced, for the program's own cost).
// Counters: ratio = measured time / (time the transfer's bytes need on the line + the pauses of the
// flow);
// cpu_share = CPU time of the program's thread / measured time.
#include "clone/core/CloneFileIoManager.h"
#include "clone/core/CloneRsIoManager.h"
#include "clone/core/Profile.h"
#include "model/DefaultImages.h"
#include "model/Shell.h"
#include "model/StringTable.h"
#include "tests/sim/TransceiverSim.h"
#include "tests/support/MemoryProfile.h"

#include "bench/LineTime.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <functional>
#include <map>
#include <thread>

namespace {

using Seconds = std::chrono::duration<double>;

// What the flow must take at least: every run waits 200 ms after opening the port and 200 ms after its
// request, and what the transceiver answers arrives during the second wait; identify and the speed
// change (at 9600 baud) fit into their waits. A write waits 200 ms more before its first record. The
// progress dialog stays 500 ms, and the success beeps take 50 + 50 + 50 ms and 500 ms of quiet.
constexpr double kOpenPause = 0.2, kRequestPause = 0.2, kRecordPause = 0.2, kClosePause = 0.5;
constexpr double kBeeps = 0.65;
constexpr double kIdentifyAndSpeed = 2 * (kOpenPause + kRequestPause);

double ExpectedSeconds(bool write, double transferLine) {
    const double transfer =
        write ? kRequestPause + kRecordPause + transferLine : std::max(kRequestPause, transferLine);
    return kIdentifyAndSpeed + kOpenPause + transfer + kClosePause + kBeeps;
}

struct Progress : IProgressDialog {
    void SetPercent(int) override {}
    bool CheckCancel() override { return false; }
};

// Takes each tone's time, as the program's beeper does; notes when the transfer itself starts.
class Shell : public ICloneRsIoShell, public IBeeper, public IPrompt {
public:
    std::unique_ptr<IProgressDialog> CreateProgressDialog() override { return std::make_unique<Progress>(); }
    void SetStatusText(const std::string& text) override {
        if (text == LoadString(IDS_NOW_READING_TR) || text == LoadString(IDS_NOW_WRITING_TR)) onTransfer();
    }
    void PumpEvents() override {}
    void BeginWait() override {}
    void EndWait() override {}
    void ShowInformation(const CBlockValue&, InformationReport) override {}
    void Beep(int, int ms) override { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }
    int MessageBox(const std::string&, unsigned style) override {
        return (style & MB_BUTTONMASK) == MB_YESNO ? IDYES : IDOK;
    }
    std::function<void()> onTransfer;
};

class DocumentStub : public IDocument {
public:
    void SetModifiedFlag(bool flag) override { modified = flag; }
    bool IsModifiedFlag() const override { return modified; }
    void RunFileNew() override {}
    CCloneManager* GetHub() override { return hub; }
    bool modified = false;
    CCloneManager* hub = nullptr;
};

void Flow(benchmark::State& state, bool write, bool paced) {
    SimConfig config;
    const CMemoryImage image = BuildT7ZRDefaultImage(0);
    config.image.assign(image.Data(), image.Data() + image.GetSize());
    config.paced = paced;
    CTransceiverSim sim(config);
    if (!sim.Start()) {
        state.SkipWithError("no pseudo-terminal");
        return;
    }
    // High speed, on the simulator's terminal.
    CMemoryProfile profile;
    profile.WriteProfileInt(kProfileCommPort, kProfilePortBaud, 2);
    profile.WriteProfileString(kProfileCommPort, ProfileDeviceEntry(1), sim.SlavePath());
    Shell shell;
    DocumentStub document;
    auto hub =
        CreateT7ZRCloneHub({&shell, &document}, CloneRsIoServices{&profile, &shell, &shell, nullptr, &shell});
    document.hub = hub.get();
    hub->ResetToDefaults();
    CCloneRsIoManager* driver = GetCloneRsIoManager(hub.get());

    double ratio = 0, cpuShare = 0, measured = 0;
    int runs = 0;
    for (auto _ : state) {
        SimStats atTransfer = sim.Stats();
        shell.onTransfer = [&] { atTransfer = sim.Stats(); };
        const double cpu0 = ThreadCpuSeconds();
        const auto t0 = std::chrono::steady_clock::now();
        const int result = write ? driver->CloneWrite() : driver->CloneRead();
        const double wall = Seconds(std::chrono::steady_clock::now() - t0).count();
        const double cpu = ThreadCpuSeconds() - cpu0;
        if (result != CLONE_OK) {
            state.SkipWithError("transfer failed");
            break;
        }
        const SimStats end = sim.Stats();
        // The bytes of the transfer itself, at 38400 baud.
        const double line =
            paced
                ? LineSeconds(end.bytesFromPc - atTransfer.bytesFromPc + end.bytesToPc - atTransfer.bytesToPc,
                              38400)
                : 0.0;
        const double expected = ExpectedSeconds(write, line);
        ratio += wall / expected;
        cpuShare += cpu / wall;
        measured += wall;
        ++runs;
        state.SetIterationTime(wall);
    }
    if (runs > 0) {
        state.counters["ratio"] = ratio / runs;
        state.counters["cpu_share"] = cpuShare / runs;
        state.counters["seconds"] = measured / runs;
    }
}

void BM_CloneReadPaced(benchmark::State& state) {
    Flow(state, false, true);
}
void BM_CloneWritePaced(benchmark::State& state) {
    Flow(state, true, true);
}
void BM_CloneReadUnpaced(benchmark::State& state) {
    Flow(state, false, false);
}
void BM_CloneWriteUnpaced(benchmark::State& state) {
    Flow(state, true, false);
}

} // namespace

BENCHMARK(BM_CloneReadPaced)->Iterations(1)->Repetitions(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CloneWritePaced)->Iterations(1)->Repetitions(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CloneReadUnpaced)->Iterations(3)->Repetitions(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CloneWriteUnpaced)
    ->Iterations(3)
    ->Repetitions(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
