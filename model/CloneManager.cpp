#include "model/CloneManager.h"

#include "model/AdjustPass.h"
#include "model/DefaultImages.h"
#include "model/ModelManager.h"
#include "model/Shell.h"
#include "model/StringTable.h"
#include "model/T7ZRRadioDataManager.h"

#include <iterator>
#include <stdexcept>
#include <string>

int CDefaultDataManager::RestoreByte(int, uint32_t) {
    return 1;
}
int CDefaultDataManager::RestoreBit(int, uint32_t, int) {
    return 1;
}
int CDefaultDataManager::RestoreRange(int, uint32_t, uint32_t) {
    return 1;
}
int CDefaultDataManager::RestoreAll(int, int) {
    return 1;
}

CCloneManagerTemplate::CCloneManagerTemplate() = default;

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

std::unique_ptr<CT7ZRCloneManager> CreateT7ZRHub(const ShellContext& shell,
                                                 std::unique_ptr<CCloneManagerObject> rsIo,
                                                 std::unique_ptr<CCloneManagerObject> fileIo,
                                                 const IPasswordProvider* passwords) {
    auto hub = std::make_unique<CT7ZRCloneManager>();
    hub->eeprom = std::make_unique<CT7ZREepromDataManager>();
    hub->defaults = std::make_unique<CT7ZRDefaultDataManager>(passwords);
    hub->adjust = std::make_unique<CT7ZRAdjustDataManager>();
    hub->radioData = std::make_unique<CT7ZRRadioDataManager>();
    hub->model = std::make_unique<CT7ZRModelManager>();
    hub->rsIo = rsIo ? std::move(rsIo) : std::make_unique<CCloneManagerObject>();
    hub->fileIo = fileIo ? std::move(fileIo) : std::make_unique<CCloneManagerObject>();
    hub->document = shell.document;
    hub->prompt = shell.prompt;
    hub->AttachManagers();
    return hub;
}
