#pragma once
#include "model/CloneManager.h"

// The normalisation pass of the RD-T7ZR.
class CT7ZRAdjustDataManager : public CAdjustDataManager {
public:
    int Adjust() override;
};
