// The model's work that a user waits on: building a document's hub (the whole setting tree), and a
// full decode and encode of an image.
#include "model/CloneManager.h"
#include "model/ModelManager.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

std::unique_ptr<CT7ZRCloneManager> HubWithDefaults(int edition) {
    auto hub = CreateT7ZRHub();
    hub->model->SetModel(edition, 1);
    return hub;
}

// The default image with every channel switched on, so the channel codec does its full work.
std::unique_ptr<CT7ZRCloneManager> HubWithEveryChannel(int edition) {
    auto hub = HubWithDefaults(edition);
    for (uint32_t a = 0; a < 256; ++a) {
        hub->Image().SetByte(0x0400 + 20 * a, 0x14);
        hub->Image().SetByte(0x040A + 20 * a, 0x06); // with a name
    }
    hub->DistributeImage();
    return hub;
}

// The hub with its whole setting tree, made and destroyed again.
void BM_BuildHub(benchmark::State& state) {
    for (auto _ : state) {
        auto hub = CreateT7ZRHub();
        benchmark::DoNotOptimize(hub.get());
    }
}
BENCHMARK(BM_BuildHub)->Unit(benchmark::kMillisecond);

// The destruction alone.
void BM_DestroyHub(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto hub = CreateT7ZRHub();
        state.ResumeTiming();
        hub.reset();
    }
}
BENCHMARK(BM_DestroyHub)->Unit(benchmark::kMillisecond);

void BM_DecodeDefaultImage(benchmark::State& state) {
    auto hub = HubWithDefaults(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(hub->DistributeImage());
}
BENCHMARK(BM_DecodeDefaultImage)->Arg(kEditionLMR)->Arg(kEditionPMR)->Unit(benchmark::kMicrosecond);

void BM_EncodeDefaultImage(benchmark::State& state) {
    auto hub = HubWithDefaults(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(hub->CollectImage());
}
BENCHMARK(BM_EncodeDefaultImage)->Arg(kEditionLMR)->Arg(kEditionPMR)->Unit(benchmark::kMicrosecond);

void BM_DecodeEveryChannel(benchmark::State& state) {
    auto hub = HubWithEveryChannel(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(hub->DistributeImage());
}
BENCHMARK(BM_DecodeEveryChannel)->Arg(kEditionLMR)->Arg(kEditionPMR)->Unit(benchmark::kMicrosecond);

void BM_EncodeEveryChannel(benchmark::State& state) {
    auto hub = HubWithEveryChannel(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(hub->CollectImage());
}
BENCHMARK(BM_EncodeEveryChannel)->Arg(kEditionLMR)->Arg(kEditionPMR)->Unit(benchmark::kMicrosecond);

} // namespace
