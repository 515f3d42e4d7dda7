/*
 * Carries the Common 1 settings between the node tree, the form's members and the page's controls,
 * and prints them. Load turns stored numbers into edit texts, Exchange swaps the members with the
 * controls in either direction, and Store parses the texts back into the tree. The printout reads
 * the tree itself, so it shows edits only once Store has run. The edition and the maker-reserved
 * flag decide which controls and rows take part.
 */
#include "editors/forms/Common1Form.h"

#include "editors/forms/NumberText.h"
#include "editors/forms/SettingRows.h"
#include "model/ModelManager.h"
#include "model/NodeAccess.h"
#include "model/StringTable.h"

namespace {

using K = ControlKind;

// clang-format off
constexpr CControlTemplate kControls[] = {
    {-1,    K::EtchedFrame,   4,   4, 302,  37},
    {20401, K::Label,        12,   9,  72,   8, IDS_COMMON1_USER_PASSWORD},
    {20403, K::Edit,        105,   9,  44,  12, 0, nullptr, 0, 4},
    {20402, K::Label,        12,  25,  72,   8, IDS_COMMON1_DEALER_PASSCODE},
    {20404, K::Edit,        105,  25,  44,  12, 0, nullptr, 0, 6},
    {20405, K::CheckBox,    161,   9, 120,   8, IDS_COMMON1_PWR_ON_PASSWORD},
    {20406, K::CheckBox,    161,  25, 120,   8, IDS_COMMON1_SET_MODE_ACCESS},
    {-1,    K::EtchedFrame,   4,  49, 302,  37},
    {20408, K::Label,         8,  54,  76,   8, IDS_COMMON1_AUTO_RESET_TIMER_A},
    {20410, K::Edit,        105,  54,  44,  12, 0, nullptr, 0, 10},
    {20409, K::Label,         8,  70,  76,   8, IDS_COMMON1_AUTO_RESET_TIMER_B},
    {20411, K::Edit,        105,  70,  44,  12, 0, nullptr, 0, 10},
    {20412, K::Label,       161,  54,  76,   8, IDS_COMMON1_INACTIVE_TIMER},
    {20414, K::Edit,        258,  54,  44,  12, 0, nullptr, 0, 10},
    {20416, K::GroupBox,      4,  90, 302,  40, IDS_COMMON1_TOT},
    {20417, K::Label,         8,  98,  76,   8, IDS_COMMON1_TOT_TIMER},
    {20419, K::Edit,        105,  98,  44,  12, 0, nullptr, 0, 10},
    {20418, K::Label,         8, 114,  76,   8, IDS_COMMON1_PENALTY_TIMER},
    {20420, K::Edit,        105, 114,  44,  12, 0, nullptr, 0, 10},
    {20421, K::CheckBox,    161,  98, 120,   8, IDS_COMMON1_ID_OUT},
    {20422, K::CheckBox,    161, 114, 120,   8, IDS_COMMON1_BEEP},
    {20423, K::GroupBox,      4, 134, 302,  43, IDS_COMMON1_CLONE_COMMENT},
    {20424, K::Label,         8, 145,  76,   8, IDS_COMMON1_COMMENT1},
    {20426, K::Edit,        105, 145, 124,  12, 0, nullptr, 0, 16},
    {20425, K::Label,         8, 161,  76,   8, IDS_COMMON1_COMMENT2},
    {20427, K::Edit,        105, 161, 124,  12, 0, nullptr, 0, 16},
};
// clang-format on

constexpr CDialogTemplate kTemplate{29004, "Common 1", 310, 183, "Arial", 9, kControls};

// The form and the printout both read this group, so their node names must stay in step.
constexpr const char* kGroup = "CommonSet.Common1";

// This flag lives under "MakerR", apart from the node of the same name in kGroup, which holds the
// page's own check box. Load and the printout both ask here, so page and paper follow one rule.
bool MakerOpensSetModeAccess(CNode& root) {
    return GetChildInt(&NodeAtPath(root, "MakerR"), "SetModeAcs") != 0;
}

// LMR sends its ID in DTMF, and the box says so.
std::string IdOutCaption(int edition) {
    return edition == kEditionLMR ? kIdOutDtmfText : LoadString(IDS_COMMON1_ID_OUT);
}

} // namespace

