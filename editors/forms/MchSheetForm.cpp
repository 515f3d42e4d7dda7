/*
 * Fills, labels and edits the memory channel sheet of one bank, for both editions. Rebuild turns
 * the bank sizes in the tree into rowBase_ and rowCount_, and the row methods work from those two
 * cached numbers, so it has to run first and again after a bank size changes. Cell texts are read
 * from the tree on every call. Copy, paste and reset move a channel's values as a CT7ZRMchRecord,
 * while delete and insert re-point the slots' fields nodes and then reset the one slot that is
 * left over.
 */
#include "editors/forms/MchSheetForm.h"

#include "editors/forms/ComboList.h"
#include "editors/forms/ToneCode.h"
#include "model/FreqNode.h"
#include "model/ModelManager.h"
#include "model/NodeAccess.h"
#include "model/Shell.h"
#include "model/sections/MchSection.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

namespace {

// Stands in a TX cell whose frequency or tone equals the RX one.
constexpr const char* kSameAsRx = "<-----";

// Columns 0 to 15, the same in both sheets but for the title of column 3.
// clang-format off
constexpr ColumnDescriptor kSharedColumns[] = {
    {"CH",           LVCFMT_LEFT, 40, 40, 100, -1, -1, 3},
    {"CH Atr",       LVCFMT_LEFT, 50, 30, 200, -1, -1, 5},
    {"CH Inhibit",   LVCFMT_LEFT, 65, 30, 200, -1, -1, 7},
    {"Rx Frequency", LVCFMT_LEFT, 85, 30, 200, -1, -1, 9},
    {"Tx Frequency", LVCFMT_LEFT, 85, 30, 200, -1, -1, 9},
    {"Tx Inhibit",   LVCFMT_LEFT, 65, 30, 200, -1, -1, 7},
    {"RX C.Tone",    LVCFMT_LEFT, 70, 30, 200, -1, -1, 7},
    {"TX C.Tone",    LVCFMT_LEFT, 70, 30, 200, -1, -1, 7},
    {"Text",         LVCFMT_LEFT, 80, 30, 200, -1, -1, 22},
    {"Wide/Narrow",  LVCFMT_LEFT, 80, 30, 200, -1, -1, 8},
    {"Compander",    LVCFMT_LEFT, 70, 30, 200, -1, -1, 7},
    {"PWR Save",     LVCFMT_LEFT, 70, 30, 200, -1, -1, 7},
    {"TOT",          LVCFMT_LEFT, 40, 30, 200, -1, -1, 4},
    {"RF PWR",       LVCFMT_LEFT, 60, 30, 200, -1, -1, 6},
    {"Lockout",      LVCFMT_LEFT, 55, 30, 200, -1, -1, 6},
    {"Scan",         LVCFMT_LEFT, 80, 30, 200, -1, -1, 8},
};
// Columns 16 to 20 of the LMR sheet. RowTexts fills its cells by number, so a column added or
// moved here needs the same change there.
constexpr ColumnDescriptor kLmrOwnColumns[] = {
    {"Auto Reset",     LVCFMT_LEFT, 80, 30, 200, -1, -1, 7},
    {"2 Tone",         LVCFMT_LEFT, 50, 30, 200, -1, -1, 5},
    {"LOG IN/OFF",     LVCFMT_LEFT, 80, 30, 200, -1, -1, 7},
    {"Scrambler",      LVCFMT_LEFT, 65, 30, 200, -1, -1, 6},
    {"Scrambler Code", LVCFMT_LEFT, 100, 30, 200, -1, -1, 9},
};
// Columns 16 to 30 of the PMR sheet, tied by position to the second half of RowTexts. The two
// scrambler columns come last here too, but at 29 and 30 instead of 19 and 20.
constexpr ColumnDescriptor kPmrOwnColumns[] = {
    {"Moni(Sw Action)",   LVCFMT_LEFT, 80, 30, 200, -1, -1, 9},
    {"Sel (Sw Action)",   LVCFMT_LEFT, 80, 30, 200, -1, -1, 9},
    {"Call(Sw Action)",   LVCFMT_LEFT, 80, 30, 200, -1, -1, 9},
    {"PTT(Sw Action)",    LVCFMT_LEFT, 80, 30, 200, -1, -1, 9},
    {"Log IN/OFF",        LVCFMT_LEFT, 80, 30, 200, -1, -1, 7},
    {"Auto Reset",        LVCFMT_LEFT, 80, 30, 200, -1, -1, 7},
    {"CH Mute",           LVCFMT_LEFT, 70, 30, 200, -1, -1, 6},
    {"Form",              LVCFMT_LEFT, 50, 30, 200, -1, -1, 5},
    {"RPT",               LVCFMT_LEFT, 45, 30, 200, -1, -1, 4},
    {"STN",               LVCFMT_LEFT, 45, 30, 200, -1, -1, 4},
    {"ID",                LVCFMT_LEFT, 40, 30, 200, -1, -1, 4},
    {"ID Pos",            LVCFMT_LEFT, 55, 30, 200, -1, -1, 5},
    {"RX C-No(List No.)", LVCFMT_LEFT, 80, 30, 200, -1, -1, 10},
    {"Scrambler",         LVCFMT_LEFT, 65, 30, 200, -1, -1, 6},
    {"Scrambler Code",    LVCFMT_LEFT, 100, 30, 200, -1, -1, 9},
};
// clang-format on

template <size_t N>
constexpr std::array<ColumnDescriptor, std::size(kSharedColumns) + N>
EditionColumns(const char* rxTitle, const ColumnDescriptor (&own)[N]) {
    // The size follows from the two tables: 16 shared columns plus 5 make 21 for LMR, plus 15 make
    // 31 for PMR.
    std::array<ColumnDescriptor, std::size(kSharedColumns) + N> columns{};
    std::copy(std::begin(kSharedColumns), std::end(kSharedColumns), columns.begin());
    columns[3].title = rxTitle;
    std::copy(std::begin(own), std::end(own), columns.begin() + std::size(kSharedColumns));
    return columns;
}
constexpr auto kLmrColumns = EditionColumns("Rx Frequency", kLmrOwnColumns);
constexpr auto kPmrColumns = EditionColumns("RX Frequency", kPmrOwnColumns);
constexpr SheetDescriptor kLmrSheet{"Memory Channel", 256, "Column_MchLMRSheet", kSheetMenuChannels,
                                    kLmrColumns};
constexpr SheetDescriptor kPmrSheet{"Memory Channel", 256, "Column_MchPMRSheet", kSheetMenuChannels,
                                    kPmrColumns};

int Num(const CNode& parent, const std::string& name) {
    return GetChildInt(&parent, name);
}

using namespace mchslot;
using RowNodes = MchSlotFields;

CT7ZRMchFreqNode& Freq(CNode& node) {
    auto* freq = dynamic_cast<CT7ZRMchFreqNode*>(&node);
    // A node of another type under this name is a programming error, so it throws instead of going
    // on with a null pointer.
    if (!freq) throw std::logic_error("\"" + node.GetName() + "\" is not a channel frequency node");
    return *freq;
}

// A code text followed by "L" when its long flag is set and the code is not 0.
std::string WithLong(const CNode& code, const CNode& flag) {
    std::string text = code.GetText();
    if (flag.GetInt() == 1 && code.GetInt() != 0) text += "L";
    return text;
}

// Joins the texts of count fields that follow one another in the field index, so the scan list and
// RX code number indexes must stay contiguous and in order.
std::string Joined(const RowNodes& f, int first, int count) {
    std::string text;
    for (int k = 0; k < count; ++k) text += f[static_cast<size_t>(first + k)]->GetText();
    return text;
}

} // namespace

