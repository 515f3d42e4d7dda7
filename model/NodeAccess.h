#pragma once
// The helpers of the editors, pages and dialogs: paths in the active document, typed access to named
// children, combo box fillers, text filters and the busy flag. Plain lookup in a given tree is in
// model/NodePath.h, included here.
#include "model/Node.h"
#include "model/NodePath.h"
#include "model/Shell.h"

#include <string>
#include <string_view>

class CFreqValue;

// FindByPath in the radio data tree of shell's active document, and that document's modified flag.
// Without a document (or before its hub has a tree) no path resolves and nothing is marked.
CNode* GetActiveRoot(const ShellContext& shell);
CNode* FindByPath(const ShellContext& shell, std::string_view path);
void SetDocumentModified(const ShellContext& shell, bool flag);
// The edition of the active document (0 LMR, 1 PMR); LMR without a document.
int GetActiveEdition(const ShellContext& shell);

void SetChildInt(CNode* parent, std::string_view name, int value);
int GetChildInt(const CNode* parent, std::string_view name);
void SetChildText(CNode* parent, std::string_view name, std::string_view text);
void GetChildText(const CNode* parent, std::string_view name, std::string& out);
std::string GetChildText(const CNode* parent, std::string_view name);
void SetChildTextFromCombo(CNode* parent, std::string_view name, const IComboBox& combo);
void SetChildString(CNode* parent, std::string_view name, std::string_view text);
void GetChildString(const CNode* parent, std::string_view name, std::string& out);
void SetChildStringFromCombo(CNode* parent, std::string_view name, const IComboBox& combo);
bool SetChildFreqText(CNode* parent, std::string_view name, std::string_view text);
void GetChildFreqText(const CNode* parent, std::string_view name, std::string& out);

// Combo box fillers.
void FillComboFromTextMap(const CNode* parent, std::string_view name, IComboBox& combo);
void FillComboFromRange(CNode* parent, std::string_view name, IComboBox& combo, int lo, int hi, int reset);
void FillComboOnOff(CNode* parent, std::string_view name, IComboBox& combo);

// Text filters: each edits the text in place.
int KeepOnlyChars(std::string& text, std::string_view allowed);
int KeepPrintable(std::string& text);
int KeepDecimalChars(std::string& text);
// Keeps printable characters, then cuts after max symbols; "%" and one of "%ABCDEFGHIJKLMNOP" is one symbol.
int LimitNameLength(std::string& text, int max);
void FormatDecimals(std::string& text, int n);
void ReplaceChars(std::string& text, std::string_view replacement, std::string_view set);
// A decimal number x scale, the first extra decimal rounded, the rest cut.
int ParseScaled(std::string_view text, int scale);

// The busy flag that keeps a transfer, an open, a save or a modal editing step from starting twice.
extern int g_busy;
int TestAndSetBusy();
void SetBusy(int value);

// Takes the busy flag for a scope: Acquired() is false when another operation already holds it, and
// then the guard leaves the flag alone. An early return or an exception cannot leave the flag set.
class CBusyGuard {
public:
    CBusyGuard() : acquired_(TestAndSetBusy() == 0) {}
    ~CBusyGuard() {
        if (acquired_) SetBusy(0);
    }
    CBusyGuard(const CBusyGuard&) = delete;
    CBusyGuard& operator=(const CBusyGuard&) = delete;
    bool Acquired() const { return acquired_; }

private:
    bool acquired_;
};
