#pragma once
// The serial form with its driver, and the sequencer, on the stand-ins; what they call above
// them is recorded.
#include "adjust/core/CmcKdt3Sequence.h"
#include "adjust/core/FrmCom.h"

#include "AdjustFakes.h"

#include <functional>
#include <string>
#include <vector>

// The window above the serial form: its calls in order ("task", "box", "save", "load").
struct CFakeComClient final : IComFormClient {
    void task() override {
        log.push_back("task");
        if (onTask) onTask();
    }
    void ReportError() override {
        log.push_back("box");
        if (onBox) onBox();
    }
    void saveData(clsCmcProfileIO&) override { log.push_back("save"); }
    void loadData(clsCmcProfileIO& profile) override {
        log.push_back("load");
        if (onLoad) onLoad(profile);
    }
    std::vector<std::string> log;
    std::function<void()> onTask, onBox;
    std::function<void(clsCmcProfileIO&)> onLoad;
};

// The model's check: sub-codes from 00 to 01 pass; every sub-code asked is kept.
struct CFakeSubNameCheck final : ISubNameCheck {
    bool RigOpFunc_CheckSubNameLegal(const std::string& nameS) override {
        asked.push_back(nameS);
        return nameS.substr(0, 2) <= "01";
    }
    std::vector<std::string> asked;
};

struct CFakeErrorBox final : ICloneErrorBox {
    void MsgBoxCloneErr(clsCmcKdt3Sequence& sequence) override {
        if (onShow) onShow(sequence);
    }
    std::function<void(clsCmcKdt3Sequence&)> onShow;
};

struct CLineRig {
    // The settings file lies in settingsFolder; none is read or written unless a test asks.
    explicit CLineRig(const std::string& settingsFolder = "/nonexistent")
        : com(comm, timer, ticks, client, settingsFolder), seq(com, com.kdt3D(), radio, check, box, ticks) {}

    CFakeTicks ticks;
    CFakeComm comm;
    CFakeTimer timer;
    CFakeComClient client;
    frmCom com;
    clsCmcRadio radio;
    CFakeSubNameCheck check;
    CFakeErrorBox box;
    clsCmcKdt3Sequence seq;
};
