#pragma once
#include "clone/core/TransferUi.h"

#include <chrono>
#include <memory>
#include <vector>

// Plays each tone on the sound card where the machine has one, and rings the desktop bell otherwise.
// Either way a tone of N ms takes (at least) N ms, so a beep pattern keeps its rhythm.
class CSoundBeeper : public IBeeper {
public:
    CSoundBeeper();
    ~CSoundBeeper() override;
    CSoundBeeper(const CSoundBeeper&) = delete;
    CSoundBeeper& operator=(const CSoundBeeper&) = delete;

    void Beep(int hz, int ms) override;
    // Whether tones go to a sound device (known after the first beep).
    bool HasSound() const;

private:
    struct Device;
    bool Play(int hz, int ms);
    std::unique_ptr<Device> device_;
    bool tried_ = false;
};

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
