#pragma once
// Live filters of the edit controls. A filter edits the text in place and returns non-zero when it
// dropped or cut anything; the edit then moves its selection back by one character, so a refused
// character leaves the caret where it was before it was typed.
#include <functional>
#include <string>
#include <string_view>

using TextFilter = std::function<int(std::string&)>;

// Free text: the printable characters " " to "~", at most maxSymbols symbols, where "%" and a letter
// "A" to "P" (or "%%") count as one (LimitNameLength). A text with both a bad character and too many
// symbols is mended in one go.
TextFilter FreeTextFilter(int maxSymbols);
// The printable characters only, no length limit (KeepPrintable).
TextFilter PrintableFilter();
// The digits 0 to 9 only.
TextFilter DigitFilter();
// The given characters only (KeepOnlyChars).
TextFilter CharsFilter(std::string allowed);

// An edit's text and selection (character positions, start <= end).
struct CEditState {
    std::string text;
    int start = 0;
    int end = 0;
};

// Runs filter on the text; when it changed anything, both selection ends move back by one (never
// before 0 or past the end). Returns whether the text changed.
bool ApplyLiveFilter(const TextFilter& filter, CEditState& state);
