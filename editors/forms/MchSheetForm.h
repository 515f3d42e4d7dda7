#pragma once
#include "editors/forms/MchNodes.h"
#include "editors/forms/MchRecord.h"
#include "editors/forms/SheetDescriptor.h"

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

class CNode;
class IPrompt;

inline constexpr const char* kMchLMRClipboardFormat = "RD-T7ZRLMRClipboadData";
inline constexpr const char* kMchPMRClipboardFormat = "RD-T7ZRPMRClipboadData";

inline constexpr const char* kMchDeletePriorityText = "Can not delete priority CH!";
inline constexpr const char* kMchDeleteQuestionText = "Delete CH ?";
inline constexpr const char* kMchOverflowText = "CH overflow\nYou do not insert more CH.";

// The edition's channel sheet: "Memory Channel", 21 (LMR) or 31 (PMR) columns, context menu 131.
const SheetDescriptor& MchSheetDescriptor(int edition);

// One bank of memory channels in rows, as both channel sheets show it: a row per channel of the bank
// and the append row after them. Holds the rules of the rows, their cell texts and the row commands;
// the sheets put the texts on screen and the records on the clipboard.
class CT7ZRMchSheetForm {
public:
    explicit CT7ZRMchSheetForm(int edition) : edition_(edition) {}

    int GetEdition() const { return edition_; }
    int GetBank() const { return bank_; }
    void SetBank(int bank) { bank_ = bank; }
    int GetRowCount() const { return rowCount_; }
    int GetRowBase() const { return rowBase_; }
    const SheetDescriptor& Descriptor() const { return MchSheetDescriptor(edition_); }
    int GetColumnCount() const { return static_cast<int>(Descriptor().columns.size()); }
    const char* GetClipboardFormat() const;

    // Takes the bank's size and position from the tree: size(b) channel rows and the append row.
    void Rebuild(const CNode& mch);
    // A row that shows a channel (not the append row, not outside the list).
    bool IsChannelRow(int row) const { return row >= 0 && row < rowCount_ - 1; }
    bool IsAppendRow(int row) const { return row == rowCount_ - 1; }
    // Channel number of a row: row base + row + 1 (on the append row the first number after the bank).
    int ChannelOfRow(int row) const { return rowBase_ + row + 1; }

    // The texts of one row's cells, column 0 first (the append row's are all empty). Showing a
    // frequency moves it back onto its grid, which the image's whole kHz lose.
    std::vector<std::string> RowTexts(CNode& mch, int row) const;
    // The position text of the caption strip for the selected row (-1: none).
    std::string StatusText(const CNode& mch, int selectedRow) const;
    // "Memory Channel Bank <b>".
    std::string PrintTitle() const;
    // The append row is not printed.
    int PrintRowCount() const { return rowCount_ - 1; }

    // Row commands. Those that return bool return true when they changed the tree: the caller then
    // reloads the rows and marks the document modified (Delete and Insert have rebuilt the rows).
    // Delete and Insert call working once they have asked what they ask and start moving channels.
    std::optional<CT7ZRMchRecord> CopyRow(CNode& mch, int row) const;
    bool PasteRow(CNode& mch, int row, std::span<const uint8_t> block) const;
    // k counts from 1 within the bank.
    bool ResetRow(CNode& mch, int k) const;
    bool ClearRow(CNode& mch, int row) const { return ResetRow(mch, row + 1); }
    bool DeleteRow(CNode& mch, int row, IPrompt& prompt, const std::function<void()>& working = {});
    bool InsertRow(CNode& mch, int row, IPrompt& prompt, const std::function<void()>& working = {});

private:
    void ResetChannel(CNode& mch, int n) const;
    int SmarTrunk(const CNode& mch) const;

    int edition_;
    int bank_ = 1;
    int rowCount_ = 1;
    int rowBase_ = 0;
};
