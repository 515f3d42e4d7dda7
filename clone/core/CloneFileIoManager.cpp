#include "clone/core/CloneFileIoManager.h"

#include "model/ModelManager.h"
#include "model/sections/CommonSection.h"

#include <stdexcept>

CCloneFileIoManager::CCloneFileIoManager() : scratch_(65536), scratchBackup_(65536) {}

int CCloneFileIoManager::Initialize() {
    ResetConverter();
    return 1;
}

// Without a hub, model or descriptor the codes set earlier stay in force.
void CCloneFileIoManager::TakeModelIdentity() {
    CCloneManager* hub = GetHub();
    const CBlockValue* descriptor = hub && hub->model ? hub->model->GetDescriptor() : nullptr;
    if (!descriptor) return;
    SetModelCode(static_cast<unsigned>(descriptor->GetCode()));
    SetRevision(static_cast<unsigned>(descriptor->GetSubCode()));
}

std::string& CCloneFileIoManager::SaveImage(std::string& status, const std::string& path,
                                            std::span<const CloneAddressRange> ranges, CMemoryImage& image) {
    TakeModelIdentity();
    scratch_.CopyFrom(image);
    return WriteCloneFile(status, path, ranges);
}

std::string& CCloneFileIoManager::LoadImage(std::string& status, const std::string& path,
                                            CMemoryImage& image) {
    TakeModelIdentity();
    // Files may be partial, so addresses the file leaves out keep the bytes copied here.
    scratch_.CopyFrom(image);
    ReadCloneFile(status, path);
    if (status == kCloneStatusOk) image.CopyFrom(scratch_);
    return status;
}

std::string& CCloneFileIoManager::LoadCoveringImage(std::string& status, const std::string& path,
                                                    CMemoryImage& image,
                                                    std::span<const CloneAddressRange> ranges) {
    required_ = ranges;
    struct Reset {
        std::span<const CloneAddressRange>& required;
        ~Reset() { required = {}; }
    } reset{required_};
    return LoadImage(status, path, image);
}

std::string& CCloneFileIoManager::LoadWholeImage(std::string& status, const std::string& path,
                                                 CMemoryImage& image) {
    const CloneAddressRange whole[] = {{0, GetImageSize() - 1}, kCloneRangeEnd};
    return LoadCoveringImage(status, path, image, whole);
}

int CT7ZRCloneFileIoManager::Initialize() {
    CCloneFileIoManager::Initialize();
    SetModelCode(0x2336);
    SetRevision(0x0100);
    // Must follow the base reset to 1024 bytes: at that size FormatLines would stop at a range
    // ending at 0x2FFF and write no data lines.
    SetImageSize(0x3000);
    SetBytesPerLine(16);
    return 1;
}

std::string CT7ZRCloneFileIoManager::GetComment() const {
    CCloneManager* hub = GetHub();
    return hub && hub->radioData ? CloneFileComment(*hub->radioData->GetRoot()) : std::string();
}

std::string& CT7ZRCloneFileIoManager::SaveImage(std::string& status, const std::string& path,
                                                std::span<const CloneAddressRange> ranges,
                                                CMemoryImage& image) {
    SetComment(GetComment());
    CCloneManager* hub = GetHub();
    // Has to precede the base call, which copies the image to scratch.
    if (hub && hub->adjust) hub->adjust->Adjust();
    return CCloneFileIoManager::SaveImage(status, path, ranges, image);
}

std::string& CT7ZRCloneFileIoManager::LoadImage(std::string& status, const std::string& path,
                                                CMemoryImage& image) {
    SetComment(GetComment());
    return CCloneFileIoManager::LoadImage(status, path, image);
}

namespace {
CCloneManager& AttachedHub(const CCloneManagerObject& manager) {
    CCloneManager* hub = manager.GetHub();
    if (!hub || !hub->eeprom || !hub->model)
        throw std::logic_error("clone-file manager used before it was attached");
    return *hub;
}
} // namespace

std::string CT7ZRCloneFileIoManager::ImportFile(const std::string& path) {
    std::string status;
    return LoadImage(status, path, AttachedHub(*this).Image());
}

std::string CT7ZRCloneFileIoManager::ImportWholeImage(const std::string& path) {
    std::string status;
    return LoadWholeImage(status, path, AttachedHub(*this).Image());
}

std::string CT7ZRCloneFileIoManager::ExportFile(const std::string& path) {
    CCloneManager& hub = AttachedHub(*this);
    std::string status;
    // At 16 bytes a line, the maker ranges give 768 data lines; starting at 0x0080 leaves out 128
    // bytes, giving 760.
    bool makerReserved = hub.model->IsMakerReserved() != 0;
    SaveImage(status, path,
              makerReserved ? std::span<const CloneAddressRange>(kMakerWriteRanges)
                            : std::span<const CloneAddressRange>(kCloneWriteRanges),
              hub.Image());
    return status;
}

CCloneFileIoManager* GetCloneFileIoManager(CCloneManager* hub) {
    // An empty slot also gives null.
    return hub ? dynamic_cast<CCloneFileIoManager*>(hub->fileIo.get()) : nullptr;
}
