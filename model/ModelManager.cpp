/*
 * Makes the model's descriptor and turns one bit of its information block into the edition.
 */
#include "model/ModelManager.h"

#include <algorithm>

CT7ZRModelInfo::CT7ZRModelInfo() : CBlockValue(0, 0, 0, 1, 0x2336, 0x0100, 38, 0, 32) {
    AddText(kEditionLMR, "LMR");
    AddText(kEditionPMR, "PMR");
}

int CT7ZRModelInfo::ParseBlock() {
    // A shorter block leaves info_ and the value as they were.
    if (GetBlockSize() < 38) return GetValue();
    std::copy(block_.begin() + 32, block_.begin() + 38, info_);
    int edition = (block_[34] >> 1) & 1;
    SetValue(edition);
    return edition;
}

int CT7ZRModelManager::CreateDescriptor() {
    SetMakerReserved(0);
    descriptor_ = std::make_unique<CT7ZRModelInfo>();
    return 1;
}
