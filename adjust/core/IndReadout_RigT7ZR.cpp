/*
 * Reads single A/D and D/A values through the sequencer and shows each as a text row. A reading
 * takes several calls of ReadChannel: one with fresh set sends the request, and later ones return
 * false until the answer can be taken. The last values are remembered so that a row is redrawn
 * only on a change.
 */
#include "adjust/core/IndReadout_RigT7ZR.h"

#include "adjust/core/NumberForms.h"

#include <algorithm>
#include <cmath>

// The position in the table is k and decides the list row; the first number is the channel sent.
// So k = 1 asks for channel 3 and appears in row 2.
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

constexpr int kReadoutSubCommand = 3; // value: the read channel

std::string Volts(double v) {
    return RightAlign(FormatFixed(v, 1, 2) + "V", 7);
}

// The limits are raw values: on the 5 V scale 175 is about 3.43 V and 83 about 1.63 V.
const char* BatteryKind(int v) {
    if (v >= 175) return "(Dry Battery)";
    if (v >= 83) return "(Li-ion)";
    return "(Ni-Cd,Ni-MH)";
}

} // namespace

// Example: VIN with v = 128 gives "VIN  :128:80h:  5.02V", from 10 * 128 / 255.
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
        // 0 would divide by zero below, and 255 would take the logarithm of zero.
        if (v == 0 || v == 255) return row + "*Error";
        const double x = 5.0 * v / 255;
        // r is a resistance ratio from a voltage divider, put into the thermistor beta equation.
        // At r = 1 the logarithm vanishes and 298.15 K, or 25 degrees, remains; v = 173 gives r of
        // about 1.008 and 24.81 degrees.
        const double r = (500000 - 100000 * x) / x / 47000;
        const double celsius = 1 / (std::log(r) / 4000 + 1 / 298.15) - 273.15;
        return row + RightAlign(FormatFixed(celsius, 0, 2) + "'C", 8);
    }
    }
    return row;
}

clsIndReadout_RigT7ZR::clsIndReadout_RigT7ZR(const clsCmcKdt3Drv& driver, clsCmcKdt3Sequence& sequence,
                                             IMainView& view)
    : drv_(driver), sequence_(sequence), view_(view) {
    Reset();
}

void clsIndReadout_RigT7ZR::Reset() {
    adValue_.fill(-1);
    daValue_.fill(-1);
    errorSeen_ = false;
}

bool clsIndReadout_RigT7ZR::ReadChannel(ReadoutGroup group, int k, bool fresh) {
    const bool ad = group == ReadoutGroup::Ad;
    const ReadoutDef& def = ad ? kAdReadouts[k] : kDaReadouts[k];
    if (fresh) {
        sequence_.easySendE8ReqAnswer(E8HexText(kReadoutSubCommand, def.channel));
        return false;
    }
    // Until the sequencer is idle, the driver may still hold the answer to an earlier request.
    if (sequence_.OpRunning()) return false;
    const ByteString& answer = drv_.varLastE8Answer();
    if (!CheckE8Answer(answer)) {
        // Returns true so that the caller goes on to the next readout. The old value and row stay,
        // and the error stays set until Reset.
        errorSeen_ = true;
        return true;
    }
    const int v = E8AnswerValue(answer);
    int16_t& last = ad ? adValue_[k] : daValue_[k];
    if (v != last) {
        last = static_cast<int16_t>(v);
        view_.ReadoutList(static_cast<int>(group)).SetList(k + 1, ReadoutRow(def, v));
    }
    return true;
}

bool clsIndReadout_RigT7ZR::CheckE8Answer(const ByteString& answer) const {
    // Four code bytes, one byte not looked at, then two hex digits. Until set_radioCode has
    // supplied four bytes, no answer passes.
    return answer.size() == 7 && radioCode_.size() == 4 &&
           std::equal(radioCode_.begin(), radioCode_.end(), answer.begin()) && IsHexDigit(answer[5]) &&
           IsHexDigit(answer[6]);
}

int clsIndReadout_RigT7ZR::E8AnswerValue(const ByteString& answer) {
    // Needs an answer that has passed CheckE8Answer; the digits '3' and 'F' give 63.
    return HexDigitValue(answer[5]) * 16 + HexDigitValue(answer[6]);
}