const CDialogTemplate& Common1Template() {
    return kTemplate;
}

// Timers are kept as texts because the user edits them as such; Store turns them back into
// numbers. Every member that Store writes must be filled here first, or storing an untouched page
// would overwrite its node with a default.
void CT7ZRCommon1Form::Load(CNode& root) {
    CNode* group = &NodeAtPath(root, kGroup);
    GetChildString(group, "UsrPswd", userPassword);
    GetChildString(group, "DealerPscd", dealerPasscode);
    pwrOnPassword = GetChildInt(group, "PwrOnPswd");
    setModeAccess = GetChildInt(group, "SetModeAcs");
    autoResetA = TimerText(GetChildInt(group, "AutoResTimA"));
    autoResetB = TimerText(GetChildInt(group, "AutoResTimB"));
    inactive = TimerText(GetChildInt(group, "InATim"));
    // The TOT timer has its own formatter here and in the printout, unlike the other timers, which
    // go through TimerText.
    totTimer = WholeSecondsText(GetChildInt(group, "TotTim"));
    penaltyTimer = TimerText(GetChildInt(group, "PenaltyTim"));
    idOut = GetChildInt(group, "IdOut");
    beep = GetChildInt(group, "BeepOn");
    GetChildString(group, "Comment2", comment2);
    GetChildString(group, "Comment1", comment1);
    // Kept for IsVisible, which has no access to the tree. It is a snapshot, so a later change of
    // the maker setting shows only after another Load.
    makerSetModeAccess_ = MakerOpensSetModeAccess(root) ? 1 : 0;
}

void CT7ZRCommon1Form::Store(CNode& root) {
    CNode* group = &NodeAtPath(root, kGroup);
    // A wrong length leaves the old password in the tree: typing "123" or clearing the field
    // changes nothing. The digit filter does not check length, so this is where the length rule is
    // kept.
    if (userPassword.size() == 4) SetChildString(group, "UsrPswd", userPassword);
    if (dealerPasscode.size() == 6) SetChildString(group, "DealerPscd", dealerPasscode);
    SetChildInt(group, "PwrOnPswd", pwrOnPassword);
    SetChildInt(group, "SetModeAcs", setModeAccess);
    // Scale 1 means the text holds the stored number itself, so "30" stores 30.
    SetChildInt(group, "AutoResTimA", ParseScaled(autoResetA, 1));
    SetChildInt(group, "AutoResTimB", ParseScaled(autoResetB, 1));
    SetChildInt(group, "InATim", ParseScaled(inactive, 1));
    SetChildInt(group, "TotTim", ParseScaled(totTimer, 1));
    SetChildInt(group, "PenaltyTim", ParseScaled(penaltyTimer, 1));
    // The flags and timers are written whether or not their controls are shown or enabled; in LMR
    // the inactive timer is stored too, although its field is grey.
    SetChildInt(group, "IdOut", idOut);
    SetChildInt(group, "BeepOn", beep);
    SetChildString(group, "Comment2", comment2);
    SetChildString(group, "Comment1", comment1);
}

void CT7ZRCommon1Form::Exchange(IDataExchange& dx) {
    dx.Text(kC1UserPassword, userPassword);
    dx.Text(kC1DealerPasscode, dealerPasscode);
    dx.Check(kC1PwrOnPassword, pwrOnPassword);
    dx.Check(kC1SetModeAccess, setModeAccess);
    dx.Text(kC1AutoResetA, autoResetA);
    dx.Text(kC1AutoResetB, autoResetB);
    dx.Text(kC1Inactive, inactive);
    dx.Text(kC1TotTimer, totTimer);
    dx.Text(kC1PenaltyTimer, penaltyTimer);
    dx.Check(kC1IdOut, idOut);
    dx.Check(kC1Beep, beep);
    dx.Text(kC1Comment1, comment1);
    dx.Text(kC1Comment2, comment2);
    // The caption is output only. When saving, there is no member to take it, as the check state
    // has already gone into idOut above.
    if (!dx.IsSaving()) {
        std::string caption = IdOutCaption(edition_);
        dx.Text(kC1IdOut, caption);
    }
}

