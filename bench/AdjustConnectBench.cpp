// The adjust utility's Connect, to the loaded console, against the simulator paced at the line
// rates: how close it comes to the time the line needs plus the pauses it must keep, and how much
// of that time the utility spends on the processor.
#include "tests/adjust/support/E2eRig.h"

#include "bench/LineTime.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <ctime>

namespace {

// What the line needs for everything both sides sent: the PC's bytes at the speed each was sent at,
// and the transceiver's: its identify reply and readout answers at 9600, the image at 38400. The
// cable's echo travels while the PC sends and adds nothing.
double LineTime(const AdjSimLog& log, size_t infoBytes) {
    double seconds = 0;
    for (const AdjSimChunk& c : log.chunks)
        seconds += LineSeconds(static_cast<long long>(c.bytes.size()), c.rate);
    const long long identify = 4 + 1 + 4 + static_cast<long long>(infoBytes) + 1;
    const long long answers = 13LL * log.counts.readouts;
    const long long image = log.counts.bytesToPc - identify - answers;
    return seconds + LineSeconds(identify + answers, 9600) + LineSeconds(image, 38400);
}

void BM_AdjustConnectPaced(benchmark::State& state) {
    for (auto _ : state) {
        AdjSimConfig config;
        config.paced = true;
        E2eRig rig(config);
        rig.skipPauses = false;
        rig.PumpFor(std::chrono::milliseconds(100));
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = ThreadCpuSeconds();
        const bool loaded = rig.Connect(std::chrono::seconds(60));
        const double cpu = ThreadCpuSeconds() - cpuStart;
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (!loaded || !rig.box.shown.empty()) {
            state.SkipWithError("Connect did not reach the loaded console");
            break;
        }
        const AdjSimLog log = rig.sim.Log();
        int pauses = 0; // the items sent with their own sub-command each keep a pause
        for (const AdjSimFrame& f : log.FramesOf(0xE8))
            if (f.SubCommand() != 1 && f.SubCommand() != 2 && f.SubCommand() != 3 && f.SubCommand() != 0)
                ++pauses;
        const double line = LineTime(log, config.info.size());
        const double expected = line + pauses * 0.2;
        state.SetIterationTime(wall);
        state.counters["expected_s"] = expected;
        state.counters["ratio"] = wall / expected;
        state.counters["cpu_share"] = cpu / wall;
    }
}
BENCHMARK(BM_AdjustConnectPaced)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(5)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
