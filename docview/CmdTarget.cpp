/*
 * Stores commands by the first id of their range, a single id being a range of one, and runs them
 * or fills in their state through one lookup.
 */
#include "docview/CmdTarget.h"

#include <stdexcept>

CCommandMap& CCommandMap::On(int id, Handler run, UpdateHandler update) {
    return OnRange(
        id, id, [run = std::move(run)](int) { run(); }, std::move(update));
}

CCommandMap& CCommandMap::OnRange(int first, int last, RangeHandler run, UpdateHandler update) {
    if (last < first) throw std::logic_error("command range ends before it starts");
    entries_[first] = Entry{last, std::move(run), std::move(update)};
    return *this;
}

CCommandMap& CCommandMap::OnUpdate(int id, UpdateHandler update) {
    entries_[id] = Entry{id, {}, std::move(update)};
    return *this;
}

const CCommandMap::Entry* CCommandMap::Find(int id) const {
    // Steps back from the first entry beyond id: with 57616 to 57619 registered, 57618 matches and
    // 57620 fails against last. Only the nearest start is tried, so ranges must not overlap.
    auto it = entries_.upper_bound(id);
    if (it == entries_.begin()) return nullptr;
    --it;
    return id <= it->second.last ? &it->second : nullptr;
}

bool CCommandMap::Knows(int id) const {
    return Find(id) != nullptr;
}

bool CCommandMap::Dispatch(int id, CCmdUI* ui) const {
    const Entry* entry = Find(id);
    if (!entry) return false;
    if (ui) {
        if (entry->update) entry->update(*ui);
        return true;
    }
    // An entry made by OnUpdate has nothing to run; false lets the router try later targets.
    if (!entry->run) return false;
    entry->run(id);
    return true;
}
