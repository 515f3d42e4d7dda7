#pragma once
#include "Probe.h"

#include <memory>

// The transfer commands of the probe: clone data files, port settings, scripted answers, and Clone
// Read, Clone Write and Information through the real driver, engine and port, printing what the user
// would see and hear. It needs a QApplication (the progress dialog is real) and must outlive the
// probe's hub, which it makes.
class CProbeTransfers {
public:
    CProbeTransfers();
    ~CProbeTransfers();
    CProbeTransfers(const CProbeTransfers&) = delete;
    CProbeTransfers& operator=(const CProbeTransfers&) = delete;

    // A hub with the model's serial and file managers, bound to this object's document and settings.
    std::unique_ptr<CT7ZRCloneManager> CreateHub();
    // save, load, device, port, speed, modified, maker, answer, cancel, read, write, info.
    void Register(CProbe& probe);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
