/*
 * Gives tests of the clone engine a faster clock, a user interface that records and can cancel, a
 * scratch file and a record of line settings. Clock and interface work together: CScriptedUi
 * stamps each PumpEvents with the clock it was given, so its times are in scaled time. The dialogs
 * it hands out write back into it, so it must outlive them, and the clock must outlive the
 * interface.
 */
#pragma once
#include "clone/core/Clock.h"
#include "clone/core/TransferUi.h"

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

// A clock that runs `factor` times faster than real time, so that time-outs of seconds take a
// fraction of one.
class CScaledClock final : public IClock {
public:
    explicit CScaledClock(int factor) : factor_(factor), origin_(std::chrono::steady_clock::now()) {}
    TimePoint Now() const override {
        // Only the time since construction is stretched: with factor 10, 200 ms of real time count
        // as 2 s.
        return origin_ + (std::chrono::steady_clock::now() - origin_) * factor_;
    }
    // The way back, for real waits: 2 s at factor 10 become 200 ms. The division drops any
    // remainder, and the factor must not be 0.
    Duration ToRealTime(Duration d) const override { return d / factor_; }

private:
    int factor_;
    TimePoint origin_;
};

// Records what the engine shows and asks; cancels once the shown percentage reaches cancelAt.
class CScriptedUi final : public ITransferUi {
public:
    explicit CScriptedUi(const IClock& clock) : clock_(clock) {}

    std::unique_ptr<IProgressDialog> CreateProgressDialog() override {
        ++created;
        ++open;
        return std::make_unique<Dialog>(*this);
    }
    void SetStatusText(const std::string& text) override { texts.push_back(text); }
    void PumpEvents() override { pumps.push_back(clock_.Now()); }

    // A negative value never cancels; 0 cancels as soon as any percentage from 0 up has been
    // shown.
    int cancelAt = -1;
    int created = 0;
    // Dialogs alive now: creating one raises it and the dialog's destructor lowers it, while
    // created only grows.
    int open = 0;
    std::vector<int> percents;
    std::vector<std::string> texts;
    std::vector<IClock::TimePoint> pumps;

private:
    struct Dialog final : IProgressDialog {
        explicit Dialog(CScriptedUi& ui) : ui_(ui) {}
        ~Dialog() override { --ui_.open; }
        void SetPercent(int percent) override { ui_.percents.push_back(percent); }
        bool CheckCancel() override {
            // The last percentage counts, not the highest: with cancelAt 50, showing 55 cancels,
            // but a later 0 takes that back. The list is shared by all dialogs, so a new one
            // starts from the last value of the one before.
            return ui_.cancelAt >= 0 && !ui_.percents.empty() && ui_.percents.back() >= ui_.cancelAt;
        }
        CScriptedUi& ui_;
    };
    const IClock& clock_;
};

// A file of its own in the temporary folder, removed at the end.
class CScratchFile {
public:
    CScratchFile() {
        const char* dir = std::getenv("TMPDIR");
        std::string pattern =
            std::string(dir != nullptr && *dir != '\0' ? dir : "/tmp") + "/t7zr-test-XXXXXX";
        // mkstemp writes the final name over the X characters, so it needs a writable copy with
        // its own terminator.
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        int fd = ::mkstemp(name.data());
        // Only the name is kept; Read and Write open the file anew each time.
        if (fd >= 0) ::close(fd);
        path_ = name.data();
    }
    ~CScratchFile() { std::remove(path_.c_str()); }
    const std::string& Path() const { return path_; }

    std::string Read() const {
        std::string s;
        if (std::FILE* f = std::fopen(path_.c_str(), "rb")) {
            char buf[4096];
            for (size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;)
                s.append(buf, n);
            std::fclose(f);
        }
        return s;
    }
    void Write(const std::string& s) const {
        if (std::FILE* f = std::fopen(path_.c_str(), "wb")) {
            std::fwrite(s.data(), 1, s.size(), f);
            std::fclose(f);
        }
    }

private:
    std::string path_;
};

// The settings a terminal line carries (read through the kernel's structures).
struct LineFlags {
    bool cs8 = false, parity = false, twoStopBits = false, hardwareFlow = false, softwareFlow = false;
    bool canonical = false, echo = false, outputProcessing = false, signals = false, receiver = false;
    bool local = false;
    int speed = 0;
};
LineFlags ReadLineFlags(int fd);
