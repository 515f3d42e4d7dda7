#include "editors/forms/MchNodes.h"

#include "model/FreqNode.h"
#include "model/NodeAccess.h"

#include <stdexcept>
#include <string>

CT7ZRMchNode& MchSlot(const CNode& mch, int n) {
    auto* slot = dynamic_cast<CT7ZRMchNode*>(&ChildOf(mch, "CH" + std::to_string(n)));
    if (!slot) throw std::logic_error("Mch.CH" + std::to_string(n) + " is not a channel slot");
    return *slot;
}

CNode& MchFields(const CNode& mch, int n) {
    return *MchSlot(mch, n).GetFields();
}

CT7ZRMchFreqNode& MchFreq(const CNode& fields, std::string_view name) {
    auto* node = dynamic_cast<CT7ZRMchFreqNode*>(&ChildOf(fields, name));
    if (!node) throw std::logic_error("\"" + std::string(name) + "\" is not a channel frequency node");
    return *node;
}

int MchAssignedChannels(const CNode& mch) {
    int total = 0;
    for (int b = 1; b <= kMchBanks; ++b) total += GetChildInt(&mch, "BnkSet" + std::to_string(b));
    return total;
}
