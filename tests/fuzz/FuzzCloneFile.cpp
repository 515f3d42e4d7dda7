// Clone data files are outside input: whatever a file holds, reading it must not crash, a file that
// reads as "OK" must write back into lines that read the same again, and the reader must know which
// addresses the file named (Open refuses a file that leaves out one of those it saves).
#include "Fuzz.h"

#include "clone/core/CloneFileIoManager.h"
#include "model/CloneManager.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace {
CT7ZRCloneFileIoManager& Manager() {
    static std::unique_ptr<CT7ZRCloneManager> hub =
        CreateT7ZRHub({}, nullptr, std::make_unique<CT7ZRCloneFileIoManager>());
    return static_cast<CT7ZRCloneFileIoManager&>(*hub->fileIo);
}

// The same lines read over an image of 0x00 and over one of 0xFF agree exactly where the file named
// the address: the reader's coverage must say the same, for the whole image and for the write ranges.
// A read that fails leaves either image as it was.
void CheckCoverage(std::string_view text) {
    static CCloneFileConverter converter;
    converter.SetModelCode(0x2336);
    converter.SetRevision(0x0100);
    converter.SetImageSize(0x3000);
    std::vector<int> over[2];
    std::string status[2];
    over[0].reserve(0x3000);
    over[1].reserve(0x3000);
    for (int i : {0, 1}) {
        for (uint32_t a = 0; a < 0x3000; ++a) converter.WriteImageByte(a, i == 0 ? 0x00 : 0xFF);
        converter.ParseLines(status[i], text);
        for (uint32_t a = 0; a < 0x3000; ++a) over[i].push_back(converter.ReadImageByte(a));
    }
    if (status[0] != status[1]) FuzzFail("the same text read twice gave two status words");
    if (status[1] != kCloneStatusOk) {
        if (std::count(over[0].begin(), over[0].end(), 0x00) != 0x3000 ||
            std::count(over[1].begin(), over[1].end(), 0xFF) != 0x3000)
            FuzzFail("a read that failed changed the image");
        return;
    }
    const CloneAddressRange whole[] = {{0x0000, 0x2FFF}, kCloneRangeEnd};
    if (converter.Covered(whole) != (over[0] == over[1]))
        FuzzFail("the coverage of the whole image is wrong");
    if (converter.Covered(kCloneWriteRanges) !=
        std::equal(over[0].begin() + 0x80, over[0].end(), over[1].begin() + 0x80))
        FuzzFail("the coverage of the write ranges is wrong");
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CheckCoverage(std::string_view(reinterpret_cast<const char*>(data), size));
    CT7ZRCloneFileIoManager& manager = Manager();
    manager.Initialize();
    std::string status;
    manager.ParseLines(status, std::string_view(reinterpret_cast<const char*>(data), size));
    if (status != kCloneStatusOk) return 0;

    CMemoryImage first;
    first.CopyFrom(manager.GetScratchImage());
    std::string lines = manager.FormatLines(kFileSaveRanges);
    manager.Initialize();
    manager.ParseLines(status, lines);
    if (status != kCloneStatusOk) FuzzFail("written lines do not read back");
    const CMemoryImage& second = manager.GetScratchImage();
    for (uint32_t a = 0; a < first.GetSize(); ++a)
        if (first.GetByte(a) != second.GetByte(a)) FuzzFail("written lines read back other bytes");
    return 0;
}