const SheetDescriptor& MchSheetDescriptor(int edition) {
    // Any edition value other than PMR gets the LMR sheet; RowTexts and GetClipboardFormat choose
    // the same way.
    return edition == kEditionPMR ? kPmrSheet : kLmrSheet;
}

const char* CT7ZRMchSheetForm::GetClipboardFormat() const {
    return edition_ == kEditionPMR ? kMchPMRClipboardFormat : kMchLMRClipboardFormat;
}

// A bank has no stored start: it begins after the sum of the sizes before it. With sizes 10 and 5
// in banks 1 and 2, bank 3 has rowBase_ 15 and its first channel is 16.
void CT7ZRMchSheetForm::Rebuild(const CNode& mch) {
    int base = 0;
    for (int k = 1; k < bank_; ++k) base += Num(mch, "BnkSet" + std::to_string(k));
    int size = Num(mch, "BnkSet" + std::to_string(bank_));
    // No row may name a channel above 256, whatever the bank sizes add up to.
    base = std::clamp(base, 0, kMchChannels);
    // The size is cut to what remains after the base: base 250 with a stored size of 10 gives 6
    // channels, 251 to 256.
    size = std::clamp(size, 0, kMchChannels - base);
    rowBase_ = base;
    // One row more than the bank has channels: the append row, where InsertRow can add a channel
    // at the end. An empty bank still has this row.
    rowCount_ = size + 1;
}

