// A memory image read from a transceiver is outside input: decoding, encoding and normalising any
// image must not crash, and normalising twice must change nothing the first pass did not.
#include "Fuzz.h"

#include "model/CloneManager.h"

#include <memory>

namespace {
CT7ZRCloneManager& Hub() {
    static std::unique_ptr<CT7ZRCloneManager> hub = CreateT7ZRHub();
    return *hub;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CT7ZRCloneManager& hub = Hub();
    CMemoryImage& image = hub.Image();
    for (uint32_t a = 0; a < image.GetSize(); ++a) image.SetByte(a, a < size ? data[a] : 0xFF);
    hub.DistributeImage();
    hub.CollectImage();
    hub.adjust->Adjust();
    CMemoryImage once;
    once.CopyFrom(image);
    hub.adjust->Adjust();
    for (uint32_t a = 0; a < image.GetSize(); ++a)
        if (image.GetByte(a) != once.GetByte(a)) FuzzFail("a second pass moved a byte");
    return 0;
}
