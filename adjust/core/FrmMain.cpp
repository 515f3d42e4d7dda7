/*
 * Ties the window to the serial form, the sequencer, the console and the model object, and turns
 * communication failures into message text. Each call of task advances the sequencer and the
 * model, then refreshes the port display. The port number and auto-release time go through their
 * setters, so the model object and the sequencer always get the same values as the window. Key
 * presses in the console list are passed on to the item of the selected row.
 */
#include "adjust/core/FrmMain.h"

#include "adjust/core/NumberForms.h"
#include "adjust/core/Strings.h"

#include <algorithm>

namespace {
// Full lists port, cable and power as things to check; Short leaves out the port.
enum class Advice { Full, Short, None };

std::string WithAdvice(const std::string& first, Advice advice) {
    if (advice == Advice::None) return first;
    std::string text = first + "\r\n\r\n" + adjstr::kCheckFollowing + "\r\n\r\n";
    if (advice == Advice::Full) text += std::string(adjstr::kCheckPort) + "\r\n";
    return text + adjstr::kCheckCable + "\r\n" + adjstr::kCheckPower;
}
} // namespace

frmMain::frmMain(frmCom& com, const clsCmcKdt3Drv& driver, clsCmcKdt3Sequence& sequence, clsConsole& console,
                 clsIndOp_RigT7ZR& indOp, IMainView& view, IMessageBoxSeam& box)
    : com_(com), drv_(driver), sequence_(sequence), console_(console), indOp_(indOp), view_(view), box_(box) {
    // The setters already call indOp and sequence, so both must be fully built before this object.
    set_ComPortNo(1);
    set_ComAutoRelease(0);
}

// The first cause found wins: port errors, then the driver's last error, then the sequencer's. A
// port that cannot open is therefore reported as such, whatever the later stages recorded.
std::string frmMain::CloneErrText(const clsCmcKdt3Sequence& sequence) const {
    if (com_.errCannotOpen())
        return WithAdvice(adjstr::kCannotAccessCom + SignedText(com_.comPortNum()) + ".", Advice::Full);
    if (com_.errOverflow()) return WithAdvice(adjstr::kBufferOverflow, Advice::Full);
    switch (drv_.lastError()) {
    case clsCmcKdt3Drv::kErrNoAnswer:
        return WithAdvice(std::string(adjstr::kNoAnswerFrom) + adjstr::kRadioName + ".", Advice::Full);
    case clsCmcKdt3Drv::kErrIllegalData:
        return WithAdvice(adjstr::kIllegalData, Advice::Full);
    case clsCmcKdt3Drv::kErrDataOverflow:
        return WithAdvice(adjstr::kDataOverflow, Advice::Full);
    default:
        break;
    }
    switch (sequence.error()) {
    // No stage recorded a cause, so only the general failure text is left.
    case 0:
        return WithAdvice(adjstr::kCommFailed, Advice::Short);
    case clsCmcKdt3Sequence::kErrSubCode:
        return std::string(adjstr::kVersionMismatch) + "\r\n" + adjstr::kForThis + adjstr::kRadioName + ".";
    default:
        return WithAdvice(adjstr::kCannotClone, Advice::Full);
    }
}

void frmMain::MsgBoxCloneErr(clsCmcKdt3Sequence& sequence) {
    // The text is built before the reset, while the error states it reads are still those of the
    // failure.
    const std::string text = CloneErrText(sequence);
    // Nothing of the failed operation may be pending while the box is open.
    indOp_.RigOpFunc_ResetAll();
    ShowMessage(box_, text);
}

void frmMain::set_ComPortNo(int16_t n) {
    comPortNo_ = n;
    indOp_.RigOpFunc_SetComPortNo(n);
}

void frmMain::set_ComAutoRelease(int16_t seconds) {
    comAutoRelease_ = seconds;
    // The setting is in seconds and the sequencer takes milliseconds: 5 becomes 5000.
    sequence_.set_comHoldReload(static_cast<int32_t>(seconds) * 1000);
}