int CT7ZRMchSheetForm::SmarTrunk(const CNode& mch) const {
    return Num(mch, "SmTr" + std::to_string(bank_));
}

std::vector<std::string> CT7ZRMchSheetForm::RowTexts(CNode& mch, int row) const {
    std::vector<std::string> cells(static_cast<size_t>(GetColumnCount()));
    // The append row, or a row out of range, gives empty cells, but still one for each column.
    if (!IsChannelRow(row)) return cells;
    const int n = ChannelOfRow(row);
    // The number within the bank, not the channel number n that the priority and emergency nodes
    // hold.
    cells[0] = std::to_string(row + 1);
    if (Num(mch, "PrioA") == n) cells[1] += "A";
    if (Num(mch, "PrioB") == n) cells[1] += "B";
    if (Num(mch, "Emr") == n) cells[1] += "E";

    const RowNodes f = ResolveMchFields(MchFields(mch, n));
    // A channel that is switched off shows just its number and its A, B and E marks; its other
    // settings stay in the tree unseen.
    if (f[kChOn]->GetInt() == 0) return cells;
    cells[2] = f[kInhCh]->GetText();
    // SnapText puts the frequency onto its grid, so showing a row can change the tree. The TX
    // comparison below therefore works on the snapped texts.
    cells[3] = Freq(*f[kFreqRx]).SnapText();
    cells[4] = Freq(*f[kFreqTx]).SnapText();
    if (EqualsNoCase(cells[4], cells[3])) cells[4] = kSameAsRx;
    cells[5] = f[kInhTx]->GetText();
    const CNode& toneRx = *f[kCTonRx];
    const CNode& toneTx = *f[kCTonTx];
    cells[6] = ToneText(toneRx);
    // Tones are compared by value, not by their shown text as the frequencies are.
    cells[7] = toneTx.GetInt() == toneRx.GetInt() ? kSameAsRx : ToneText(toneTx);
    const auto* text = dynamic_cast<const CStringNode*>(f[kText]);
    if (!text) throw std::logic_error("\"Text\" is not a text node");
    cells[8] = text->GetString();
    cells[9] = f[kWidNar]->GetText();
    cells[10] = f[kCompand]->GetText();
    // In a SmarTrunk bank the setting does not apply, so dashes hide the stored value without
    // changing it.
    cells[11] = SmarTrunk(mch) != 0 ? "---" : f[kPwrSave]->GetText();
    cells[12] = f[kTOT]->GetText();
    cells[13] = f[kRfPwr]->GetText();
    cells[14] = f[edition_ == kEditionPMR ? kLockoutP : kLockoutL]->GetText();
    cells[15] = Joined(f, kScnLst1, 10);
    // Brackets mark a scan list whose scan setting is "Inhibit"; the list itself stays readable.
    if (f[kScnInc]->GetText() == "Inhibit") cells[15] = "(" + cells[15] + ")";

    if (edition_ != kEditionPMR) {
        cells[16] = f[kAutoResetL]->GetText();
        cells[17] = f[k2Ton]->GetText();
        cells[18] = f[kLogInOfL]->GetText();
        cells[19] = f[kScrmOn]->GetText();
        cells[20] = std::to_string(f[kScrmCode]->GetInt());
        return cells;
    }
    cells[16] = f[kMoni]->GetText();
    cells[17] = f[kSel]->GetText();
    cells[18] = f[kCall]->GetText();
    cells[19] = f[kPTT]->GetText();
    cells[20] = f[kLogInOfP]->GetText();
    cells[21] = f[kAutoResetP]->GetText();
    // Shortened for the narrow column. The match is on the node's exact text, so a changed wording
    // there would show in full.
    if (cells[21] == "Timer A Inact") cells[21] = "Timer AI";
    if (cells[21] == "Timer B Inact") cells[21] = "Timer BI";
    cells[22] = f[kMute]->GetText();
    cells[23] = f[kForm]->GetText();
    cells[24] = WithLong(*f[kRPT], *f[kRPTLng]);
    cells[25] = WithLong(*f[kSTN], *f[kSTNLng]);
    cells[26] = WithLong(*f[kId], *f[kIdLng]);
    cells[27] = f[kIdPos]->GetText();
    cells[28] = Joined(f, kRxCNo1, 8);
    cells[29] = f[kScrmOn]->GetText();
    cells[30] = std::to_string(f[kScrmCode]->GetInt());
    return cells;
}

