// The model's hub: the RD-T7ZR's managers in the hub's slots, attached.
#include "model/AdjustPass.h"
#include "model/CloneManager.h"
#include "model/DefaultImages.h"
#include "model/ModelManager.h"
#include "model/T7ZRRadioDataManager.h"

// Takes ownership of the two I/O managers; passwords is merely passed on to the default data
// manager.
std::unique_ptr<CT7ZRCloneManager> CreateT7ZRHub(const ShellContext& shell,
                                                 std::unique_ptr<CCloneManagerObject> rsIo,
                                                 std::unique_ptr<CCloneManagerObject> fileIo,
                                                 const IPasswordProvider* passwords) {
    auto hub = std::make_unique<CT7ZRCloneManager>();
    hub->eeprom = std::make_unique<CT7ZREepromDataManager>();
    hub->defaults = std::make_unique<CT7ZRDefaultDataManager>(passwords);
    hub->adjust = std::make_unique<CT7ZRAdjustDataManager>();
    hub->model = std::make_unique<CT7ZRModelManager>();
    // Must follow model and defaults: both slots are dereferenced here, and the manager keeps
    // references to the two objects.
    hub->radioData = std::make_unique<CT7ZRRadioDataManager>(*hub->model, *hub->defaults);
    // A null argument is replaced by a plain base object, so the slot is not left empty.
    hub->rsIo = rsIo ? std::move(rsIo) : std::make_unique<CCloneManagerObject>();
    hub->fileIo = fileIo ? std::move(fileIo) : std::make_unique<CCloneManagerObject>();
    hub->document = shell.document;
    hub->prompt = shell.prompt;
    // Comes last, when the slots, the document and the prompt are set.
    hub->AttachManagers();
    return hub;
}
