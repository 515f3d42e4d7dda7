#pragma once
// The hidden serial form: the port, the frame driver, the settings file and the main-loop pass.
#include "adjust/core/CmcKdt3Drv.h"
#include "adjust/core/CmcKdt3Sequence.h"
#include "adjust/core/CmcProfileIO.h"
#include "adjust/core/CommControl.h"

// The window side of the main loop, of its error report and of the settings (the main window).
class IComFormClient : public ICloneErrorBox {
public:
    virtual void task() = 0;
    virtual void saveData(clsCmcProfileIO& profile) = 0;
    virtual void loadData(clsCmcProfileIO& profile) = 0;
};

class frmCom {
public:
    static constexpr int16_t imdMinComPortNum = 1;
    static constexpr int16_t imdmaxComPortNum = 10;
    static constexpr int kInBufferSize = 32767;
    static constexpr int kOutBufferSize = 1024;

    frmCom(ICommControl& control, ITimerControl& timer, const ITickSource& ticks);
    ~frmCom();
    frmCom(const frmCom&) = delete;
    frmCom& operator=(const frmCom&) = delete;

    void SetClient(IComFormClient* client, clsCmcKdt3Sequence* sequence);

    void Reset();
    bool comOpen() const { return control_.PortOpen(); }
    void set_comOpen(bool open);
    bool comSendEnable() const { return comOpen(); }
    int16_t comPortNum() const { return comPortNum_; }
    void set_comPortNum(int16_t n);
    int32_t comBaud() const { return comBaud_; }
    void set_comBaud(int32_t baud) { comBaud_ = baud; }
    void set_qvxSettings(const std::string& settings) { control_.SetSettings(settings); }
    bool errCannotOpen = false;
    bool errOverflow = false;
    bool totalError() const { return kdt3D.nowError() != 0 || errOverflow || errCannotOpen; }

    void AllOver();
    void saveData(clsCmcProfileIO& profile);
    void loadData(clsCmcProfileIO& profile);
    void LoadSettings() { loadData(profMain); }
    void SaveSettings() { saveData(profMain); }
    void Form_Load() {}
    void Form_Unload();

    // One pass of the main loop: the timer's tick.
    void timSolid_Timer();
    // The control's notification.
    void MsCom_OnComm(int commEvent);

    ICommControl& MsCom() { return control_; }
    ITimerControl& timSolid() { return timer_; }

    clsCmcKdt3Drv kdt3D;
    clsCmcProfileIO profMain;

private:
    ICommControl& control_;
    ITimerControl& timer_;
    IComFormClient* client_ = nullptr;
    clsCmcKdt3Sequence* sequence_ = nullptr;
    int16_t comPortNum_ = 1;
    int32_t comBaud_ = 9600;
    bool inPass_ = false;
};
