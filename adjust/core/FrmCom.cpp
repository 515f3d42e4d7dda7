#include "adjust/core/FrmCom.h"

#include "adjust/core/Strings.h"

frmCom::frmCom(ICommControl& control, ITimerControl& timer, const ITickSource& ticks, IComFormClient& client,
               const std::string& settingsFolder)
    : control_(control), timer_(timer), client_(client),
      kdt3D_(
          control, [this] { return comSendEnable(); }, ticks) {
    profMain_.SetCurrentPath(settingsFolder);
    profMain_.set_Name(std::string(adjstr::kProfileName) + adjstr::kProfileExt);
    profMain_.set_Section(adjstr::kProgramTitle);
    control_.SetOnComm([this](int commEvent) { MsCom_OnComm(commEvent); });
    Reset();
}

// The control may outlive the form: it must not call back into it.
frmCom::~frmCom() {
    control_.SetOnComm(nullptr);
}

void frmCom::Reset() {
    set_comOpen(false);
    comPortNum_ = 1;
    comBaud_ = 9600;
    control_.SetDTREnable(true);
    control_.SetInBufferSize(kInBufferSize);
    control_.SetInputLen(0);
    control_.SetInputMode(1);
    control_.SetOutBufferSize(kOutBufferSize);
    control_.SetRThreshold(1);
    control_.SetRTSEnable(true);
    control_.SetSThreshold(0);
    errCannotOpen_ = false;
    errOverflow_ = false;
}

void frmCom::set_comPortNum(int16_t n) {
    if (n >= imdMinComPortNum && n <= imdmaxComPortNum) comPortNum_ = n;
}

void frmCom::set_comOpen(bool open) {
    if (open && !control_.PortOpen()) {
        control_.SetCommPort(comPortNum_);
        control_.SetSettings(std::to_string(comBaud_) + ",N,8,1");
    }
    // The send buffer is not emptied here: every byte handed to the port goes out, and a close
    // waits for them (a dropped speed change would leave the transceiver at another rate).
    bool failed = false;
    if (control_.PortOpen() != open) failed = !control_.SetPortOpen(open);
    if (failed && open) {
        control_.SetPortOpen(false);
        errCannotOpen_ = true;
    }
    kdt3D_.Reset();
}

void frmCom::AllOver() {
    set_comOpen(false);
    SaveSettings();
}

void frmCom::saveData(clsCmcProfileIO& profile) {
    client_.saveData(profile);
}

void frmCom::loadData(clsCmcProfileIO& profile) {
    client_.loadData(profile);
    // Which device each COM port is; read once, never written.
    for (int16_t n = imdMinComPortNum; n <= imdmaxComPortNum; ++n) {
        ProfileValue device = std::string();
        if (profile.loadData(adjstr::kKeyDevice + std::to_string(n), device, ProfileValue(std::string())))
            control_.SetDeviceName(n, std::get<std::string>(device));
    }
}

void frmCom::Form_Unload() {
    set_comOpen(false);
    timer_.SetEnabled(false);
}

void frmCom::timSolid_Timer() {
    // A message box shown inside a pass runs its own event loop; the ticks and receive events it
    // delivers must not run a pass inside this one.
    if (inPass_) return;
    inPass_ = true;
    if (control_.InBufferCount() > 0) kdt3D_.read(control_.Input());
    kdt3D_.task();
    client_.task();
    if (totalError()) client_.ReportError();
    if (comOpen() && totalError()) set_comOpen(false);
    inPass_ = false;
}

void frmCom::MsCom_OnComm(int commEvent) {
    switch (commEvent) {
    case commevent::kReceive:
        if (control_.InBufferCount() > 0) timSolid_Timer();
        break;
    case commevent::kRxOver:
        errOverflow_ = true;
        set_comOpen(false);
        break;
    case commevent::kBreak:
    case commevent::kCtsTimeout:
    case commevent::kDsrTimeout:
    case commevent::kFrame:
    case commevent::kOverrun:
    case commevent::kCdTimeout:
    case commevent::kRxParity:
    case commevent::kTxFull:
    case commevent::kDcb:
        kdt3D_.ClearRxBuffer();
        break;
    default:
        break;
    }
}
