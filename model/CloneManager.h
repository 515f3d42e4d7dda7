#pragma once
// The hub and the generic managers it holds. The model's own managers derive from these in their own
// files (DefaultImages.h, AdjustPass.h, T7ZRRadioDataManager.h, ModelManager.h) and depend on this
// file, never the other way round.
#include "model/DefaultDataManager.h"
#include "model/ManagerObject.h"
#include "model/MemoryImage.h"
#include "model/Node.h"
#include "model/Shell.h"
#include "model/ValueDomain.h"

#include <memory>

class IPasswordProvider;

// Holds the memory image: it is the image and a manager at once.
class CEepromDataManager : public CMemoryImage, public CCloneManagerObject {
public:
    CEepromDataManager() : CMemoryImage(65536) {}
};

class CT7ZREepromDataManager : public CEepromDataManager {
public:
    int Initialize() override {
        Resize(0x3000);
        return 1;
    }
};

// The normalisation pass around transfers and saves.
class CAdjustDataManager : public CCloneManagerObject {
public:
    virtual int Adjust() { return 1; }
};

// The setting tree and the codecs between tree and image.
class CRadioDataManager : public CCloneManagerObject {
public:
    CRadioDataManager() : root_(nullptr) {}
    int Initialize() final { return BuildTree(); }
    virtual int BuildTree() { return 1; }
    virtual CNode* GetRoot() { return &root_; }
    virtual int Encode(CNode*, CMemoryImage&) { return 0; }
    virtual int Decode(CNode*, CMemoryImage&) { return 0; }
    void AddToRoot(CNode* node) { root_.AddChild(node); }

private:
    CNode root_;
};

// Holds the edition (inside the expected model information) and the maker-reserved flag.
class CModelManager : public CCloneManagerObject {
public:
    int Initialize() final { return CreateDescriptor(); }
    virtual int CreateDescriptor();
    virtual int GetModel() const;
    // The edition, clamped to the descriptor's range; with notify the hub shows that edition's defaults.
    virtual void SetModel(int index, int notify);
    // After the hub's question (when ask), the edition with its defaults, and File New on a clean
    // document; 0 when the question was refused.
    virtual int ChangeModel(int index, int ask);
    virtual int IsMakerReserved() const { return makerReserved_; }
    virtual void SetMakerReserved(int flag) { makerReserved_ = flag; }

    CBlockValue* GetDescriptor() const { return descriptor_.get(); }

protected:
    std::unique_ptr<CBlockValue> descriptor_;
    int makerReserved_ = 0;
};

// The seven managers of a document, the document itself and the prompt that answers the hub's
// questions (neither owned; without a prompt every question is refused).
class CCloneManagerTemplate {
public:
    // Out of line, so that users of the hub need not see every manager's class.
    CCloneManagerTemplate();
    virtual ~CCloneManagerTemplate();
    CCloneManagerTemplate(const CCloneManagerTemplate&) = delete;
    CCloneManagerTemplate& operator=(const CCloneManagerTemplate&) = delete;

    std::unique_ptr<CEepromDataManager> eeprom;
    std::unique_ptr<CDefaultDataManager> defaults;
    std::unique_ptr<CAdjustDataManager> adjust;
    std::unique_ptr<CRadioDataManager> radioData;
    std::unique_ptr<CModelManager> model;
    std::unique_ptr<CCloneManagerObject> rsIo;
    std::unique_ptr<CCloneManagerObject> fileIo;
    IDocument* document = nullptr;
    IPrompt* prompt = nullptr;
};

// The hub: resets, collects and distributes the image and confirms maker-reserved mode.
class CCloneManager : public CCloneManagerTemplate {
public:
    virtual int ResetToDefaults();
    virtual int CollectImage();
    virtual int DistributeImage();
    virtual int ConfirmMakerReserve(unsigned style);
    // Sets each manager's hub pointer and initialises it, in slot order; 0 when any manager failed,
    // else the last manager's result.
    virtual int AttachManagers();

    CMemoryImage& Image() { return *eeprom; }
};

class CT7ZRCloneManager : public CCloneManager {
public:
    // The model's caution always shows the warning icon with OK and Cancel, whatever style a caller
    // passes; callers use the form without one.
    static constexpr unsigned kMakerReserveStyle = MB_ICONWARNING | MB_OKCANCEL;
    int ConfirmMakerReserve(unsigned ignoredStyle) override;
    int ConfirmMakerReserve();
};

// Builds a hub (T7ZRHub.cpp) for shell's document and prompt with the model's managers (serial and file
// managers as given, stand-ins otherwise) and attaches them: the tree is built and the image is 12,288 zero
// bytes. The default images take their user password and dealer passcode from passwords (read once,
// here), the built-in ones without.
std::unique_ptr<CT7ZRCloneManager> CreateT7ZRHub(const ShellContext& shell = {},
                                                 std::unique_ptr<CCloneManagerObject> rsIo = nullptr,
                                                 std::unique_ptr<CCloneManagerObject> fileIo = nullptr,
                                                 const IPasswordProvider* passwords = nullptr);
