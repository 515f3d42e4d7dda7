/*
 * Puts factory values back into the hub's live image. Both default images are built once in the
 * constructor, which needs no hub; a restore call then picks one by model and copies from it to
 * the same address. The hub must be attached before a restore, since GetHub supplies the target.
 */
#include "model/DefaultImages.h"

#include "model/ModelManager.h"

CMemoryImage BuildT7ZRDefaultImage(int, const std::string&, const std::string&) {
    // Filled in with the factory contents.
    return CMemoryImage(0x3000);
}

CT7ZRDefaultDataManager::CT7ZRDefaultDataManager(const IPasswordProvider* passwords) {
    std::string user = passwords ? passwords->UserPassword() : kDefaultUserPassword;
    std::string dealer = passwords ? passwords->DealerPasscode() : kDefaultDealerPasscode;
    images_[0] = BuildT7ZRDefaultImage(kEditionLMR, user, dealer);
    images_[1] = BuildT7ZRDefaultImage(kEditionPMR, user, dealer);
}

// A negative model means the hub's current one. GetDefaultImage skips this step, so -1 passed
// straight to it gives the LMR image.
int CT7ZRDefaultDataManager::Resolve(int model) const {
    if (model < 0) model = GetHub()->model->GetModel();
    return model;
}

const CMemoryImage& CT7ZRDefaultDataManager::GetDefaultImage(int model) const { return images_[model == 1 ? 1 : 0]; }

int CT7ZRDefaultDataManager::RestoreByte(int model, uint32_t address) {
    GetHub()->Image().SetByte(address, GetDefaultImage(Resolve(model)).GetByte(address));
    return 1;
}

int CT7ZRDefaultDataManager::RestoreBit(int model, uint32_t address, int bit) {
    GetHub()->Image().SetBit(address, bit, GetDefaultImage(Resolve(model)).GetBit(address, bit));
    return 1;
}

int CT7ZRDefaultDataManager::RestoreRange(int model, uint32_t address, uint32_t length) {
    const CMemoryImage& image = GetDefaultImage(Resolve(model));
    // Data() does no range check, so the source block is tested here, while PutBlock tests the
    // target.
    if (length != 0 && image.IsValidBlock(address, length)) GetHub()->Image().PutBlock(address, image.Data() + address, length);
    return 1;
}

int CT7ZRDefaultDataManager::RestoreAll(int model, int) {
    GetHub()->Image().CopyFrom(GetDefaultImage(Resolve(model)));
    return 1;
}
