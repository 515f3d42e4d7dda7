#pragma once
#include "clone/core/CloneRsIoDriver.h"
#include "model/CloneManager.h"

class CCloneFileIoManager;
class CT7ZRCloneFileIoManager;

// The hub's serial clone manager: the transfer driver with the document's bridges, and the read and
// write flows around the driver's, with the hooks a model fills in. Initialising it (when the hub
// attaches it) sets up the driver. files, when given, is the hub's clone-file manager, which must
// outlive this one: a read then expects as many records as its image has lines.
class CCloneRsIoManager : public CCloneManagerObject, public CCloneRsIoDriver {
public:
    explicit CCloneRsIoManager(CloneRsIoServices services = {}, CCloneFileIoManager* files = nullptr)
        : CCloneRsIoDriver(services), files_(files) {}

    int Initialize() override;
    using CCloneRsIoDriver::Initialize;

    // On success the received image replaces the document's: edition, PrepareReceivedImage, decode,
    // views, tree, FinishRead.
    int CloneRead() override;
    // The maker-reserve caution, then PrepareImageToSend before the driver's write.
    int CloneWrite() override;

    const CBlockValue* GetExpectedInfo() const override;
    bool IsDataModified() override;
    void SetDataModified(bool modified) override;
    void UpdateViews() override;

protected:
    // The hooks of the flows. Before the received image is decoded; nothing in the generic manager.
    virtual void PrepareReceivedImage() {}
    // After a read has reached the views and the tree; nothing in the generic manager.
    virtual void FinishRead() {}
    // The document's image as it goes out: the generic manager collects the tree, distributes it,
    // restores the current edition's defaults, collects again and runs the normalisation pass.
    virtual void PrepareImageToSend();

    IDocument* Document() const;
    // The caution of maker-reserved mode: false unless it is answered Yes (or the mode is off).
    bool ConfirmMakerWrite();

private:
    CCloneFileIoManager* files_;
};

// The RD-T7ZR's serial clone manager: its model information item, the transfer file to and from the
// document's image through files (the hub's clone-file manager, which must outlive this one), the
// normalisation pass around both transfers, and the port speed kept in the settings.
class CT7ZRCloneRsIoManager : public CCloneRsIoManager {
public:
    explicit CT7ZRCloneRsIoManager(CT7ZRCloneFileIoManager& files, CloneRsIoServices services = {});
    // Stores the speed mode in the settings.
    ~CT7ZRCloneRsIoManager() override;

    int Initialize() override;
    using CCloneRsIoManager::Initialize;
    // A clone read takes only a whole image.
    std::string ImportFile(const std::string& path) override;
    std::string ExportFile(const std::string& path) override;
    void ShowInformation(const CBlockValue& item) override;

protected:
    // The normalisation pass on the received image.
    void PrepareReceivedImage() override;
    // The read image is the document's new, unsaved content.
    void FinishRead() override;
    // The tree collected into the image, then the normalisation pass.
    void PrepareImageToSend() override;

private:
    CT7ZRCloneFileIoManager& modelFiles_;
};

// The hub's serial clone manager, or null when its slot holds another kind of manager.
CCloneRsIoManager* GetCloneRsIoManager(CCloneManager* hub);

// A document's hub with the RD-T7ZR's serial and clone-file managers, the serial one given the file one:
// what the program's document holds. services are the serial manager's, shell the hub's.
std::unique_ptr<CT7ZRCloneManager> CreateT7ZRCloneHub(const ShellContext& shell,
                                                      const CloneRsIoServices& services,
                                                      const IPasswordProvider* passwords = nullptr);
