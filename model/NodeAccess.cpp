/*
 * Moves settings between tree nodes, combo boxes and edit texts. Path lookups start at the active
 * document's root, while the child helpers take a parent and pass it through Parent and ChildOf,
 * so a null parent or an unknown name ends in a std::logic_error. Frequency and text access also
 * check the child's class and throw in the same way. The combo fillers list a child's texts and
 * then select its current one. The text filters touch only the string they are given, and g_busy
 * is the state that lasts between calls.
 */
#include "model/NodeAccess.h"

#include "model/CloneManager.h"
#include "model/Decimal.h"
#include "model/ModelManager.h"
#include "model/NoCase.h"
#include "model/ValueDomain.h"

#include <algorithm>
#include <stdexcept>

int g_busy = 0;

CNode* GetActiveRoot(const ShellContext& shell) {
    CCloneManager* hub = shell.document ? shell.document->GetHub() : nullptr;
    return hub && hub->radioData ? hub->radioData->GetRoot() : nullptr;
}

int GetActiveEdition(const ShellContext& shell) {
    CCloneManager* hub = shell.document ? shell.document->GetHub() : nullptr;
    // A hub that has no model yet also counts as LMR.
    return hub && hub->model ? hub->model->GetModel() : kEditionLMR;
}

CNode* FindByPath(const ShellContext& shell, std::string_view path) {
    return FindByPath(GetActiveRoot(shell), path);
}

void SetDocumentModified(const ShellContext& shell, bool flag) {
    if (shell.document) shell.document->SetModifiedFlag(flag);
}

namespace {
// Checks the pointer before ChildOf needs a reference, and names the wanted child in the message.
const CNode& Parent(const CNode* parent, std::string_view name) {
    if (!parent) throw std::logic_error("no parent node for \"" + std::string(name) + "\"");
    return *parent;
}

CFreqValue& FreqChild(const CNode* parent, std::string_view name) {
    CNode& child = ChildOf(Parent(parent, name), name);
    auto* freq = dynamic_cast<CFreqValue*>(&child);
    if (!freq) throw std::logic_error("node \"" + std::string(name) + "\" is not a frequency node");
    return *freq;
}

std::string ComboSelection(const IComboBox& combo) {
    int selected = combo.GetCurSel();
    // No selection gives an empty text, so GetItemText is not called with a negative index.
    return selected < 0 ? std::string() : combo.GetItemText(selected);
}

// Selects the child's current text when the list holds it (not regarding case). The item itself is
// chosen, not merely the first one that begins with it: "ON" must not select an earlier "ONE", or OK
// would write the other value. Among items that differ only in case the exact one wins.
void SelectCurrent(IComboBox& combo, const std::string& current) {
    int found = -1;
    for (int i = 0; i < combo.GetCount(); ++i) {
        std::string item = combo.GetItemText(i);
        if (item == current) {
            found = i;
            break;
        }
        // Only the first near match is remembered and the scan goes on: for "ON" in the list "on",
        // "ON", found is 0 and then becomes 1.
        if (found < 0 && EqualsNoCase(item, current)) found = i;
    }
    // Without a match the combo box keeps whatever selection it had.
    if (found >= 0) combo.SetCurSel(found);
}

CStringNode& StringChild(const CNode* parent, std::string_view name) {
    CNode& child = ChildOf(Parent(parent, name), name);
    auto* text = dynamic_cast<CStringNode*>(&child);
    if (!text) throw std::logic_error("node \"" + std::string(name) + "\" is not a text node");
    return *text;
}
} // namespace

// SetInt is virtual: a number node takes the value, while a plain group or text node ignores it.
void SetChildInt(CNode* parent, std::string_view name, int value) {
    ChildOf(Parent(parent, name), name).SetInt(value);
}

int GetChildInt(const CNode* parent, std::string_view name) {
    return ChildOf(Parent(parent, name), name).GetInt();
}

void SetChildText(CNode* parent, std::string_view name, std::string_view text) {
    ChildOf(Parent(parent, name), name).SetText(text);
}

void GetChildText(const CNode* parent, std::string_view name, std::string& out) {
    out = ChildOf(Parent(parent, name), name).GetText();
}

std::string GetChildText(const CNode* parent, std::string_view name) {
    return ChildOf(Parent(parent, name), name).GetText();
}

void SetChildTextFromCombo(CNode* parent, std::string_view name, const IComboBox& combo) {
    SetChildText(parent, name, ComboSelection(combo));
}

void SetChildString(CNode* parent, std::string_view name, std::string_view text) {
    StringChild(parent, name).SetString(text);
}

// Stricter than GetChildText, which accepts a node of any class: here a child that is not a
// CStringNode throws.
void GetChildString(const CNode* parent, std::string_view name, std::string& out) {
    out = StringChild(parent, name).GetString();
}

void SetChildStringFromCombo(CNode* parent, std::string_view name, const IComboBox& combo) {
    SetChildString(parent, name, ComboSelection(combo));
}

bool SetChildFreqText(CNode* parent, std::string_view name, std::string_view text) {
    return FreqChild(parent, name).SetText(text);
}