void frmMain::task() {
    sequence_.task();
    indOp_.task();
    // An operation running after the model's turn gets a second step in this pass instead of
    // waiting for the next one.
    if (sequence_.OpRunning()) sequence_.task();
    view_.SetMenuChecks(comPortNo_, comAutoRelease_);
    const bool open = com_.comOpen();
    view_.SetText(AdjCtl::lblComBusy, std::string("COM") + SignedText(comPortNo_) +
                                          (open ? adjstr::kPortOpen : adjstr::kPortClose));
    view_.SetPortLabelOpen(open);
}

void frmMain::saveData(clsCmcProfileIO& profile) {
    // The section stays set on the caller's profile object, so its later reads and writes use it
    // too.
    profile.set_Section(adjstr::kProfileSection);
    profile.saveData(adjstr::kKeyComPort, comPortNo_);
    profile.saveData(adjstr::kKeyComAutoRelease, comAutoRelease_);
}

void frmMain::loadData(clsCmcProfileIO& profile) {
    profile.set_Section(adjstr::kProfileSection);
    // The variant must already hold an int16_t, because the type it holds decides how the text is
    // converted and std::get below relies on it.
    ProfileValue port = comPortNo_;
    profile.loadData(adjstr::kKeyComPort, port, ProfileValue(int16_t{1}));
    // An edited file may hold any number: only ports the serial form can open are taken.
    set_ComPortNo(
        std::clamp<int16_t>(std::get<int16_t>(port), frmCom::imdMinComPortNum, frmCom::imdmaxComPortNum));
    ProfileValue release = comAutoRelease_;
    profile.loadData(adjstr::kKeyComAutoRelease, release, ProfileValue(int16_t{0}));
    const int16_t seconds = std::get<int16_t>(release);
    // Unlike the port, which is clamped (12 becomes 10), a release time outside 0 to 5 falls back
    // to 0, so 9 gives 0 and not 5.
    set_ComAutoRelease(seconds >= 0 && seconds <= 5 ? seconds : 0);
}

void frmMain::Form_Load() {
    view_.SetCaption(adjstr::kProgramTitle);
    view_.SetText(AdjCtl::lblTitle, std::string(adjstr::kProgramTitle) + "\r\n" + adjstr::kProgramSubtitle);
    indOp_.RigOpFunc_FormResource();
    indOp_.RigOpFunc_FormLayout();
}

void frmMain::Form_Resize() {
    const TwipSize inner = view_.InnerSize();
    const int px = view_.PixelTwips();
    view_.SetLine(0, 0, 0, inner.width, 0);
    view_.SetLine(1, 0, px, inner.width, px);
    // The label stays blank only until the next task call writes the port state again.
    view_.SetText(AdjCtl::lblComBusy, "");
    const TwipSize label = view_.ControlSize(AdjCtl::lblComBusy);
    view_.Place(AdjCtl::lblComBusy, {120, 120, label.width, label.height});
    indOp_.RigOpFunc_FormLayout();
}

void frmMain::Form_QueryUnload() {
    // AllOver closes the port and saves the settings; Form_Unload then finds the port closed and
    // stops the timer.
    com_.AllOver();
    com_.Form_Unload();
}

void frmMain::Form_KeyDown(int keyCode) {
    if (keyCode == keycode::kF5) indOp_.RigOpFunc_ClickCmd00(static_cast<int16_t>(Cmd00::Reload));
}

void frmMain::lboConsole_GotFocus() {
    IListBox& list = view_.ConsoleList();
    // Selects the first row when none is selected, since the console keys act only on a selected
    // row.
    if (list.ListIndex() < 0 && list.ListCount() > 0) list.SetListIndex(0);
}

// Returns true for the keys it takes, even with no row selected. Shift makes the step 5, so
// Shift+Right moves 10 to 15.
bool frmMain::lboConsole_KeyDown(int keyCode, bool shift) {
    const int row = view_.ConsoleList().ListIndex();
    const int unit = shift ? 5 : 1;
    switch (keyCode) {
    case keycode::kLeft:
        if (row >= 0) console_.UpDown(row, -unit);
        return true;
    case keycode::kRight:
        if (row >= 0) console_.UpDown(row, unit);
        return true;
    case keycode::kReturn:
    case keycode::kSeparator:
        // Enter only marks the item here; the action itself runs in EnterExec.
        if (row >= 0) console_.EnterPushed(row);
        return true;
    default:
        return false;
    }
}
