// The model task: connect, load the items, read the readouts, send changed items, run the Enter
// procedures and the parameter listing; and the console's drawing and sending events.
#include "adjust/core/IndOp_RigT7ZR.h"
#include "adjust/core/NumberForms.h"

#include <cmath>

const std::array<ReadoutDef, 5> kAdReadouts = {{
    {0, "VIN  :", ReadoutDef::Volts10},
    {3, "TEMPS:", ReadoutDef::Temperature},
    {5, "LVIN :", ReadoutDef::Volts5},
    {4, "SD   :", ReadoutDef::Volts5},
    {1, "BDET :", ReadoutDef::Battery},
}};

const std::array<ReadoutDef, 9> kDaReadouts = {{
    {16, "BPF T1 :", ReadoutDef::Volts5},
    {17, "BPF T2 :", ReadoutDef::Volts5},
    {18, "BPF T3 :", ReadoutDef::Volts5},
    {19, "T4/POW :", ReadoutDef::Volts5},
    {12, "REF    :", ReadoutDef::Volts5},
    {13, "MOD BAL:", ReadoutDef::Percent},
    {14, "Dev    :", ReadoutDef::Volts5},
    {11, "CTCSS  :", ReadoutDef::Volts5},
    {15, "SQL Lev:", ReadoutDef::Percent},
}};

namespace {

std::string Volts(double v) {
    return RightAlign(FormatFixed(v, 1, 2) + "V", 7);
}

const char* BatteryKind(int v) {
    if (v >= 175) return "(Dry Battery)";
    if (v >= 83) return "(Li-ion)";
    return "(Ni-Cd,Ni-MH)";
}

} // namespace

std::string ReadoutRow(const ReadoutDef& def, int v) {
    std::string row = def.label + RightAlign(std::to_string(v), 3) + ":" + ByteToHex2(v) + "h:";
    switch (def.kind) {
    case ReadoutDef::Volts10:
        return row + Volts(10.0 * v / 255);
    case ReadoutDef::Volts5:
        return row + Volts(5.0 * v / 255);
    case ReadoutDef::Battery:
        return row + Volts(5.0 * v / 255) + BatteryKind(v);
    case ReadoutDef::Percent:
        return row + RightAlign(FormatFixed(100.0 * v / 255, 1, 2) + "%", 7);
    case ReadoutDef::Temperature: {
        if (v == 0 || v == 255) return row + "*Error";
        const double x = 5.0 * v / 255;
        const double r = (500000 - 100000 * x) / x / 47000;
        const double celsius = 1 / (std::log(r) / 4000 + 1 / 298.15) - 273.15;
        return row + RightAlign(FormatFixed(celsius, 0, 2) + "'C", 8);
    }
    }
    return row;
}

void clsIndOp_RigT7ZR::task() {
    if (sequence_.OpRunning()) {
        if (taskState_ == 2) {
            const int32_t adr = std::clamp<int32_t>(drv_.lastEeAdr(), 0, clsCmcEeprom::kImageSize - 1);
            const int a = std::min<int>(adr * 33 / clsCmcEeprom::kImageSize, 32);
            view_.SetText(AdjCtl::lblProgress, std::string(a, 'o') + std::string(32 - a, '.'));
        }
        return;
    }
    if (waitE8Ms_ > 0) {
        pauseTimer_.set_counter(waitE8Ms_);
        // A pass of its own when the pause runs out, rather than on the tick after it.
        timer_.WakeIn(waitE8Ms_);
        waitE8Ms_ = 0;
    }
    if (pauseTimer_.counter() > 0) return;
    for (;;) {
        int16_t next = static_cast<int16_t>((taskState_ + 1) % 23);
        const bool advances = RunState(next);
        if (advances) {
            taskState_ = next;
            stateFresh_ = true;
        } else {
            stateFresh_ = false;
        }
        if (errorSeen_) {
            errorBox_.MsgBoxCloneErr(sequence_);
            RigOpFunc_ResetAll();
            break;
        }
        if (sequence_.OpRunning() || taskState_ == 21 || !advances) break;
    }
    UpdateControls();
}

