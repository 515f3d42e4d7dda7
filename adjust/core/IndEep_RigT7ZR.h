#pragma once
// Reads the channel fields and alignment bytes the console shows straight from the local image,
// and writes the parameter listing.
#include "adjust/core/CmcEeprom.h"

#include <array>
#include <string>

// A frequency in MHz: at least three integer digits and that many decimals.
std::string FreqMHzText(int32_t hz, int decimals);

class clsIndEep_RigT7ZR {
public:
    static constexpr int32_t kChannelBase = 0x400;
    static constexpr int32_t kRecordSize = 20;
    static constexpr int kRecords = 41;

    explicit clsIndEep_RigT7ZR(const clsCmcEeprom& eep) : eep_(eep) {}

    std::string RigT7ZREep_GetChName(int r);
    int32_t RigT7ZREep_GetChFreqTxReal(int r) const { return ReadFreqBlock(RecordAddress(r) + 3); }
    int32_t RigT7ZREep_GetChFreqRxReal(int r) const { return ReadFreqBlock(RecordAddress(r)); }
    int16_t RigT7ZREep_GetChRFPower(int r) const;
    bool RigT7ZREep_GetChMode(int r) const;
    bool RigT7ZREep_GetChAppear(int r) const { return r >= 0 && Check_MRCH(RecordAddress(r)); }
    // The 40-line listing of the alignment values, lines ending in CR LF.
    std::string RigT7ZREep_DispPara() const;
    int32_t ReadFreqBlock(int32_t adr) const;
    bool Check_MRCH(int32_t adr) const { return eep_.ReadByte(adr) != 0xFF; }
    bool Check_Inh(int32_t adr) const { return eep_.ReadBit(adr, 7); }
    // A hex dump of the whole image, appended to text.
    void RigT7ZREep_DispDebug(std::string& text) const;

    static int32_t RecordAddress(int r) { return kChannelBase + kRecordSize * r; }

private:
    const clsCmcEeprom& eep_;
    std::array<std::string, kRecords> names_;
};
