/*
 * Plays the transfer's user interface without showing anything. The dialogs it hands out write
 * their percentages into lists kept here and decide on cancelling from the last one, so this
 * object must outlive them, and the clock must outlive it.
 */
#pragma once
#include "clone/core/Clock.h"
#include "clone/core/TransferUi.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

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

    // Negative never cancels; 0 cancels from the first percentage on.
    int cancelAt = -1;
    std::function<void(int percent)> onPercent; // as each percentage is shown
    int created = 0;
    // Dialogs still alive; back at 0 once all are destroyed.
    int open = 0;
    std::vector<int> percents;
    std::vector<std::string> texts;
    std::vector<IClock::TimePoint> pumps;

private:
    struct Dialog final : IProgressDialog {
        explicit Dialog(CScriptedUi& ui) : ui_(ui) {}
        ~Dialog() override { --ui_.open; }
        void SetPercent(int percent) override {
            ui_.percents.push_back(percent);
            if (ui_.onPercent) ui_.onPercent(percent);
        }
        bool CheckCancel() override {
            // With cancelAt 50, a last percentage of 40 goes on and 55 cancels.
            return ui_.cancelAt >= 0 && !ui_.percents.empty() && ui_.percents.back() >= ui_.cancelAt;
        }
        CScriptedUi& ui_;
    };
    const IClock& clock_;
};
