#pragma once
// What the channel benchmarks work on: bank 1 holding all 256 channels, each in use with a name and
// two tones, the priority channels far from the first one (so that it may be deleted).
#include "editors/forms/MchNodes.h"
#include "model/NodeAccess.h"

#include <string>

inline void FillFullBank(CNode& mch) {
    SetChildInt(&mch, "BnkSet1", kMchChannels);
    for (int b = 2; b <= kMchBanks; ++b) SetChildInt(&mch, "BnkSet" + std::to_string(b), 0);
    for (int n = 1; n <= kMchChannels; ++n) {
        CNode& f = MchFields(mch, n);
        SetChildInt(&f, "ChOn", 1);
        SetChildText(&f, "FreqRx", std::to_string(140 + n % 10) + ".0125");
        SetChildText(&f, "FreqTx", "150.00625");
        SetChildString(&f, "Text", "CH" + std::to_string(n));
        SetChildInt(&f, "CTonRx", n % 51);
        SetChildInt(&f, "CTonTx", 2023);
    }
    SetChildInt(&mch, "PrioA", 200);
    SetChildInt(&mch, "PrioB", 201);
}
