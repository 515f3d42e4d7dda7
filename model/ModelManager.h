#pragma once
#include "model/CloneManager.h"
#include "model/Edition.h"
#include "model/ValueDomain.h"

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

class CT7ZRModelManager : public CModelManager {
public:
    int CreateDescriptor() override;
};
