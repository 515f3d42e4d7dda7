/*
 * Runs the whole utility against the transceiver simulator inside one test process. The
 * constructor makes a private folder, starts the simulator, writes a settings file that leads to
 * its terminal and then, unless told otherwise, starts the session. Tests act through clicks and
 * keys and then pump Qt events in WaitFor, on which the other waiting helpers are built. Time-outs
 * run on the real clock, while the utility counts on a shiftable one that WaitFor moves past the
 * model's pauses. Box and clock are lent to the session by pointer, so it has to be destroyed
 * before them.
 */
#include "E2eRig.h"

#include "tests/adjust/support/UiSupport.h"

#include <QTest>
#include <QTimer>

#include <cstdio>

#include <filesystem>
#include <fstream>

int32_t CShiftTicks::TickCount() const {
    const int64_t ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                           std::chrono::steady_clock::now().time_since_epoch())
                           .count() +
                       offset_.load();
    // Keeps the low 32 bits, so the count wraps into negative numbers instead of overflowing:
    // 2147483648 ms becomes -2147483648.
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(ms)));
}

// Answers OK at once, so no modal loop stops the test. A title and its text have the same index in
// the two lists.
int E2eRig::Box::Show(const std::string& title, const std::string& text) {
    titles.push_back(title);
    shown.push_back(text);
    return kButtonOk;
}

E2eRig::E2eRig(AdjSimConfig config, const std::string& settings, bool start)
    : dir(MakeTempDir("adje2e")), settingsFolder(dir + "/Vorn"), sim(std::move(config)) {
    std::string error;
    if (!sim.Start(&error)) throw std::runtime_error("simulator: " + error);
    std::filesystem::create_directories(settingsFolder);
    std::ofstream file(settingsFolder + "/WKT7ZRADJ.rs");
    file << (settings.empty() ? "[OPTION]\nDevice1=" + sim.SlavePath() + "\n" : settings);
    // Closed explicitly so that the text is flushed before Start() reads the file.
    file.close();
    options.box = &box;
    options.ticks = &ticks;
    options.beep = [this] { ++beeps; };
    options.settingsFolder = settingsFolder;
    options.lockPath = dir + "/WKT7ZRADJ.lock";
    if (start) Start();
}

void E2eRig::Start() {
    session = CAdjustSession::Start(options);
    if (!session) throw std::runtime_error("the utility did not start");
}

E2eRig::~E2eRig() {
    // The session goes first, while the simulator and the settings folder it works with still
    // exist.
    session.reset();
    sim.Stop();
    std::filesystem::remove_all(dir);
}

std::string E2eRig::Line(int item) const {
    const QListWidgetItem* it = session->window().ConsoleWidget()->item(item);
    return it ? it->text().toStdString() : "";
}

std::string E2eRig::Readout(int group, int row) const {
    const QListWidgetItem* it = session->window().ReadoutWidget(group)->item(row);
    return it ? it->text().toStdString() : "";
}

bool E2eRig::WaitFor(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    // Sleeps until something happens (at the latest the next tick of this timer): the test takes
    // no processor time of its own from the program it watches.
    QTimer wake;
    wake.start(10);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        // Only a pause between operations is skipped, by exactly what remains of it. The skip
        // moves the one shared clock, so other counts, such as the port release, advance by the
        // same amount.
        if (skipPauses && !P().theSequence().OpRunning()) {
            const int32_t pause = Model().PauseRemaining();
            if (pause > 0) ticks.Skip(pause);
        }
    }
    return true;
}

void E2eRig::PumpFor(std::chrono::milliseconds time) {
    const auto end = std::chrono::steady_clock::now() + time;
    // The time-out is a second longer than the wait, so the condition ends the loop, not the
    // deadline. Model pauses are skipped here too, unless skipPauses is off.
    WaitFor([&] { return std::chrono::steady_clock::now() > end; }, time + std::chrono::seconds(1));
}

bool E2eRig::SkipAnswerWait() {
    if (!WaitFor([&] { return P().com().kdt3D().rxState() == 2; })) return false;
    ticks.Skip(clsCmcKdt3Drv::kAnswerWait);
    return true;
}

bool E2eRig::Loaded() {
    // The end of the cycle is not enough: a running operation, a pause or a console line still
    // marked as changed means that more is to come.
    if (Model().taskState() != TaskState::CycleEnd || P().theSequence().OpRunning() || Model().PauseRunning())
        return false;
    for (int i = 0; i < P().theConsole().ListCount(); ++i)
        if (P().theConsole().flgChanged(i)) return false;
    return true;
}

bool E2eRig::Connect(std::chrono::milliseconds timeout) {
    Click(0);
    if (WaitFor([&] { return Loaded(); }, timeout)) return true;
    // On a time-out the state of both sides goes to stderr, since the caller's assertion shows
    // only a false.
    const AdjSimLog log = sim.Log();
    std::fprintf(stderr,
                 "not loaded: task state %d, sequencer %d, boxes %zu, last address %d; the simulator sent %d "
                 "records, %lld bytes, listens at %d\n%s",
                 static_cast<int>(Model().taskState()), P().theSequence().OpRunning() ? 1 : 0,
                 box.shown.size(), P().com().kdt3D().lastEeAdr(), log.counts.recordsSent,
                 log.counts.bytesToPc, sim.TransceiverRate(), log.Text().c_str());
    for (const std::string& b : box.shown) std::fprintf(stderr, "box: %s\n", b.c_str());
    return false;
}

void E2eRig::Click(int button) {
    QTest::mouseClick(W().Button(button), Qt::LeftButton);
}

void E2eRig::KeyOnItem(int item, int key, Qt::KeyboardModifiers modifiers) {
    // The key acts on the current row, so the row is selected first.
    Console().setCurrentRow(item);
    QTest::keyClick(&Console(), static_cast<Qt::Key>(key), modifiers);
}

std::vector<uint8_t> TestImage() {
    std::vector<uint8_t> image(0x3000, 0xFF);
    for (int a = 0x30; a <= 0x57; ++a) image[a] = 0x80;
    image[0xE2] = 0x80;
    return image;
}

void PutChannel(std::vector<uint8_t>& image, int r, std::initializer_list<uint8_t> bytes) {
    // Records are 20 bytes apart from 0x400: r = 2 starts at 0x400 + 40 = 0x428. Nothing is
    // checked here; the caller keeps to 20 bytes, as more would run into the next record, and to
    // an r inside the image.
    size_t a = 0x400 + 20 * static_cast<size_t>(r);
    for (uint8_t b : bytes) image[a++] = b;
}
