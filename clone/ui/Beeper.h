#pragma once
#include "clone/core/TransferUi.h"

#include <chrono>
#include <memory>

// Plays each tone on the sound card where the machine has one, and rings the desktop bell otherwise.
// Either way a tone of N ms takes (at least) N ms, so a beep pattern keeps its rhythm. While a tone or
// a pause plays, the windows are let repaint every few milliseconds (PumpTransferEvents: no input).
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
