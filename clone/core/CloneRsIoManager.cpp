#include "clone/core/CloneRsIoManager.h"

#include "clone/core/CloneFileIoManager.h"
#include "clone/core/Profile.h"
#include "model/ModelManager.h"
#include "model/Shell.h"
#include "model/StringTable.h"

#include <fstream>
#include <vector>

namespace {
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// The value of the hexadecimal digits text[first, first + n), or -1.
long HexField(const std::string& text, size_t first, size_t n) {
    long value = 0;
    for (size_t i = first; i < first + n; ++i) {
        int digit = HexValue(text[i]);
        if (digit < 0) return -1;
        value = value * 16 + digit;
    }
    return value;
}
} // namespace

int CCloneRsIoManager::Initialize() {
    return CCloneRsIoDriver::Initialize(nullptr);
}

IDocument* CCloneRsIoManager::Document() const {
    return GetHub() ? GetHub()->document : nullptr;
}

const CBlockValue* CCloneRsIoManager::GetExpectedInfo() const {
    CCloneManager* hub = GetHub();
    return hub && hub->model ? hub->model->GetDescriptor() : nullptr;
}

bool CCloneRsIoManager::IsDataModified() {
    IDocument* document = Document();
    return document && document->IsModifiedFlag();
}

void CCloneRsIoManager::SetDataModified(bool modified) {
    if (IDocument* document = Document()) document->SetModifiedFlag(modified);
}

void CCloneRsIoManager::UpdateViews() {
    if (IDocument* document = Document()) document->UpdateAllViews();
}

void CCloneRsIoManager::SetExpectedRecordCount() {
    if (CCloneFileIoManager* files = GetCloneFileIoManager(GetHub()))
        GetEngine()->SetExpectedRecordCount(files->GetLineCount());
}

bool CCloneRsIoManager::IsReadComplete(const std::string& path) {
    CCloneFileIoManager* files = GetCloneFileIoManager(GetHub());
    if (!files) return true;
    const size_t size = files->GetImageSize();
    std::vector<bool> covered(size, false);
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::string line;
    bool header = true;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (header || line.empty() || line[0] == '#') {
            header = false;
            continue;
        }
        // Lines that are not data lines are left to the file's reader, which refuses them.
        if (line.size() < 8) continue;
        const long address = HexField(line, 0, 4), count = HexField(line, 4, 2);
        if (address < 0 || count <= 0 || line.size() != 6 + 2 * static_cast<size_t>(count)) continue;
        for (long a = address; a < address + count && static_cast<size_t>(a) < size; ++a)
            covered[static_cast<size_t>(a)] = true;
    }
    for (bool byte : covered)
        if (!byte) return false;
    return true;
}

bool CCloneRsIoManager::ConfirmMakerWrite() {
    CCloneManager* hub = GetHub();
    if (!hub || !hub->model || !hub->model->IsMakerReserved()) return true;
    return Ask(LoadString(IDS_CAUTION_MAKER_RESERVE), MB_YESNO | MB_ICONWARNING) == IDYES;
}

int CCloneRsIoManager::CloneRead() {
    SetExpectedRecordCount();
    const int result = CCloneRsIoDriver::CloneRead();
    if (result != CLONE_OK) return result;
    CCloneManager* hub = GetHub();
    hub->model->SetModel(GetRadioInfo()->GetValue(), 0);
    hub->DistributeImage();
    UpdateViews();
    if (IDocument* document = Document()) document->OnImageLoaded();
    return result;
}

int CCloneRsIoManager::CloneWrite() {
    if (!ConfirmMakerWrite()) return CLONE_FAILED;
    CCloneManager* hub = GetHub();
    hub->CollectImage();
    hub->DistributeImage();
    hub->defaults->RestoreAll(hub->model->GetModel());
    hub->CollectImage();
    hub->adjust->Adjust();
    return CCloneRsIoDriver::CloneWrite();
}

CT7ZRCloneRsIoManager::~CT7ZRCloneRsIoManager() {
    if (Services().profile && GetEngine())
        Services().profile->WriteProfileInt(kProfileCommPort, kProfilePortBaud, GetSpeedMode());
}

int CT7ZRCloneRsIoManager::Initialize() {
    CCloneRsIoDriver::Initialize(std::make_unique<CT7ZRModelInfo>());
    SetSpeedMode(Services().profile ? Services().profile->GetProfileInt(kProfileCommPort, kProfilePortBaud, 1)
                                    : 1);
    return 1;
}

int CT7ZRCloneRsIoManager::CloneRead() {
    SetExpectedRecordCount();
    const int result = CCloneRsIoDriver::CloneRead();
    if (result != CLONE_OK) return result;
    CCloneManager* hub = GetHub();
    // The edition the transceiver reports in its information (bit 1 of byte 34).
    hub->model->SetModel(GetRadioInfo()->GetValue(), 0);
    hub->adjust->Adjust();
    hub->DistributeImage();
    UpdateViews();
    if (IDocument* document = Document()) document->OnImageLoaded();
    SetDataModified(true);
    return result;
}

int CT7ZRCloneRsIoManager::CloneWrite() {
    if (!ConfirmMakerWrite()) return CLONE_FAILED;
    CCloneManager* hub = GetHub();
    hub->CollectImage();
    hub->adjust->Adjust();
    return CCloneRsIoDriver::CloneWrite();
}

std::string CT7ZRCloneRsIoManager::ImportFile(const std::string& path) {
    auto* files = dynamic_cast<CT7ZRCloneFileIoManager*>(GetHub() ? GetHub()->fileIo.get() : nullptr);
    return files ? files->ImportFile(path) : std::string(kCloneStatusCannotOpen);
}

std::string CT7ZRCloneRsIoManager::ExportFile(const std::string& path) {
    auto* files = dynamic_cast<CT7ZRCloneFileIoManager*>(GetHub() ? GetHub()->fileIo.get() : nullptr);
    return files ? files->ExportFile(path) : std::string(kCloneStatusCannotOpen);
}

void CT7ZRCloneRsIoManager::ShowInformation(const CBlockValue& item) {
    if (Services().shell) Services().shell->ShowInformation(item, ICloneRsIoShell::InformationReport::kModel);
}

CCloneRsIoManager* GetCloneRsIoManager(CCloneManager* hub) {
    return hub ? dynamic_cast<CCloneRsIoManager*>(hub->rsIo.get()) : nullptr;
}
