// The memory channel sheets' work that a user waits on, in a full bank of 256 channels in use:
// showing the bank (rows rebuilt, every row's cells read from the tree), and Delete and Insert.
#include "FullBank.h"
#include "editors/forms/MchSheetForm.h"
#include "model/CloneManager.h"
#include "model/ModelManager.h"
#include "model/NodeAccess.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

class CYesPrompt final : public IPrompt {
public:
    int MessageBox(const std::string&, unsigned) override { return IDYES; }
};

// A full bank (bench/FullBank.h) in a document of the edition.
std::unique_ptr<CT7ZRCloneManager> FullBank(int edition) {
    auto hub = CreateT7ZRHub();
    hub->model->SetModel(edition, 1);
    FillFullBank(NodeAtPath(*hub->radioData->GetRoot(), "Mch"));
    return hub;
}

void BM_MchShowFullBank(benchmark::State& state) {
    const int edition = static_cast<int>(state.range(0));
    auto hub = FullBank(edition);
    CNode& mch = NodeAtPath(*hub->radioData->GetRoot(), "Mch");
    CT7ZRMchSheetForm form(edition);
    for (auto _ : state) {
        form.Rebuild(mch);
        for (int row = 0; row < form.GetRowCount(); ++row) benchmark::DoNotOptimize(form.RowTexts(mch, row));
    }
}
BENCHMARK(BM_MchShowFullBank)->Arg(kEditionLMR)->Arg(kEditionPMR)->Unit(benchmark::kMillisecond);

// Delete (arg 0) of the first channel of the full bank, or Insert (arg 1) before it; the other
// command, untimed, puts the bank back.
void BM_MchDeleteInsertInFullBank(benchmark::State& state) {
    const bool insert = state.range(0) == 1;
    auto hub = FullBank(kEditionPMR);
    CNode& mch = NodeAtPath(*hub->radioData->GetRoot(), "Mch");
    CT7ZRMchSheetForm form(kEditionPMR);
    form.Rebuild(mch);
    CYesPrompt yes;
    if (insert) form.DeleteRow(mch, 0, yes);
    for (auto _ : state) {
        benchmark::DoNotOptimize(insert ? form.InsertRow(mch, 0, yes) : form.DeleteRow(mch, 0, yes));
        state.PauseTiming();
        insert ? form.DeleteRow(mch, 0, yes) : form.InsertRow(mch, 0, yes);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MchDeleteInsertInFullBank)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
