// Saving and loading a whole clone data file (768 lines), on disk and in memory.
#include "clone/core/CloneFileIoManager.h"
#include "clone/core/TempFile.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

struct Setup {
    Setup() : hub(CreateT7ZRHub({}, nullptr, std::make_unique<CT7ZRCloneFileIoManager>())) {
        files = static_cast<CT7ZRCloneFileIoManager*>(GetCloneFileIoManager(hub.get()));
        for (uint32_t a = 0; a < 0x3000; ++a) hub->Image().SetByte(a, static_cast<int>((a * 37 + 11) & 0xFF));
        std::string status;
        files->SaveImage(status, file.GetPath(), kFileSaveRanges, hub->Image());
    }
    std::unique_ptr<CT7ZRCloneManager> hub;
    CT7ZRCloneFileIoManager* files = nullptr;
    CTempFile file{"~WK"};
};

// File Save as the document runs it: the normalisation pass, the lines, a new file synced and renamed.
void BM_SaveImage(benchmark::State& state) {
    Setup setup;
    std::string status;
    for (auto _ : state) {
        setup.files->SaveImage(status, setup.file.GetPath(), kFileSaveRanges, setup.hub->Image());
        if (status != "OK") state.SkipWithError("save failed");
    }
}
BENCHMARK(BM_SaveImage)->Unit(benchmark::kMicrosecond);

// The same without the pass.
void BM_WriteCloneFile(benchmark::State& state) {
    Setup setup;
    std::string status;
    for (auto _ : state) {
        setup.files->WriteCloneFile(status, setup.file.GetPath(), kFileSaveRanges);
        if (status != "OK") state.SkipWithError("write failed");
    }
}
BENCHMARK(BM_WriteCloneFile)->Unit(benchmark::kMicrosecond);

void BM_LoadImage(benchmark::State& state) {
    Setup setup;
    CMemoryImage image(0x3000);
    std::string status;
    for (auto _ : state) {
        setup.files->LoadImage(status, setup.file.GetPath(), image);
        if (status != "OK") state.SkipWithError("load failed");
    }
}
BENCHMARK(BM_LoadImage)->Unit(benchmark::kMicrosecond);

// The text work alone, without the file system.
void BM_FormatLines(benchmark::State& state) {
    Setup setup;
    for (auto _ : state) benchmark::DoNotOptimize(setup.files->FormatLines(kFileSaveRanges));
}
BENCHMARK(BM_FormatLines)->Unit(benchmark::kMicrosecond);

void BM_ParseLines(benchmark::State& state) {
    Setup setup;
    std::string text = setup.files->FormatLines(kFileSaveRanges);
    std::string status;
    for (auto _ : state) {
        setup.files->ParseLines(status, text);
        if (status != "OK") state.SkipWithError("parse failed");
    }
}
BENCHMARK(BM_ParseLines)->Unit(benchmark::kMicrosecond);

} // namespace
