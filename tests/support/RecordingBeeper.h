#pragma once
#include "clone/core/TransferUi.h"

#include <vector>

// Records the tones instead of playing them; optionally it still takes each tone's time.
class CRecordingBeeper : public IBeeper {
public:
    struct Tone {
        int hz;
        int ms;
        bool operator==(const Tone&) const = default;
    };
    explicit CRecordingBeeper(bool keepTiming = false) : keepTiming_(keepTiming) {}
    void Beep(int hz, int ms) override;
    std::vector<Tone> tones;

private:
    bool keepTiming_;
};