bool clsIndOp_RigT7ZR::RunState(int16_t& next) {
    const int16_t s = taskState_;
    if (s == 0) return false;
    if (s == 1) return true;
    if (s == 2) {
        if (stateFresh_) {
            sequence_.easyCloneRead();
            return false;
        }
        ImageLoaded();
        return true;
    }
    if (s == 3) {
        reloadLatched_ = reloadRequest_;
        reloadRequest_ = false;
        return true;
    }
    if (s >= 4 && s <= 8) return !reloadLatched_ || ReadAdChannel(s - 4, stateFresh_);
    if (s >= 9 && s <= 17) return !reloadLatched_ || ReadDaChannel(s - 9, stateFresh_);
    if (s == 18) return SendChangedItems();
    if (s == 19) {
        RunFirstPendingEnter();
        return true;
    }
    if (s == 20) return RunEnterProcedure();
    if (s == 21) {
        if (paraRequest_) {
            EndEnterProcedure();
            next = 22;
        } else {
            next = 3;
        }
        return true;
    }
    // 22: the parameter listing
    if (stateFresh_) view_.SetText(AdjCtl::txtDispPara, eepReader_.RigT7ZREep_DispPara());
    if (paraRequest_) return false;
    next = 21;
    view_.SetFocus(AdjCtl::cmd00_2);
    return true;
}

void clsIndOp_RigT7ZR::ImageLoaded() {
    radioCode_ = HexTextToBytes(radio_.radioNameM() + radio_.radionameS());
    for (int i = 0; i < console_.ListCount(); ++i) {
        console_.ReadFromEe(i);
        console_.set_flgChanged(i, true);
    }
    reloadRequest_ = true;
    int count = 0;
    for (int r = 0; r < 40; ++r)
        if (eepReader_.RigT7ZREep_GetChAppear(r)) chList_[count++] = static_cast<int16_t>(r);
    if (count == 0) {
        chList_[0] = 0;
        count = 1;
    }
    console_.set_Max(idxCh_, static_cast<int16_t>(count - 1));
    console_.set_Value(idxCh_, console_.Min(idxCh_));
    console_.set_flgChanged(idxCh_, true);
    SendAdjust(2, 1, false);
}

void clsIndOp_RigT7ZR::SendAdjust(int subCommand, int value, bool answer) {
    const std::string hex = E8HexText(subCommand, value);
    if (answer)
        sequence_.easySendE8ReqAnswer(hex);
    else
        sequence_.easySendE8NoAnswer(hex);
}

bool clsIndOp_RigT7ZR::SendChangedItems() {
    for (int i = 0; i < console_.ListCount(); ++i) {
        if (!console_.flgChanged(i)) continue;
        console_.set_flgChanged(i, false);
        console_.SendE8(i);
        if (sequence_.OpRunning()) return false;
    }
    return true;
}

void clsIndOp_RigT7ZR::RunFirstPendingEnter() {
    for (int i = 0; i < console_.ListCount(); ++i) {
        if (console_.flgEnterOn(i) && console_.Event_Enter(i) >= 0) {
            console_.set_flgEnterOn(i, false);
            console_.EnterExec(i);
            return;
        }
    }
}

bool clsIndOp_RigT7ZR::ReadChannel(int group, int k, bool fresh) {
    const ReadoutDef& def = group == 0 ? kAdReadouts[k] : kDaReadouts[k];
    if (fresh) {
        SendAdjust(3, def.channel, true);
        return false;
    }
    if (sequence_.OpRunning()) return false;
    const ByteString& answer = drv_.varLastE8Answer();
    if (!CheckE8Answer(answer)) {
        errorSeen_ = true;
        return true;
    }
    const int v = E8AnswerValue(answer);
    int16_t& last = group == 0 ? adValue_[k] : daValue_[k];
    if (v != last) {
        last = static_cast<int16_t>(v);
        view_.ReadoutList(group).SetList(k + 1, ReadoutRow(def, v));
    }
    return true;
}

bool clsIndOp_RigT7ZR::CheckE8Answer(const ByteString& answer) const {
    return answer.size() == 7 && radioCode_.size() == 4 &&
           std::equal(radioCode_.begin(), radioCode_.end(), answer.begin()) && IsHexDigit(answer[5]) &&
           IsHexDigit(answer[6]);
}

int clsIndOp_RigT7ZR::E8AnswerValue(const ByteString& answer) {
    return HexDigitValue(answer[5]) * 16 + HexDigitValue(answer[6]);
}

