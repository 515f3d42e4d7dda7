/*
 * Drives the program one timer pass at a time and plays the transceiver through the fake line.
 * Answers are queued with comm.Receive and handled by a later Pass, while what the program sent is
 * read back from the recorded outputs. Connect strings these steps together in the order the
 * program expects them.
 */
#include "ProgramRig.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

CTempDir::CTempDir() {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/adjrig.XXXXXX";
    if (mkdtemp(pattern.data())) path_ = pattern;
}

ProgramRig::ProgramRig(const std::string& settings, bool start) {
    // The file is written before Start, so it is already in place when the program is built.
    if (!settings.empty()) {
        std::filesystem::create_directories(dir.path() + "/Vorn");
        std::ofstream(SettingsFile(), std::ios::binary) << settings;
    }
    if (start) Start();
}

void ProgramRig::Start() {
    // A second call builds a new program on the same fakes and settings folder, before the old one
    // is destroyed.
    program =
        std::make_unique<CAdjustProgram>(AdjustPlatform{comm, timer, view, box, ticks, dir.path() + "/Vorn"});
}

std::string ProgramRig::ReadSettings() const {
    std::ifstream in(SettingsFile(), std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void ProgramRig::Pass(int ms) {
    program->com().timSolid_Timer();
    ticks.Advance(ms);
}

void ProgramRig::Settle(int n) {
    for (int i = 0; i < n && program->theSequence().OpRunning(); ++i) Pass();
}

void ProgramRig::Identify(const std::string& sub) {
    comm.Receive(FromRadio("E12336" + sub + "000102030405060708"));
}

void ProgramRig::ServeImage() {
    // Sends 0x3000 / 16 = 768 records, the last at 0x2FF0, and then the closing frame.
    for (int a = 0; a < 0x3000; a += 16)
        comm.Receive(RecordFrame(a, ByteString(image.begin() + a, image.begin() + a + 16)));
    comm.Receive(FromRadio("E5566F726E20496E632E"));
}

void ProgramRig::AnswerAdjust(int subCommand, int value) {
    comm.Receive(FromRadio("E823360100" + ByteToHex2(subCommand) + ByteToHexAscii(value)));
}

std::vector<std::string> ProgramRig::NewFrames() {
    std::vector<std::string> out;
    const auto outputs = comm.Outputs();
    // The cursor is shared with NewAdjusts, so frames taken by one are gone for the other. Outputs
    // with another header are passed over for good.
    for (; seen < outputs.size(); ++seen) {
        const std::string& hex = outputs[seen].second;
        // Cuts the 8 header digits and the 2 of the final byte, hence size - 10.
        if (hex.rfind("FEFEEEEF", 0) == 0) out.push_back(hex.substr(8, hex.size() - 10));
    }
    return out;
}

std::vector<std::string> ProgramRig::NewAdjusts() {
    std::vector<std::string> out;
    for (const std::string& f : NewFrames()) {
        // 16 hex digits are 8 bytes, enough for b[7] below.
        if (f.rfind("E8", 0) != 0 || f.size() < 16) continue;
        const ByteString b = HexTextToBytes(f);
        const int sub = b[5];
        const int value = HexBytesToInt({b[6], b[7]});
        out.push_back(std::to_string(sub) + ":" + std::to_string(value & 0xFF));
    }
    return out;
}

bool ProgramRig::AnswerPendingReadout(const std::function<int(int)>& readout) {
    const clsCmcKdt3Drv& drv = program->com().kdt3D();
    if (!drv.Running() || drv.workMode() != clsCmcKdt3Drv::kModeAdjust) return false;
    const auto outputs = comm.Outputs();
    const ByteString last = HexTextToBytes(outputs.back().second);
    // These indexes count the 4 header bytes, so last[9] is the byte NewAdjusts reads as b[5].
    if (last.size() < 12 || last[9] != 3) return false;
    const int channel = HexBytesToInt({last[10], last[11]});
    AnswerAdjust(3, readout(channel));
    return true;
}

void ProgramRig::Connect(const std::function<int(int)>& readout) {
    program->mainForm().cmd00_Click(0);
    Pass(); // identify request
    Identify();
    Pass(); // speed change, read request
    ServeImage();
    Pass(); // records, back to 9600, image loaded, sub-command 2
    // Relies on the order of the TaskState values, and gives up quietly after the default 400
    // passes.
    RunUntil([&] { return model().taskState() >= TaskState::SendChanged; }, readout);
}

void ProgramRig::RunUntil(const std::function<bool()>& done, const std::function<int(int)>& readout, int n) {
    for (int i = 0; i < n && !done(); ++i) {
        AnswerPendingReadout(readout);
        const int32_t pause = model().PauseRemaining();
        Pass(pause > 0 ? pause : 50);
    }
}
