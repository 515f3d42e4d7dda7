/*
 * Ties the managers of a radio document together and moves settings between the memory image and
 * the setting tree. AttachManagers comes first, since it gives the managers their hub pointer and
 * creates the edition descriptor. Collecting encodes the tree into the image; distributing decodes
 * the image into the tree. Default images are written to the image alone, so each restore is
 * followed by a distribute.
 */
#include "model/CloneManager.h"

#include "model/StringTable.h"

#include <iterator>
#include <stdexcept>
#include <string>

CCloneManagerTemplate::CCloneManagerTemplate() = default;

// Implicit destruction would start with fileIo; here eeprom goes first, so no other manager's
// destructor may use the image.
CCloneManagerTemplate::~CCloneManagerTemplate() {
    eeprom.reset();
    defaults.reset();
    adjust.reset();
    radioData.reset();
    model.reset();
    rsIo.reset();
    fileIo.reset();
}

int CCloneManager::AttachManagers() {
    static const char* const names[] = {"eeprom", "defaults", "adjust", "radioData",
                                        "model",  "rsIo",     "fileIo"};
    CCloneManagerObject* managers[] = {eeprom.get(), defaults.get(), adjust.get(), radioData.get(),
                                       model.get(),  rsIo.get(),     fileIo.get()};
    // The whole set is checked before the first SetHub, so a missing manager throws with none
    // attached.
    for (size_t i = 0; i < std::size(managers); ++i)
        if (!managers[i]) throw std::logic_error(std::string("hub has no ") + names[i] + " manager");
    // Every manager is attached even after one failed; the failure (0) is what the hub reports,
    // otherwise the last manager's result.
    int result = 0;
    bool failed = false;
    for (CCloneManagerObject* manager : managers) {
        manager->SetHub(this);
        result = manager->Initialize();
        failed = failed || result == 0;
    }
    return failed ? 0 : result;
}

int CCloneManager::ResetToDefaults() {
    defaults->RestoreAll(model->GetModel());
    return DistributeImage();
}

int CCloneManager::CollectImage() {
    return radioData->Encode(radioData->GetRoot(), *eeprom);
}

int CCloneManager::DistributeImage() {
    return radioData->Decode(radioData->GetRoot(), *eeprom);
}

// IDCANCEL also means that the mode was already on, in which case no question is shown.
int CCloneManager::ConfirmMakerReserve(unsigned style) {
    if (model->IsMakerReserved()) return IDCANCEL;
    int answer = ShowMessageBox(prompt, LoadString(IDS_CAUTION_MAKER_RESERVE), style);
    if (answer == IDOK || answer == IDYES) model->SetMakerReserved(1);
    return answer;
}

int CT7ZRCloneManager::ConfirmMakerReserve(unsigned) {
    return CCloneManager::ConfirmMakerReserve(kMakerReserveStyle);
}

int CT7ZRCloneManager::ConfirmMakerReserve() {
    return ConfirmMakerReserve(kMakerReserveStyle);
}

int CModelManager::CreateDescriptor() {
    SetMakerReserved(0);
    descriptor_ = std::make_unique<CBlockValue>(0, 0, 0, 255, 0, 0, 1, 0, 1);
    return 1;
}

// Gives 0 until CreateDescriptor has run.
int CModelManager::GetModel() const {
    return descriptor_ ? descriptor_->GetValue() : 0;
}

// Needs the descriptor. The defaults follow GetModel, not index, because the descriptor may have
// clamped it.
void CModelManager::SetModel(int index, int notify) {
    descriptor_->SetValue(index);
    if (notify) {
        GetHub()->defaults->RestoreAll(GetModel());
        GetHub()->DistributeImage();
    }
}

int CModelManager::ChangeModel(int index, int ask) {
    if (ask && ShowMessageBox(GetHub()->prompt, kChangeModelText, MB_YESNO) != IDYES) return 0;
    SetModel(index, 1);
    // Without a document the edition still changes. The flag is cleared first so that File New
    // meets an unmodified document.
    if (IDocument* document = GetHub()->document) {
        document->SetModifiedFlag(false);
        document->RunFileNew();
    }
    return 1;
}