void clsIndOp_RigT7ZR::UpdateControls() {
    const bool shielding = RigT7ZRProp_Shielding();
    const bool edit = RigT7ZRProp_EditEnabled();
    const bool para = RigT7ZRProp_DispPara();
    view_.SetVisible(AdjCtl::fra01_0, shielding);
    view_.SetVisible(AdjCtl::fra01_1, edit);
    if (edit && !consoleShown_) view_.SetFocus(AdjCtl::lboConsole);
    consoleShown_ = edit;
    view_.SetVisible(AdjCtl::fra01_3, para);
    view_.SetEnabled(AdjCtl::cmd00_0, !para);
    view_.SetEnabled(AdjCtl::cmd00_1, edit);
    view_.SetEnabled(AdjCtl::cmd00_2, !shielding);
    view_.SetDefaultCancel(AdjCtl::cmd00_2, para);
}

std::string clsIndOp_RigT7ZR::FreqText(int32_t hz, int decimals) const {
    return FormatFixed(hz / 1e6, 3, decimals);
}

std::string clsIndOp_RigT7ZR::ChannelLine(int index, int16_t val) {
    const int r = chList_[ChIndex(val)];
    const int32_t base = clsIndEep_RigT7ZR::RecordAddress(r);
    std::string number = eepReader_.RigT7ZREep_GetChName(r);
    if (r + 1 < 10) number = "0" + number;
    const bool rxInhibit = eepReader_.Check_Inh(base);
    const bool txInhibit = eepReader_.Check_Inh(base + 3);
    const int32_t rxHz = eepReader_.RigT7ZREep_GetChFreqRxReal(r);
    const int32_t txHz = eepReader_.RigT7ZREep_GetChFreqTxReal(r);
    const std::string rx = rxInhibit ? "Inhibit" : FreqText(rxHz, 3);
    std::string tx;
    if (txInhibit)
        tx = "Inhibit";
    else if (rxInhibit)
        tx = FreqText(txHz, 3);
    else if (rxHz == txHz)
        tx = "  <-   ";
    else
        tx = FreqText(txHz, 3);
    static const char* const kPower[] = {"High", "Low2", "Low1"};
    const int16_t power = eepReader_.RigT7ZREep_GetChRFPower(r);
    return console_.Title(index) + ": " + number + " RX Freq = " + rx + ", TX Freq = " + tx +
           "  RF Power: " + kPower[power] +
           "  Mode:" + (eepReader_.RigT7ZREep_GetChMode(r) ? " Narrow" : " Wide");
}

std::string clsIndOp_RigT7ZR::ConsEv_Disp(clsConsole& console, int index, int16_t evNo, int16_t val) {
    const bool txfRunning = enterState_ >= 1 && enterState_ <= 5;
    const bool smeterRunning = enterState_ >= 6 && enterState_ <= 8;
    const bool sweepRunning = enterState_ >= 9 && enterState_ <= 13;
    switch (evNo) {
    case 0:
        return ChannelLine(index, val);
    case 1: {
        if (!txfRunning) return console.Title(index) + ": [Enter] to Start";
        const int32_t base = clsIndEep_RigT7ZR::RecordAddress(currentCh_);
        const std::string freq = eepReader_.Check_Inh(base + 3)
                                     ? "Inhibit"
                                     : FreqText(eepReader_.RigT7ZREep_GetChFreqTxReal(currentCh_), 5) + "MHz";
        return console.Title(index) + ": TX Freq = " + freq +
               ", Setting = " + RightAlign(std::to_string(val), 3) + console.BarString(index);
    }
    case 2:
        return console.Title(index) +
               (sweepRunning && index == sweepItem_ ? ": Sweeping" : ": [Enter] to Sweep");
    case 3: {
        std::string line = console.DefaultString(index);
        const int filter = index - idxBpfT1_;
        if (!sweepRunning)
            line += " [Enter] to Sweep";
        else if (filter >= 0 && filter < 4 && sweepFlag_[filter])
            line += " Sweeping";
        return line;
    }
    case 4:
        if (!smeterRunning) return console.Title(index) + ": [Enter] to Start";
        return console.Title(index) + (smeterS1_ ? ": RSSI S1 Level " : ": RSSI S3 Level ");
    default:
        return "???";
    }
}

void clsIndOp_RigT7ZR::ConsEv_SendE8(clsConsole& console, int index, int16_t evNo, int16_t val) {
    if (evNo != 0) return;
    const int16_t record = chList_[ChIndex(val)];
    SendAdjust(console.E8Command(index), record + 1, false);
    currentCh_ = record;
}
