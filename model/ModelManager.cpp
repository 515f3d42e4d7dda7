#include "model/ModelManager.h"

#include "model/Shell.h"
#include "model/StringTable.h"

#include <algorithm>

CT7ZRModelInfo::CT7ZRModelInfo() : CBlockValue(0, 0, 0, 1, 0x2336, 0x0100, 38, 0, 32) {
    AddText(kEditionLMR, "LMR");
    AddText(kEditionPMR, "PMR");
}

int CT7ZRModelInfo::ParseBlock() {
    if (GetBlockSize() < 38) return GetValue();
    std::copy(block_.begin() + 32, block_.begin() + 38, info_);
    int edition = (block_[34] >> 1) & 1;
    SetValue(edition);
    return edition;
}

int CModelManager::CreateDescriptor() {
    SetMakerReserved(0);
    descriptor_ = std::make_unique<CBlockValue>(0, 0, 0, 255, 0, 0, 1, 0, 1);
    return 1;
}

int CT7ZRModelManager::CreateDescriptor() {
    SetMakerReserved(0);
    descriptor_ = std::make_unique<CT7ZRModelInfo>();
    return 1;
}

int CModelManager::GetModel() const {
    return descriptor_ ? descriptor_->GetValue() : 0;
}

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
    if (IDocument* document = GetHub()->document) {
        document->SetModifiedFlag(false);
        document->RunFileNew();
    }
    return 1;
}