bool CT7ZRCommon1Form::IsEnabled(int id) const {
    // The label is named along with its field so that both turn grey together.
    if (id == kC1Inactive || id == kC1InactiveLabel) return edition_ != kEditionLMR;
    return true;
}

bool CT7ZRCommon1Form::IsVisible(int id) const {
    // This only hides the controls; Load, Exchange and Store treat the dealer values the same
    // either way.
    if (id == kC1DealerPasscodeLabel || id == kC1DealerPasscode || id == kC1SetModeAccess)
        return makerSetModeAccess_ != 0;
    return true;
}

// Controls missing from this list, such as the timer fields, take any text, and ParseScaled deals
// with it in Store.
std::vector<std::pair<int, TextFilter>> CT7ZRCommon1Form::Filters() {
    return {{kC1UserPassword, DigitFilter()},
            {kC1DealerPasscode, DigitFilter()},
            {kC1Comment1, PrintableFilter()},
            {kC1Comment2, PrintableFilter()}};
}

// Works straight from root_, so the page need not have been opened. Row order here is the order on
// paper.
void CT7ZRCommon1Print::PrintSettings(CPrinterDC& dc, CRect area) {
    const CNode* group = &NodeAtPath(root_, kGroup);
    const bool dealer = MakerOpensSetModeAccess(root_);
    // Flags print as the node's own text, while timers go through the formatter Load uses, so page
    // and paper read alike.
    auto text = [&](const char* node) { return GetChildText(group, node); };
    auto timer = [&](const char* node) { return TimerText(GetChildInt(group, node)); };
    std::string comment1, comment2;
    GetChildString(group, "Comment1", comment1);
    GetChildString(group, "Comment2", comment2);
    CSettingRows rows(dc, area, {15, 18});
    // A printout left on the bench must not give the passwords away.
    rows.Row({LoadString(IDS_COMMON1_USER_PASSWORD), kPrintUserPasswordMask});
    // The same condition that hides the controls on the page leaves out this row and the Set Mode
    // Access row.
    if (dealer) rows.Row({LoadString(IDS_COMMON1_DEALER_PASSCODE), kPrintDealerPasscodeMask});
    rows.Row({LoadString(IDS_COMMON1_PWR_ON_PASSWORD), text("PwrOnPswd")});
    if (dealer) rows.Row({LoadString(IDS_COMMON1_SET_MODE_ACCESS), text("SetModeAcs")});
    rows.Row({LoadString(IDS_COMMON1_AUTO_RESET_TIMER_A), timer("AutoResTimA")});
    rows.Row({LoadString(IDS_COMMON1_AUTO_RESET_TIMER_B), timer("AutoResTimB")});
    // Where the page only greys the inactive timer in LMR, the printout drops its row.
    if (edition_ != kEditionLMR) rows.Row({LoadString(IDS_COMMON1_INACTIVE_TIMER), timer("InATim")});
    rows.Row({LoadString(IDS_COMMON1_TOT_TIMER), WholeSecondsText(GetChildInt(group, "TotTim"))});
    rows.Row({JoinedLabel(IDS_COMMON1_TOT, IDS_COMMON1_PENALTY_TIMER), timer("PenaltyTim")});
    // Joined by hand because the second half depends on the edition, which a fixed string id
    // cannot express.
    rows.Row({LoadString(IDS_COMMON1_TOT) + " " + IdOutCaption(edition_), text("IdOut")});
    rows.Row({JoinedLabel(IDS_COMMON1_TOT, IDS_COMMON1_BEEP), text("BeepOn")});
    rows.Row({kPrintCloneComment1, comment1});
    rows.Row({kPrintCloneComment2, comment2});
}
