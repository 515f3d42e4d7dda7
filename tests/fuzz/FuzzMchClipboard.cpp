// A channel block on the clipboard may come from any program that registered the same name: pasting
// any block must not crash, must leave a channel the editors could have made, and must encode.
#include "Fuzz.h"

#include "editors/forms/MchRecord.h"
#include "editors/forms/MchSheetForm.h"
#include "model/CloneManager.h"
#include "model/ModelManager.h"
#include "model/NodeAccess.h"

#include <memory>
#include <span>

namespace {
CT7ZRCloneManager& Hub() {
    static std::unique_ptr<CT7ZRCloneManager> hub = [] {
        auto h = CreateT7ZRHub();
        h->model->SetModel(kEditionLMR, 1);
        return h;
    }();
    return *hub;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CT7ZRCloneManager& hub = Hub();
    CNode& mch = NodeAtPath(*hub.radioData->GetRoot(), "Mch");
    CT7ZRMchSheetForm form(kEditionLMR);
    form.Rebuild(mch);
    bool pasted = form.PasteRow(mch, 0, std::span<const uint8_t>(data, size));
    if (pasted != (size >= CT7ZRMchRecord::kSize))
        FuzzFail("a block was taken or refused by its size wrongly");
    if (!pasted) return 0;
    CNode& fields = MchFields(mch, 1);
    std::string text;
    GetChildString(&fields, "Text", text);
    std::string limited = text;
    if (LimitNameLength(limited, kMchTextSymbols) != 0)
        FuzzFail("a pasted text is longer than a channel text");
    form.RowTexts(mch, 0);
    // What was pasted is a channel: copying and pasting it again changes nothing.
    CT7ZRMchRecord once = CT7ZRMchRecord::Read(fields);
    once.Write(fields);
    if (CT7ZRMchRecord::Read(fields).GetBytes() != once.GetBytes())
        FuzzFail("a pasted channel moved on a copy");
    hub.CollectImage();
    return 0;
}
