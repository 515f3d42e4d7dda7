// A whole clone read and clone write against the transceiver simulator at 38400 baud.
//
// Paced: the simulator lets every byte take its 10 bits of line time. "ratio" is the measured time
// over the least time the exchange can take: the line's time for every byte that travels plus the
// pauses during which the line is idle (200 ms after opening, 200 ms after the write request and
// 200 ms before the first record, 500 ms with the progress dialog at the end; the 200 ms after a read
// request overlap the transceiver's answer). "cpu_share" is the engine thread's CPU time over the
// measured time. Unpaced: the same exchanges as fast as the terminal carries them.
#include "clone/core/CloneProtocol.h"
#include "clone/core/Frame.h"
#include "tests/sim/TransceiverSim.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>

#include <sys/resource.h>
#include <unistd.h>

namespace {
using namespace std::chrono;

constexpr int kBaud = 38400;
constexpr double kRequestBytes = 10; // FE FE EE EF cmd model sub-code FD

class CQuietUi final : public ITransferUi {
public:
    std::unique_ptr<IProgressDialog> CreateProgressDialog() override { return std::make_unique<Dialog>(); }
    void SetStatusText(const std::string&) override {}
    void PumpEvents() override {}

private:
    struct Dialog final : IProgressDialog {
        void SetPercent(int) override {}
        bool CheckCancel() override { return false; }
    };
};

double ThreadCpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

long Switches() {
    rusage u{};
    getrusage(RUSAGE_THREAD, &u);
    return u.ru_nvcsw + u.ru_nivcsw;
}

double LineSeconds(double bytes) {
    return bytes * 10.0 / kBaud;
}

std::vector<uint8_t> Pattern(unsigned seed) {
    std::vector<uint8_t> image(0x3000);
    for (size_t i = 0; i < image.size(); ++i)
        image[i] = static_cast<uint8_t>(i * 37 + seed);
    return image;
}

std::string TempPath() {
    char name[] = "/tmp/t7zr-bench-XXXXXX";
    int fd = mkstemp(name);
    if (fd >= 0) close(fd);
    return name;
}

void WriteCloneFile(const std::string& path, const std::vector<uint8_t>& image, uint32_t first) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) return;
    std::fprintf(f, "23360100\r\n#\r\n");
    for (uint32_t a = first; a < image.size(); a += 16) {
        std::fprintf(f, "%04X10", a);
        for (uint32_t i = a; i < a + 16; ++i)
            std::fprintf(f, "%02X", image[i]);
        std::fprintf(f, "\r\n");
    }
    std::fclose(f);
}

struct Bench {
    explicit Bench(bool paced) {
        SimConfig config;
        config.image = Pattern(11);
        config.initialRate = kBaud;
        config.paced = paced;
        sim = std::make_unique<CTransceiverSim>(config);
        ok = sim->Start();
        CCommDeviceMap map;
        map.SetDevice(1, sim->SlavePath());
        engine.SetDeviceMap(map);
        engine.SetPortNumber(1);
        engine.SetBaud(kBaud);
        engine.SetPreambleCount(cable::kHighSpeedPreamble);
        engine.SetModelCode(0x2336);
        engine.SetSubCode(0x0100);
        engine.SetExpectedRecordCount(768);
        engine.SetStream(&stream);
    }
    ~Bench() { std::remove(path.c_str()); }

    CQuietUi ui;
    CCloneProtocol engine{&ui};
    std::string path = TempPath();
    CTextStream stream{path};
    std::unique_ptr<CTransceiverSim> sim;
    bool ok = false;
};

void Run(benchmark::State& state, bool write, bool paced) {
    Bench b(paced);
    if (!b.ok) {
        state.SkipWithError("no pseudo-terminal");
        return;
    }
    if (write) WriteCloneFile(b.path, Pattern(99), 0x0080);
    double wall = 0, cpu = 0, ideal = 0;
    const long switches = Switches();
    int failures = 0;
    for (auto _ : state) {
        const SimStats before = b.sim->Stats();
        const auto start = steady_clock::now();
        const double cpuStart = ThreadCpuSeconds();
        const int result = write ? b.engine.SendClone() : b.engine.ReceiveClone();
        const double cpuUsed = ThreadCpuSeconds() - cpuStart;
        const double elapsed = duration<double>(steady_clock::now() - start).count();
        state.SetIterationTime(elapsed);
        if (result != CLONE_OK) ++failures;
        const SimStats after = b.sim->Stats();
        const double fromPc = static_cast<double>(after.bytesFromPc - before.bytesFromPc);
        const double toPc = static_cast<double>(after.bytesToPc - before.bytesToPc);
        // Read: request, then the transceiver's records; write: records after two pauses, then the result.
        ideal += write ? 0.2 + 0.2 + 0.2 + LineSeconds(fromPc - kRequestBytes) + LineSeconds(toPc) + 0.5
                       : 0.2 + LineSeconds(fromPc) + LineSeconds(toPc) + 0.5;
        wall += elapsed;
        cpu += cpuUsed;
    }
    if (failures != 0) state.SkipWithError("a transfer failed");
    state.counters["cpu_share"] = cpu / wall;
    state.counters["wakeups_per_s"] = static_cast<double>(Switches() - switches) / wall;
    if (paced) {
        state.counters["ratio"] = wall / ideal;
        state.counters["ideal_s"] = ideal / static_cast<double>(state.iterations());
    }
}

void BM_CloneReadPaced(benchmark::State& state) {
    Run(state, false, true);
}
void BM_CloneWritePaced(benchmark::State& state) {
    Run(state, true, true);
}
void BM_CloneReadUnpaced(benchmark::State& state) {
    Run(state, false, false);
}
void BM_CloneWriteUnpaced(benchmark::State& state) {
    Run(state, true, false);
}
} // namespace

BENCHMARK(BM_CloneReadPaced)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_CloneWritePaced)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_CloneReadUnpaced)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3);
BENCHMARK(BM_CloneWriteUnpaced)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->Repetitions(3);
