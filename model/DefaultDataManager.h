#pragma once
#include "model/ManagerObject.h"

#include <cstdint>

// Default images: each operation copies bytes of an edition's factory image into the hub's image. A
// model below 0 means the current edition. The generic manager has no images and copies nothing.
class CDefaultDataManager : public CCloneManagerObject {
public:
    virtual int RestoreByte(int /*model*/, uint32_t /*address*/) { return 1; }
    virtual int RestoreBit(int /*model*/, uint32_t /*address*/, int /*bit*/) { return 1; }
    virtual int RestoreRange(int /*model*/, uint32_t /*address*/, uint32_t /*length*/) { return 1; }
    virtual int RestoreAll(int /*model*/, int /*ignored*/ = 0) { return 1; }
};
