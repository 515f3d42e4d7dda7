#pragma once
#include "model/CloneManager.h"
#include "model/ValueDomain.h"

#include <memory>

enum : int { kEditionLMR = 0, kEditionPMR = 1 };

// The RD-T7ZR's model information: code, sub-code and the 38 information bytes of the identify
// reply; the edition is bit 1 of information byte 34.
class CT7ZRModelInfo : public CBlockValue {
public:
    CT7ZRModelInfo();
    int DefaultBlockSize() const override { return 38; }
    int ParseBlock() override;
    const uint8_t* GetInfo() const { return info_; }

private:
    uint8_t info_[6] = {};
};

// Holds the edition (inside the expected model information) and the maker-reserved flag.
class CModelManager : public CCloneManagerObject {
public:
    int Initialize() final { return CreateDescriptor(); }
    virtual int CreateDescriptor();
    virtual int GetModel() const;
    virtual void SetModel(int index, int notify);
    virtual int ChangeModel(int index, int ask);
    virtual int IsMakerReserved() const { return makerReserved_; }
    virtual void SetMakerReserved(int flag) { makerReserved_ = flag; }

    CBlockValue* GetDescriptor() const { return descriptor_.get(); }

protected:
    std::unique_ptr<CBlockValue> descriptor_;
    int makerReserved_ = 0;
};

class CT7ZRModelManager : public CModelManager {
public:
    int CreateDescriptor() override;
};