void GetChildFreqText(const CNode* parent, std::string_view name, std::string& out) {
    out = FreqChild(parent, name).FormatText();
}

void FillComboFromTextMap(const CNode* parent, std::string_view name, IComboBox& combo) {
    CNode& child = ChildOf(Parent(parent, name), name);
    combo.ResetContent();
    // A child without a list of texts leaves the combo box empty, and nothing is selected.
    if (auto* list = dynamic_cast<const CListValue*>(&child)) {
        size_t position = 0;
        while (position < list->Texts().size()) combo.AddString(list->GetNextText(position));
    }
    SelectCurrent(combo, child.GetText());
}

// Gets the texts by setting the child to each number from lo to hi in turn and reading it back,
// which is why parent is not const. With reset 0 the items are added after those already there.
void FillComboFromRange(CNode* parent, std::string_view name, IComboBox& combo, int lo, int hi, int reset) {
    CNode& child = ChildOf(Parent(parent, name), name);
    int remembered = child.GetInt();
    if (reset) combo.ResetContent();
    // The counter is wider than int so that it can step past hi even when hi is the largest int.
    for (long long i = lo; i <= hi; ++i) {
        child.SetInt(static_cast<int>(i));
        std::string text = child.GetText();
        // Numbers without a text are left out, so an item's index need not be its number minus lo.
        if (!text.empty()) combo.AddString(text);
    }
    // The old number must be back before SelectCurrent, which would otherwise look for the text of
    // hi.
    child.SetInt(remembered);
    SelectCurrent(combo, child.GetText());
}

void FillComboOnOff(CNode* parent, std::string_view name, IComboBox& combo) {
    FillComboFromRange(parent, name, combo, 0, 1, 1);
}

// Returns 1 when something was removed, else 0: "12a3" with only digits allowed becomes "123" and
// gives 1.
int KeepOnlyChars(std::string& text, std::string_view allowed) {
    size_t before = text.size();
    text.erase(std::remove_if(text.begin(), text.end(),
                              [&](char c) { return allowed.find(c) == std::string_view::npos; }),
               text.end());
    return text.size() != before ? 1 : 0;
}

int KeepPrintable(std::string& text) {
    size_t before = text.size();
    // Bytes from 0x80 up go whether char is signed or not: they are either below 0x20 as negative
    // numbers or above 0x7E.
    text.erase(std::remove_if(text.begin(), text.end(), [](char c) { return c < 0x20 || c > 0x7E; }),
               text.end());
    return text.size() != before ? 1 : 0;
}

int KeepDecimalChars(std::string& text) {
    return KeepOnlyChars(text, "0123456789.");
}

int LimitNameLength(std::string& text, int max) {
    if (KeepPrintable(text)) return 1;
    static constexpr std::string_view escapes = "%ABCDEFGHIJKLMNOP";
    size_t i = 0;
    int symbols = 0;
    while (i < text.size()) {
        size_t width =
            (text[i] == '%' && i + 1 < text.size() && escapes.find(text[i + 1]) != std::string_view::npos)
                ? 2
                : 1;
        // The test comes before the symbol is counted, so a text of exactly max symbols stays
        // whole, and the cut never splits a pair. With max 2, "%AB%%" holds "%A", "B" and "%%" and
        // is cut to "%AB".
        if (symbols >= max) {
            text.resize(i);
            return 1;
        }
        ++symbols;
        i += width;
    }
    return 0;
}

void FormatDecimals(std::string& text, int n) {
    KeepDecimalChars(text);
    if (text.find('.') == std::string::npos) text += ".000000000000000000000";
    size_t dot = text.find('.');
    // Digits are cut, not rounded, and n of 0 or less drops the point too: "145.678" with n 2
    // gives "145.67", with n 0 "145".
    text.resize(n <= 0 ? dot : std::min(text.size(), dot + 1 + static_cast<size_t>(n)));
}

// The result is built apart from text, so inserted characters are not replaced again: "a&b" with
// "&&" for "&" gives "a&&b". An empty replacement deletes.
void ReplaceChars(std::string& text, std::string_view replacement, std::string_view set) {
    std::string result;
    for (char c : text) {
        if (set.find(c) != std::string_view::npos)
            result += replacement;
        else
            result += c;
    }
    text = std::move(result);
}

int ParseScaled(std::string_view text, int scale) {
    double x = ParseDecimalOrZero(text);
    // One extra decimal is kept and rounded, then dropped. "0.29" times 100 falls just below 29 in
    // binary and would be cut to 28; here it becomes 290 and then 29. "1.276" times 10 becomes 128
    // and then 12.
    int t = SaturateToInt(x * scale * 10 + 0.5);
    return t / 10;
}

// A result of 0 means that the caller now holds the flag and must release it with SetBusy(0); any
// other result leaves the flag as it was.
int TestAndSetBusy() {
    int old = g_busy;
    if (old == 0) g_busy = 1;
    return old;
}

void SetBusy(int value) {
    g_busy = value;
}
