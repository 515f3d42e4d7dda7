/*
 * Wraps the serial driver's read and write in the steps that carry an image between the cable and
 * the open document. A read runs the driver first and goes on to the model, tree and views only
 * after CLONE_OK. A write asks for confirmation, prepares the image and then runs the driver. The
 * T7ZR class fills in the preparing and finishing hooks, and keeps its speed mode in the profile
 * from one object to the next.
 */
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

bool CCloneRsIoManager::ConfirmMakerWrite() {
    CCloneManager* hub = GetHub();
    if (!hub || !hub->model || !hub->model->IsMakerReserved()) return true;
    return Ask(LoadString(IDS_CAUTION_MAKER_RESERVE), MB_YESNO | MB_ICONWARNING) == IDYES;
}

int CCloneRsIoManager::CloneRead() {
    if (files_) GetEngine()->SetExpectedRecordCount(files_->GetLineCount());
    const int result = CCloneRsIoDriver::CloneRead();
    // A failed read leaves here, so the steps below never work on its image.
    if (result != CLONE_OK) return result;
    CCloneManager* hub = GetHub();
    // The edition the transceiver reports in its information (bit 1 of byte 34).
    hub->model->SetModel(GetRadioInfo()->GetValue(), 0);
    // Runs before DistributeImage so that what the hook changes in the image reaches the tree too.
    PrepareReceivedImage();
    hub->DistributeImage();
    UpdateViews();
    if (IDocument* document = Document()) document->OnImageLoaded();
    FinishRead();
    return result;
}

int CCloneRsIoManager::CloneWrite() {
    if (!ConfirmMakerWrite()) return CLONE_FAILED;
    PrepareImageToSend();
    return CCloneRsIoDriver::CloneWrite();
}

void CCloneRsIoManager::PrepareImageToSend() {
    CCloneManager* hub = GetHub();
    hub->CollectImage();
    hub->DistributeImage();
    hub->defaults->RestoreAll(hub->model->GetModel());
    // The first collection predates RestoreAll, so without this second one the image sent would
    // lack the restored defaults; Adjust then works on the final image.
    hub->CollectImage();
    hub->adjust->Adjust();
}

CT7ZRCloneRsIoManager::CT7ZRCloneRsIoManager(CT7ZRCloneFileIoManager& files, CloneRsIoServices services)
    : CCloneRsIoManager(services, &files), modelFiles_(files) {}

CT7ZRCloneRsIoManager::~CT7ZRCloneRsIoManager() {
    if (Services().profile && GetEngine())
        Services().profile->WriteProfileInt(kProfileCommPort, kProfilePortBaud, GetSpeedMode());
}

int CT7ZRCloneRsIoManager::Initialize() {
    CCloneRsIoDriver::Initialize(std::make_unique<CT7ZRModelInfo>());
    // 1 stands in both for a missing profile and for a missing entry.
    SetSpeedMode(Services().profile ? Services().profile->GetProfileInt(kProfileCommPort, kProfilePortBaud, 1)
                                    : 1);
    return 1;
}

void CT7ZRCloneRsIoManager::PrepareReceivedImage() {
    GetHub()->adjust->Adjust();
}

void CT7ZRCloneRsIoManager::FinishRead() {
    SetDataModified(true);
}

void CT7ZRCloneRsIoManager::PrepareImageToSend() {
    // The generic steps DistributeImage and RestoreAll are left out, so this write does not put
    // defaults back.
    GetHub()->CollectImage();
    GetHub()->adjust->Adjust();
}

std::string CT7ZRCloneRsIoManager::ImportFile(const std::string& path) {
    return modelFiles_.ImportWholeImage(path);
}

std::string CT7ZRCloneRsIoManager::ExportFile(const std::string& path) {
    return modelFiles_.ExportFile(path);
}

void CT7ZRCloneRsIoManager::ShowInformation(const CBlockValue& item) {
    if (Services().shell) Services().shell->ShowInformation(item, ICloneRsIoShell::InformationReport::kModel);
}

CCloneRsIoManager* GetCloneRsIoManager(CCloneManager* hub) {
    return hub ? dynamic_cast<CCloneRsIoManager*>(hub->rsIo.get()) : nullptr;
}

std::unique_ptr<CT7ZRCloneManager> CreateT7ZRCloneHub(const ShellContext& shell,
                                                      const CloneRsIoServices& services,
                                                      const IPasswordProvider* passwords) {
    auto files = std::make_unique<CT7ZRCloneFileIoManager>();
    // The serial manager keeps a reference to the object, not to the unique_ptr, so moving files
    // into the hub below leaves it valid.
    auto serial = std::make_unique<CT7ZRCloneRsIoManager>(*files, services);
    return CreateT7ZRHub(shell, std::move(serial), std::move(files), passwords);
}
