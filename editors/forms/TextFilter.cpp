/*
 * Makes filters that edit a string in place and report changes, and applies them to an edit's text
 * and selection.
 */
#include "editors/forms/TextFilter.h"

#include "model/NodeAccess.h"

#include <algorithm>

TextFilter FreeTextFilter(int maxSymbols) {
    return [maxSymbols](std::string& text) {
        // LimitNameLength only drops bad characters when it finds any; the second pass limits.
        int changed = 0;
        while (LimitNameLength(text, maxSymbols)) changed = 1;
        return changed;
    };
}

TextFilter PrintableFilter() {
    return [](std::string& text) { return KeepPrintable(text); };
}

TextFilter DigitFilter() {
    return CharsFilter("0123456789");
}

TextFilter CharsFilter(std::string allowed) {
    return [allowed = std::move(allowed)](std::string& text) { return KeepOnlyChars(text, allowed); };
}

// An empty filter counts as no change. If a refused character was typed after "ab", the caret goes
// from 3 back to 2.
bool ApplyLiveFilter(const TextFilter& filter, CEditState& state) {
    if (!filter || !filter(state.text)) return false;
    int length = static_cast<int>(state.text.size());
    state.start = std::clamp(state.start - 1, 0, length);
    // Clamped against the start already moved, so start <= end still holds.
    state.end = std::clamp(state.end - 1, state.start, length);
    return true;
}
