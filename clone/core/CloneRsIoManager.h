#pragma once
#include "clone/core/CloneRsIoDriver.h"
#include "model/CloneManager.h"

// The hub's serial clone manager: the transfer driver with the document's bridges. Initialising it
// (when the hub attaches it) sets up the driver.
class CCloneRsIoManager : public CCloneManagerObject, public CCloneRsIoDriver {
public:
    explicit CCloneRsIoManager(CloneRsIoServices services = {}) : CCloneRsIoDriver(services) {}

    int Initialize() override;
    using CCloneRsIoDriver::Initialize;

    // On success the received image replaces the document's: edition, decode, views, tree.
    int CloneRead() override;
    // The maker-reserve caution, then the tree into the image before the base write.
    int CloneWrite() override;

    const CBlockValue* GetExpectedInfo() const override;
    bool IsDataModified() override;
    void SetDataModified(bool modified) override;
    void UpdateViews() override;

protected:
    IDocument* Document() const;
    // The caution of maker-reserved mode: false unless it is answered Yes (or the mode is off).
    bool ConfirmMakerWrite();
    // Sets the engine's record count to the clone-file manager's line count.
    void SetExpectedRecordCount();
};

// The RD-T7ZR's serial clone manager: its model information item, the transfer file to and from the
// document's image, the normalisation pass around both, and the port speed kept in the settings.
class CT7ZRCloneRsIoManager : public CCloneRsIoManager {
public:
    explicit CT7ZRCloneRsIoManager(CloneRsIoServices services = {}) : CCloneRsIoManager(services) {}
    // Stores the speed mode in the settings.
    ~CT7ZRCloneRsIoManager() override;

    int Initialize() override;
    using CCloneRsIoManager::Initialize;
    int CloneRead() override;
    int CloneWrite() override;
    std::string ImportFile(const std::string& path) override;
    std::string ExportFile(const std::string& path) override;
    void ShowInformation(const CBlockValue& item) override;
};

// The hub's serial clone manager, or null when its slot holds another kind of manager.
CCloneRsIoManager* GetCloneRsIoManager(CCloneManager* hub);
