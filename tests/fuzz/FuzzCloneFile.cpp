// Clone data files are outside input: whatever a file holds, reading it must not crash, and a file
// that reads as "OK" must write back into lines that read the same again.
#include "Fuzz.h"

#include "clone/core/CloneFileIoManager.h"
#include "model/CloneManager.h"

#include <memory>

namespace {
CT7ZRCloneFileIoManager& Manager() {
    static std::unique_ptr<CT7ZRCloneManager> hub =
        CreateT7ZRHub({}, nullptr, std::make_unique<CT7ZRCloneFileIoManager>());
    return static_cast<CT7ZRCloneFileIoManager&>(*hub->fileIo);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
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

std::vector<std::string> FuzzSeeds() {
    CT7ZRCloneFileIoManager& manager = Manager();
    manager.Initialize();
    std::string whole = manager.FormatLines(kFileSaveRanges);
    std::string lf = whole;
    for (size_t at; (at = lf.find("\r\n")) != std::string::npos;) lf.erase(at, 1);
    return {whole, lf, "23360100\r\n#\r\n",
            "23360100\r\n# comment\r\n0000100102030405060708090A0B0C0D0E0F10\r\n", ""};
}
