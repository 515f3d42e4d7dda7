#include "editors/forms/MchNodes.h"

#include "model/FreqNode.h"
#include "model/NodeAccess.h"

#include <map>
#include <stdexcept>
#include <string>

namespace {
// The position of a child of "Mch" or of a slot, when the child at the position last found for that
// name has it still; otherwise a search.
CNode& Positioned(const CNode& parent, std::string_view name, long& position) {
    const auto& children = parent.Children();
    if (position >= 0 && static_cast<size_t>(position) < children.size() &&
        children[position]->IsSameName(name))
        return *children[position];
    position = parent.FindChildPosition(name);
    return ChildOf(parent, name);
}
} // namespace

CT7ZRMchNode& MchSlot(const CNode& mch, int n) {
    // The slots follow one another from "CH0" on.
    static long first = -1;
    CNode& slot0 = Positioned(mch, "CH0", first);
    const std::string name = "CH" + std::to_string(n);
    long position = first + n;
    CNode& found = n == 0 ? slot0 : Positioned(mch, name, position);
    auto* slot = dynamic_cast<CT7ZRMchNode*>(&found);
    if (!slot) throw std::logic_error("Mch.CH" + std::to_string(n) + " is not a channel slot");
    return *slot;
}

CNode& MchFields(const CNode& mch, int n) {
    return *MchSlot(mch, n).GetFields();
}

CNode& MchChild(const CNode& fields, std::string_view name) {
    static std::map<std::string, long, std::less<>> positions;
    auto it = positions.find(name);
    if (it == positions.end()) it = positions.emplace(std::string(name), -1).first;
    return Positioned(fields, name, it->second);
}

CT7ZRMchFreqNode& MchFreq(const CNode& fields, std::string_view name) {
    auto* node = dynamic_cast<CT7ZRMchFreqNode*>(&MchChild(fields, name));
    if (!node) throw std::logic_error("\"" + std::string(name) + "\" is not a channel frequency node");
    return *node;
}

int MchAssignedChannels(const CNode& mch) {
    int total = 0;
    for (int b = 1; b <= kMchBanks; ++b) total += GetChildInt(&mch, "BnkSet" + std::to_string(b));
    return total;
}
