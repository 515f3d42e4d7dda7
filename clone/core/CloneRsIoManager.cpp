#include "clone/core/CloneRsIoManager.h"

#include "clone/core/CloneFileIoManager.h"
#include "clone/core/Profile.h"
#include "model/ModelManager.h"
#include "model/Shell.h"
#include "model/StringTable.h"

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
    return files ? files->ImportWholeImage(path) : std::string(kCloneStatusCannotOpen);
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
