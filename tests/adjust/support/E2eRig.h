#pragma once
// The adjust utility whole, on Qt offscreen, talking over a pseudo-terminal to the transceiver
// simulator, through the same serial control a cable uses.
#include "adjust/ui/AdjustSession.h"
#include "tests/adjsim/AdjustSim.h"
#include "tests/adjust/support/StatePrint.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>

// The steady clock, moved forward on request: waits the utility only counts out (its pauses, an
// answer that will not come, the port release) are skipped, not sat through.
class CShiftTicks final : public ITickSource {
public:
    int32_t TickCount() const override;
    void Skip(int32_t ms) { offset_ += ms; }

private:
    std::atomic<int64_t> offset_{0};
};

struct E2eRig {
    // The simulator with this configuration; the settings file with this text (COM1 is the
    // simulator's terminal unless the text names devices itself).
    explicit E2eRig(AdjSimConfig config = {}, const std::string& settings = "", bool start = true);
    ~E2eRig();
    void Start();

    CAdjustWindow& W() { return session->window(); }
    CAdjustProgram& P() { return session->program(); }
    clsIndOp_RigT7ZR& Model() { return session->program().theIndOp(); }
    QListWidget& Console() { return *W().ConsoleWidget(); }
    std::string Line(int item) const;
    std::string Readout(int group, int row) const;

    // Pumps events until done() (true) or the time-out; pauses of the model are skipped when
    // skipPauses is set.
    bool WaitFor(const std::function<bool()>& done,
                 std::chrono::milliseconds timeout = std::chrono::seconds(10));
    void PumpFor(std::chrono::milliseconds time);
    // Skips the answer wait of a request the simulator does not answer, once the driver waits.
    bool SkipAnswerWait();
    // Connect, and wait for the loaded console: image read, readouts shown, every item sent.
    bool Connect(std::chrono::milliseconds timeout = std::chrono::seconds(10));
    bool Loaded();
    // The console line i selected and the key pressed on it.
    void KeyOnItem(int item, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void Click(int button);
    std::vector<std::string> Boxes() const { return box.shown; }

    struct Box final : IMessageBoxSeam {
        int Show(const std::string& title, const std::string& text) override;
        std::vector<std::string> shown;
        std::vector<std::string> titles;
    };

    std::string dir;
    std::string settingsFolder;
    CAdjustSim sim;
    Box box;
    int beeps = 0;
    CShiftTicks ticks;
    bool skipPauses = true;
    AdjustSessionOptions options;
    std::unique_ptr<CAdjustSession> session;
};

// A test image: no channels, alignment bytes all 0x80, until the test sets them.
std::vector<uint8_t> TestImage();
// Channel record r of an image.
void PutChannel(std::vector<uint8_t>& image, int r, std::initializer_list<uint8_t> bytes);
