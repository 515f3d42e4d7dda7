#pragma once
// The RD-T7ZR's readouts: five A/D and nine D/A values, each asked for with adjust sub-command 3
// and its read channel, and shown in a row of its readout list.
#include "adjust/core/AdjustView.h"
#include "adjust/core/CmcKdt3Drv.h"
#include "adjust/core/CmcKdt3Sequence.h"
#include "adjust/core/Common.h"

#include <array>
#include <string>

// One readout: its read channel, label and how its value is shown.
struct ReadoutDef {
    int16_t channel;
    const char* label;
    enum Kind { Volts10, Volts5, Temperature, Battery, Percent } kind;
};
// The row of a readout with raw value v (0..255).
std::string ReadoutRow(const ReadoutDef& def, int v);
extern const std::array<ReadoutDef, 5> kAdReadouts;
extern const std::array<ReadoutDef, 9> kDaReadouts;

// The two groups, each with its list (row 0 is the heading, row k + 1 readout k).
enum class ReadoutGroup { Ad = 0, Da = 1 };

class clsIndReadout_RigT7ZR {
public:
    // The answers are the driver's; the rows go to the view's readout lists.
    clsIndReadout_RigT7ZR(const clsCmcKdt3Drv& driver, clsCmcKdt3Sequence& sequence, IMainView& view);

    // Forgets the values shown (the next reading of each is drawn) and a bad answer seen.
    void Reset();
    // The model code and sub-code every answer must begin with.
    void set_radioCode(const ByteString& code) { radioCode_ = code; }

    // Readout k of a group: when fresh its request, otherwise its answer once the sequencer is
    // idle. True once the answer has been taken; a bad one sets errorSeen instead of a value.
    bool ReadChannel(ReadoutGroup group, int k, bool fresh);
    bool ReadAdChannel(int k, bool fresh) { return ReadChannel(ReadoutGroup::Ad, k, fresh); }
    bool ReadDaChannel(int k, bool fresh) { return ReadChannel(ReadoutGroup::Da, k, fresh); }
    // The last value of A/D readout k, -1 before the first.
    int16_t adValue(int k) const { return adValue_[k]; }
    bool errorSeen() const { return errorSeen_; }

private:
    bool CheckE8Answer(const ByteString& answer) const;
    static int E8AnswerValue(const ByteString& answer);

    const clsCmcKdt3Drv& drv_;
    clsCmcKdt3Sequence& sequence_;
    IMainView& view_;
    ByteString radioCode_;
    std::array<int16_t, 5> adValue_{};
    std::array<int16_t, 9> daValue_{};
    bool errorSeen_ = false;
};