std::string CT7ZRMchSheetForm::StatusText(const CNode& mch, int selectedRow) const {
    // Counts over all sixteen banks, not just this one: 250 assigned channels leave 6. The clamp
    // keeps the number within 0 to 256 when the stored sizes add up to more.
    int left = std::clamp(kMchChannels - MchAssignedChannels(mch), 0, kMchChannels);
    if (rowCount_ - 1 <= 0 || IsAppendRow(selectedRow))
        return " - no CH (Left CH - " + std::to_string(left) + ")";
    // No usable selection, such as a negative row: blanks replace the channel number.
    if (!IsChannelRow(selectedRow)) return "     ";
    return " - CH " + std::to_string(selectedRow + 1) + " (Left CH - " + std::to_string(left) + ")";
}

std::string CT7ZRMchSheetForm::PrintTitle() const {
    return std::string(Descriptor().title) + " Bank " + std::to_string(bank_);
}

std::optional<CT7ZRMchRecord> CT7ZRMchSheetForm::CopyRow(CNode& mch, int row) const {
    if (!IsChannelRow(row)) return std::nullopt;
    return CT7ZRMchRecord::Read(MchFields(mch, ChannelOfRow(row)));
}

bool CT7ZRMchSheetForm::PasteRow(CNode& mch, int row, std::span<const uint8_t> block) const {
    if (!IsChannelRow(row)) return false;
    std::optional<CT7ZRMchRecord> record = CT7ZRMchRecord::FromBlock(block);
    // A block that is too short is refused before anything is written, so a failed paste leaves
    // the channel as it was.
    if (!record) return false;
    record->Write(MchFields(mch, ChannelOfRow(row)));
    return true;
}

void CT7ZRMchSheetForm::ResetChannel(CNode& mch, int n) const {
    // Slot 0 is the template. Its values are copied into the node that slot n points at now, so n
    // keeps its own node and shares nothing with the template.
    CT7ZRMchRecord::Read(MchFields(mch, 0)).Write(MchFields(mch, n));
}

bool CT7ZRMchSheetForm::ResetRow(CNode& mch, int k) const {
    // Here k counts from 1, unlike the rows of the other methods: k = 1 is the bank's first
    // channel, and k = rowCount_ would be the append row.
    if (k < 1 || k >= rowCount_) return false;
    ResetChannel(mch, rowBase_ + k);
    return true;
}

