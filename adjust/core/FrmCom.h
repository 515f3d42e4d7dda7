#pragma once
// The hidden serial form: the port, the frame driver, the settings file and the main-loop pass.
#include "adjust/core/CmcKdt3Drv.h"
#include "adjust/core/CmcProfileIO.h"
#include "adjust/core/CommControl.h"

#include <string>

// What the pass and the settings need of the window above the form.
class IComFormClient {
public:
    virtual ~IComFormClient() = default;
    // The window's part of the pass: the sequencer and the model task.
    virtual void task() = 0;
    // The error box for the port or driver error the pass has found (totalError).
    virtual void ReportError() = 0;
    virtual void saveData(clsCmcProfileIO& profile) = 0;
    virtual void loadData(clsCmcProfileIO& profile) = 0;
};

class frmCom {
public:
    static constexpr int16_t imdMinComPortNum = 1;
    static constexpr int16_t imdmaxComPortNum = 10;
    static constexpr int kInBufferSize = 32767;
    static constexpr int kOutBufferSize = 1024;

    // The settings file is WKT7ZRADJ.rs in settingsFolder. The client is not called before the
    // first pass or LoadSettings.
    frmCom(ICommControl& control, ITimerControl& timer, const ITickSource& ticks, IComFormClient& client,
           const std::string& settingsFolder);
    ~frmCom();
    frmCom(const frmCom&) = delete;
    frmCom& operator=(const frmCom&) = delete;

    void Reset();
    bool comOpen() const { return control_.PortOpen(); }
    void set_comOpen(bool open);
    bool comSendEnable() const { return comOpen(); }
    int16_t comPortNum() const { return comPortNum_; }
    void set_comPortNum(int16_t n);
    int32_t comBaud() const { return comBaud_; }
    void set_comBaud(int32_t baud) { comBaud_ = baud; }
    void set_qvxSettings(const std::string& settings) { control_.SetSettings(settings); }
    // The bytes that must wait before the control raises a receive event.
    void set_RThreshold(int bytes) { control_.SetRThreshold(bytes); }
    bool errCannotOpen() const { return errCannotOpen_; }
    void set_errCannotOpen(bool on) { errCannotOpen_ = on; }
    bool errOverflow() const { return errOverflow_; }
    void set_errOverflow(bool on) { errOverflow_ = on; }
    bool totalError() const { return kdt3D_.nowError() != 0 || errOverflow_ || errCannotOpen_; }

    void AllOver();
    void saveData(clsCmcProfileIO& profile);
    void loadData(clsCmcProfileIO& profile);
    void LoadSettings() { loadData(profMain_); }
    void SaveSettings() { saveData(profMain_); }
    void Form_Load() {}
    void Form_Unload();

    // One pass of the main loop: the timer's tick.
    void timSolid_Timer();
    // The control's notification.
    void MsCom_OnComm(int commEvent);

    clsCmcKdt3Drv& kdt3D() { return kdt3D_; }
    const clsCmcKdt3Drv& kdt3D() const { return kdt3D_; }

private:
    ICommControl& control_;
    ITimerControl& timer_;
    IComFormClient& client_;
    clsCmcKdt3Drv kdt3D_;
    clsCmcProfileIO profMain_;
    int16_t comPortNum_ = 1;
    int32_t comBaud_ = 9600;
    bool errCannotOpen_ = false;
    bool errOverflow_ = false;
    bool inPass_ = false;
};
