// The normalisation pass that runs around every transfer and before every save.
#include "model/CloneManager.h"
#include "model/ModelManager.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The pass on the default image of an edition; every iteration starts from the factory image again.
void BM_AdjustDefaultImage(benchmark::State& state) {
    const int edition = static_cast<int>(state.range(0));
    auto hub = CreateT7ZRHub();
    hub->model->SetModel(edition, 1);
    for (auto _ : state) {
        state.PauseTiming();
        hub->defaults->RestoreAll(edition);
        state.ResumeTiming();
        benchmark::DoNotOptimize(hub->adjust->Adjust());
    }
}
BENCHMARK(BM_AdjustDefaultImage)->Arg(kEditionLMR)->Arg(kEditionPMR)->Unit(benchmark::kMicrosecond);

// The same with every channel in the banks switched on and named, so the channel steps do their full
// work.
void BM_AdjustEveryChannel(benchmark::State& state) {
    const int edition = static_cast<int>(state.range(0));
    auto hub = CreateT7ZRHub();
    hub->model->SetModel(edition, 1);
    CMemoryImage& image = hub->Image();
    image.PutWord(0x0100, 256, 1);
    for (uint32_t a = 0; a < 256; ++a) {
        image.SetByte(0x0400 + 20 * a, 0x14);
        image.SetByte(0x040A + 20 * a, 0x06);
    }
    CMemoryImage start;
    start.CopyFrom(image);
    for (auto _ : state) {
        state.PauseTiming();
        image.CopyFrom(start);
        state.ResumeTiming();
        benchmark::DoNotOptimize(hub->adjust->Adjust());
    }
}
BENCHMARK(BM_AdjustEveryChannel)->Arg(kEditionLMR)->Arg(kEditionPMR)->Unit(benchmark::kMicrosecond);

} // namespace