bool CT7ZRMchSheetForm::DeleteRow(CNode& mch, int row, IPrompt& prompt,
                                  const std::function<void()>& working) {
    if (!IsChannelRow(row)) return false;
    const int n = ChannelOfRow(row);
    if (n == Num(mch, "PrioA") || n == Num(mch, "PrioB")) {
        prompt.MessageBox(kMchDeletePriorityText, MB_ICONWARNING | MB_OK);
        return false;
    }
    // Only a channel that is switched on asks for confirmation; one that is off goes without a
    // question.
    if (Num(MchFields(mch, n), "ChOn") == 1 &&
        prompt.MessageBox(kMchDeleteQuestionText, MB_ICONWARNING | MB_YESNO) != IDYES)
        return false;
    // Called once nothing can refuse the deletion any more and before the first change to the
    // tree. The callback may be empty.
    if (working) working();
    // The emergency channel is not protected: when it is n it designates the channel moving into n.
    for (const char* name : {"PrioA", "PrioB", "Emr"}) {
        int value = Num(mch, name);
        // With n = 5, a designation of 8 becomes 7 and so follows its channel, while 3 stays.
        if (value > n) SetChildInt(&mch, name, value - 1);
    }
    const std::string bank = "BnkSet" + std::to_string(bank_);
    SetChildInt(&mch, bank, Num(mch, bank) - 1);
    // Every later channel moves down one number with all its settings; slot 256 gets the freed ones.
    CNode* freed = MchSlot(mch, n).GetFields();
    // Must run upwards, so that each slot takes its neighbour's node before that neighbour is
    // re-pointed. For n = 254, slot 254 takes the node of 255, 255 that of 256, and 256 the freed
    // one, so no node is lost or held twice.
    for (int i = n; i < kMchChannels; ++i) MchSlot(mch, i).SetFields(MchSlot(mch, i + 1).GetFields());
    MchSlot(mch, kMchChannels).SetFields(freed);
    // Only after the move, because slot 256 now holds the deleted channel's settings.
    ResetChannel(mch, kMchChannels);
    Rebuild(mch);
    return true;
}

bool CT7ZRMchSheetForm::InsertRow(CNode& mch, int row, IPrompt& prompt,
                                  const std::function<void()>& working) {
    if (row < 0 || row >= rowCount_) return false;
    // The limit is on the total of all banks. Below it, slot 256 belongs to no bank, so its
    // settings can be given up.
    if (MchAssignedChannels(mch) >= kMchChannels) {
        prompt.MessageBox(kMchOverflowText, MB_ICONINFORMATION | MB_OK);
        return false;
    }
    if (working) working();
    const int n = ChannelOfRow(row);
    for (const char* name : {"PrioA", "PrioB", "Emr"}) {
        int value = Num(mch, name);
        // Includes n itself, unlike the deletion, because the channel at n moves up as well: with
        // n = 5, 5 becomes 6 and 4 stays.
        if (value >= n) SetChildInt(&mch, name, value + 1);
    }
    const std::string bank = "BnkSet" + std::to_string(bank_);
    // Later banks start one channel higher through this size alone, which matches the shift of the
    // slots below, so they keep their channels.
    SetChildInt(&mch, bank, Num(mch, bank) + 1);
    // Every channel from n on moves up one number; n gets the settings that slot 256 held.
    CNode* freed = MchSlot(mch, kMchChannels).GetFields();
    // Must run downwards for the same reason that DeleteRow runs upwards: each node is taken
    // before its slot is overwritten.
    for (int i = kMchChannels; i > n; --i) MchSlot(mch, i).SetFields(MchSlot(mch, i - 1).GetFields());
    MchSlot(mch, n).SetFields(freed);
    // Replaces what slot 256 held with the template's values, so the new channel starts from the
    // defaults.
    ResetChannel(mch, n);
    Rebuild(mch);
    return true;
}
