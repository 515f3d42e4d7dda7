// Clone Read, Clone Write and Information end to end: the driver, the engine and the serial port
// against the transceiver simulator on a pseudo-terminal, with the shell, the prompt and the beeper
// scripted.
#include "clone/core/CloneFileIoManager.h"
#include "clone/core/CloneRsIoManager.h"
#include "clone/core/Profile.h"
#include "model/DefaultImages.h"
#include "model/ModelManager.h"
#include "model/Shell.h"
#include "model/StringTable.h"
#include "model/ValueDomain.h"
#include "tests/sim/TransceiverSim.h"
#include "tests/support/MemoryProfile.h"
#include "tests/support/ScaledClock.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Everything the user would see or hear, in order, as lines of text.
using Log = std::vector<std::string>;

Log operator+(Log a, const Log& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

Log Status(int id) {
    return {"status " + LoadString(id)};
}
Log Box(int id, unsigned style) {
    return {"box " + std::to_string(style) + " " + LoadString(id)};
}
Log Prompt(const std::string& text, unsigned style) {
    return {"prompt " + std::to_string(style) + " " + text};
}
Log Beeps(bool success) {
    Log log;
    auto tone = [&](int hz, int ms) {
        log.push_back("beep " + std::to_string(hz) + " " + std::to_string(ms));
    };
    if (success) {
        tone(1000, 50), tone(0, 50), tone(1000, 50);
    } else {
        for (int i = 0; i < 4; ++i) {
            if (i > 0) tone(0, 100);
            tone(500, 400);
        }
    }
    tone(0, 500);
    return log;
}
const Log kReadConfirm = Prompt(" Read from transceiver, Data has been edited.", MB_OKCANCEL);
const Log kWriteConfirm = Prompt("   Write to transceiver     ", MB_OKCANCEL);
const Log kMakerCaution = Prompt(LoadString(IDS_CAUTION_MAKER_RESERVE), MB_YESNO | MB_ICONWARNING);
const Log kReading = Status(IDS_NOW_READING_TR);
const Log kWriting = Status(IDS_NOW_WRITING_TR);
const Log kReadFailed = Beeps(false) + Status(IDS_CLONE_READ_ERROR) + Box(IDS_CLONE_CHECK_BOX, MB_ICONERROR);
const Log kWriteFailed =
    Beeps(false) + Status(IDS_CLONE_WRITE_ERROR) + Box(IDS_CLONE_CHECK_BOX, MB_ICONERROR);
const Log kIllegal =
    Beeps(false) + Status(IDS_CLONE_ILLEGAL_INFO) + Box(IDS_CLONE_ILLEGAL_INFO_BOX, MB_ICONERROR);
const Log kNoPort = Beeps(false) + Status(IDS_CLONE_PORT_ERROR) + Box(IDS_CLONE_PORT_ERROR_BOX, MB_ICONERROR);
const Log kTerminated = Beeps(false) + Status(IDS_CLONE_TERMINATED);

// The shell, the prompt and the beeper in one: each writes to the log.
class ScriptedShell : public ICloneRsIoShell, public IPrompt, public IBeeper {
public:
    std::unique_ptr<IProgressDialog> CreateProgressDialog() override {
        ++dialogs;
        return std::make_unique<Dialog>(*this);
    }
    void SetStatusText(const std::string& text) override { log.push_back("status " + text); }
    void PumpEvents() override { ++pumps; }
    void BeginWait() override { ++waitDepth; }
    void EndWait() override { --waitDepth; }
    void ShowInformation(const CBlockValue& item, InformationReport report) override {
        log.push_back(report == InformationReport::kModel ? "information model" : "information generic");
        shownInfo.assign(item.GetBlockBytes(), item.GetBlockBytes() + item.GetBlockSize());
    }
    int MessageBox(const std::string& text, unsigned style) override {
        if ((style & MB_BUTTONMASK) == MB_OK) {
            log.push_back("box " + std::to_string(style) + " " + text);
            return IDOK;
        }
        log.push_back("prompt " + std::to_string(style) + " " + text);
        if (answers.empty()) return (style & MB_BUTTONMASK) == MB_YESNO ? IDYES : IDOK;
        int answer = answers.front();
        answers.pop_front();
        return answer;
    }
    void Beep(int hz, int ms) override {
        log.push_back("beep " + std::to_string(hz) + " " + std::to_string(ms));
    }

    Log log;
    std::deque<int> answers;
    int cancelAt = -1;
    std::vector<int> percents;
    std::vector<uint8_t> shownInfo;
    int dialogs = 0;
    int openDialogs = 0;
    int pumps = 0;
    int waitDepth = 0;

private:
    struct Dialog : IProgressDialog {
        explicit Dialog(ScriptedShell& shell) : shell_(shell) { ++shell_.openDialogs; }
        ~Dialog() override { --shell_.openDialogs; }
        void SetPercent(int percent) override { shell_.percents.push_back(percent); }
        bool CheckCancel() override {
            return shell_.cancelAt >= 0 && !shell_.percents.empty() &&
                   shell_.percents.back() >= shell_.cancelAt;
        }
        ScriptedShell& shell_;
    };
};

class Document : public IDocument {
public:
    void SetModifiedFlag(bool flag) override { modified = flag; }
    bool IsModifiedFlag() const override { return modified; }
    void RunFileNew() override {}
    CCloneManager* GetHub() override { return hub; }
    void UpdateAllViews() override { ++viewUpdates; }
    void OnImageLoaded() override { ++imageLoads; }
    bool modified = false;
    int viewUpdates = 0;
    int imageLoads = 0;
    CCloneManager* hub = nullptr;
};

std::vector<uint8_t> Bytes(const CMemoryImage& image) {
    return {image.Data(), image.Data() + image.GetSize()};
}

std::vector<uint8_t> Information(uint8_t edition) {
    std::vector<uint8_t> info(38);
    for (size_t i = 0; i < 32; ++i) info[i] = static_cast<uint8_t>('A' + i % 26);
    info[34] = edition == kEditionPMR ? 0x02 : 0x00;
    return info;
}

// The simulator serves the PMR factory image (with a mark), the document starts as LMR.
SimConfig DefaultSim() {
    SimConfig c;
    c.image = Bytes(BuildT7ZRDefaultImage(kEditionPMR));
    c.image[0x0100] = 0x5A;
    c.info = Information(kEditionPMR);
    return c;
}

enum class Manager { kModel, kGeneric };

// A document with its hub, its serial clone manager on the simulator's terminal, and the shell.
class Rig {
public:
    explicit Rig(SimConfig config, int clockFactor = 1, Manager manager = Manager::kModel)
        : sim(std::move(config)), clock(clockFactor) {
        started = sim.Start();
        profile.WriteProfileString(kProfileCommPort, ProfileDeviceEntry(1), sim.SlavePath());
        CloneRsIoServices services{&profile, &shell, &shell, &clock, &shell};
        if (manager == Manager::kModel) {
            hub = CreateT7ZRCloneHub({&shell, &document}, services);
        } else {
            auto files = std::make_unique<CT7ZRCloneFileIoManager>();
            auto rsIo = std::make_unique<CCloneRsIoManager>(services, files.get());
            hub = CreateT7ZRHub({&shell, &document}, std::move(rsIo), std::move(files));
        }
        document.hub = hub.get();
        hub->ResetToDefaults();
        driver = GetCloneRsIoManager(hub.get());
    }

    std::vector<SimFrame> FramesOf(uint8_t command) const {
        std::vector<SimFrame> out;
        for (const SimFrame& f : sim.Stats().frames)
            if (f.Command() == command) out.push_back(f);
        return out;
    }
    std::vector<uint8_t> Image() const { return Bytes(hub->Image()); }
    // What the document's image becomes when image of the given edition is read into it: the
    // normalisation pass runs on it.
    std::vector<uint8_t> Normalised(const std::vector<uint8_t>& image, int edition) const {
        auto other = CreateT7ZRHub();
        other->model->SetModel(edition, 0);
        other->Image().PutBlock(0, image.data(), static_cast<uint32_t>(image.size()));
        other->adjust->Adjust();
        return Bytes(other->Image());
    }

    CTransceiverSim sim;
    CScaledClock clock;
    bool started = false;
    CMemoryProfile profile;
    ScriptedShell shell;
    Document document;
    std::unique_ptr<CT7ZRCloneManager> hub;
    CCloneRsIoManager* driver = nullptr;
};

enum class Flow { kRead, kWrite, kInformation };

struct FlowCase {
    const char* name;
    Flow flow;
    bool highSpeed;
    std::function<void(SimConfig&)> sim;
    std::function<void(Rig&)> prepare; // answers, flags
    int expected;
    Log log;
    std::function<void(Rig&, const std::vector<uint8_t>& imageBefore)> check;
};

void PrintTo(const FlowCase& c, std::ostream* os) {
    *os << c.name;
}

// Checks after a read.
void ExpectImageRead(Rig& rig, const std::vector<uint8_t>&) {
    EXPECT_EQ(rig.Image(), rig.Normalised(rig.sim.Config().image, kEditionPMR));
    EXPECT_EQ(rig.hub->model->GetModel(), kEditionPMR);
    EXPECT_TRUE(rig.document.modified);
    EXPECT_EQ(rig.document.viewUpdates, 1);
    EXPECT_EQ(rig.document.imageLoads, 1);
}
// A failed or refused read: image, edition and document as they were.
void ExpectNothingRead(Rig& rig, const std::vector<uint8_t>& before) {
    EXPECT_EQ(rig.Image(), before);
    EXPECT_EQ(rig.hub->model->GetModel(), kEditionLMR);
    EXPECT_EQ(rig.document.viewUpdates, 0);
    EXPECT_EQ(rig.document.imageLoads, 0);
}
// A written image: the records from 0x0080 carry the document's (normalised) image.
void ExpectImageWritten(Rig& rig, const std::vector<uint8_t>&) {
    std::vector<uint8_t> expected = DefaultSim().image;
    const std::vector<uint8_t> image = rig.Image();
    std::copy(image.begin() + 0x80, image.end(), expected.begin() + 0x80);
    EXPECT_EQ(rig.sim.Image(), expected);
    const auto records = rig.FramesOf(0xE4);
    ASSERT_EQ(records.size(), 760u);
    EXPECT_EQ(std::string(records[0].body.begin() + 3, records[0].body.begin() + 9), "008010");
    EXPECT_EQ(rig.document.viewUpdates, 0);
}
void ExpectNothingWritten(Rig& rig, const std::vector<uint8_t>&) {
    EXPECT_EQ(rig.sim.Image(), DefaultSim().image);
}
// (A write collects and normalises the document's image before it asks; that stays.)
void ExpectNothingSent(Rig& rig, const std::vector<uint8_t>&) {
    EXPECT_TRUE(rig.sim.Stats().frames.empty());
}

void Edited(Rig& rig) {
    rig.document.modified = true;
}
void Answer(Rig& rig, std::initializer_list<int> answers) {
    rig.shell.answers.assign(answers.begin(), answers.end());
}
void InPort(Rig& rig, const std::string& device) {
    rig.profile.WriteProfileString(kProfileCommPort, ProfileDeviceEntry(1), device);
}

const Log kReadOk = kReading + Beeps(true) + Status(IDS_CLONE_COMPLETED);
const Log kWriteOk = kWriteConfirm + kWriting + Beeps(true) + Status(IDS_CLONE_COMPLETED) +
                     Box(IDS_CLONE_WRITE_SUCCEEDED_BOX, MB_ICONINFORMATION);

const FlowCase kCases[] = {
    // Clone Read.
    {"ReadNormalSpeed", Flow::kRead, false, nullptr, nullptr, CLONE_OK, kReadOk,
     [](Rig& rig, const std::vector<uint8_t>& before) {
         ExpectImageRead(rig, before);
         EXPECT_TRUE(rig.FramesOf(0xE8).empty());
         EXPECT_EQ(rig.shell.percents.back(), 100);
     }},
    {"ReadHighSpeed", Flow::kRead, true, nullptr, nullptr, CLONE_OK, kReadOk,
     [](Rig& rig, const std::vector<uint8_t>& before) {
         ExpectImageRead(rig, before);
         const auto& frames = rig.sim.Stats().frames;
         ASSERT_EQ(frames.size(), 3u);
         EXPECT_EQ(frames[0].Command(), 0xE0);
         EXPECT_EQ(frames[1].Command(), 0xE8);
         EXPECT_EQ(frames[1].body, (std::vector<uint8_t>{0xEE, 0xEF, 0xE8, 0x23, 0x36, 0x01, 0x00, 0x01, '0', '9'}));
         EXPECT_EQ(frames[2].Command(), 0xE2);
         EXPECT_EQ(rig.sim.Stats().lastPcRate, 38400);
         EXPECT_EQ(rig.sim.PcRate(), 9600) << "the port leaves the line as it found it";
         EXPECT_EQ(rig.sim.Stats().garbledBytes, 0);
     }},
    {"ReadOfEditedDocumentAsks", Flow::kRead, false, nullptr, Edited, CLONE_OK, kReadConfirm + kReadOk,
     ExpectImageRead},
    {"ReadOfEditedDocumentCancelled", Flow::kRead, false, nullptr,
     [](Rig& rig) {
         Edited(rig);
         Answer(rig, {IDCANCEL});
     },
     CLONE_CANCELLED, kReadConfirm,
     [](Rig& rig, const std::vector<uint8_t>& before) {
         ExpectNothingSent(rig, before);
         EXPECT_EQ(rig.Image(), before);
         EXPECT_TRUE(rig.document.modified);
     }},
    {"ReadCancelledInProgress", Flow::kRead, false, nullptr, [](Rig& rig) { rig.shell.cancelAt = 50; },
     CLONE_CANCELLED, kReading + kTerminated, ExpectNothingRead},
    {"ReadWrongModelCode", Flow::kRead, false, [](SimConfig& c) { c.modelCode = 0x2337; }, nullptr,
     CLONE_ILLEGAL_INFO, kIllegal,
     [](Rig& rig, const std::vector<uint8_t>& before) {
         ExpectNothingRead(rig, before);
         EXPECT_FALSE(rig.document.modified);
         EXPECT_EQ(rig.sim.Stats().reads, 0);
     }},
    {"ReadWrongSubCode", Flow::kRead, false, [](SimConfig& c) { c.subCode = 0x0200; }, nullptr, CLONE_ILLEGAL_INFO,
     kIllegal, ExpectNothingRead},
    {"ReadSilence", Flow::kRead, false, [](SimConfig& c) { c.faults.silent = true; }, nullptr, CLONE_FAILED,
     kReadFailed, ExpectNothingRead},
    {"ReadShortIdentifyReply", Flow::kRead, false, [](SimConfig& c) { c.faults.identifyLength = 6; }, nullptr,
     CLONE_FAILED, kReadFailed, ExpectNothingRead},
    {"ReadHighInformationByte", Flow::kRead, false, [](SimConfig& c) { c.faults.highInfoByte = true; }, nullptr,
     CLONE_FAILED, kReadFailed, ExpectNothingRead},
    {"ReadBadChecksum", Flow::kRead, false, [](SimConfig& c) { c.faults.badChecksumAt = 300; }, nullptr,
     CLONE_FAILED, kReading + kReadFailed, ExpectNothingRead},
    {"ReadBadCount", Flow::kRead, true, [](SimConfig& c) { c.faults.badCountAt = 5; }, nullptr, CLONE_FAILED,
     kReading + kReadFailed, ExpectNothingRead},
    {"ReadLowerCaseHex", Flow::kRead, false, [](SimConfig& c) { c.faults.lowerCaseAt = 2; }, nullptr, CLONE_FAILED,
     kReading + kReadFailed, ExpectNothingRead},
    {"ReadByteAboveEf", Flow::kRead, false, [](SimConfig& c) { c.faults.highByteAt = 700; }, nullptr, CLONE_FAILED,
     kReading + kReadFailed, ExpectNothingRead},
    {"ReadEndRecordTooShort", Flow::kRead, false, [](SimConfig& c) { c.faults.endText = "Vorn Inc"; }, nullptr,
     CLONE_FAILED, kReading + kReadFailed, ExpectNothingRead},
    // The engine ends well, but the image is not whole: nothing of it may reach the document.
    {"ReadEndRecordAfter10", Flow::kRead, false, [](SimConfig& c) { c.faults.endAfter = 10; }, nullptr,
     CLONE_FAILED, kReading + kReadFailed, ExpectNothingRead},
    {"ReadFrom0080Only", Flow::kRead, false, [](SimConfig& c) { c.readFirst = 0x0080; }, nullptr, CLONE_FAILED,
     kReading + kReadFailed, ExpectNothingRead},
    // Whole, but one record reaches past the image: the file does not load.
    {"ReadRecordPastTheImage", Flow::kRead, false,
     [](SimConfig& c) {
         c.image.resize(0x3010, 0x11);
         c.readLast = 0x300F;
     },
     nullptr, CLONE_FAILED, kReading + kReadFailed, ExpectNothingRead},
    {"ReadExtraLeadingFe", Flow::kRead, false, [](SimConfig& c) { c.faults.extraPreamble = 6; }, nullptr, CLONE_OK,
     kReadOk, ExpectImageRead},
    {"ReadSplitBytes", Flow::kRead, true, [](SimConfig& c) { c.faults.splitBytes = true; }, nullptr, CLONE_OK,
     kReadOk, ExpectImageRead},
    {"ReadGarbageBetweenFrames", Flow::kRead, false, [](SimConfig& c) { c.faults.garbage = true; }, nullptr,
     CLONE_OK, kReadOk, ExpectImageRead},
    {"ReadLoneEndBytesOnTheLine", Flow::kRead, false, [](SimConfig& c) { c.faults.fdNoiseMs = 3; }, nullptr,
     CLONE_OK, kReadOk, ExpectImageRead},
    {"ReadNoEcho", Flow::kRead, true, [](SimConfig& c) { c.faults.noEcho = true; }, nullptr, CLONE_OK, kReadOk,
     ExpectImageRead},
    {"ReadStaysAt9600", Flow::kRead, true, [](SimConfig& c) { c.faults.stayAt9600 = true; }, nullptr, CLONE_FAILED,
     kReading + kReadFailed, ExpectNothingRead},
    {"ReadNoSuchPort", Flow::kRead, false, nullptr, [](Rig& rig) { InPort(rig, "/nonexistent/ttyX"); },
     CLONE_PORT_ERROR, kNoPort, ExpectNothingRead},
    // Clone Write (the document is marked edited first: a write leaves the flag alone).
    {"WriteNormalSpeed", Flow::kWrite, false, nullptr, Edited, CLONE_OK, kWriteOk,
     [](Rig& rig, const std::vector<uint8_t>& before) {
         ExpectImageWritten(rig, before);
         EXPECT_TRUE(rig.document.modified);
         for (const SimFrame& f : rig.FramesOf(0xE4)) ASSERT_EQ(f.leadingFe, 2);
         EXPECT_TRUE(rig.FramesOf(0xE8).empty());
     }},
    {"WriteHighSpeed", Flow::kWrite, true, nullptr, nullptr, CLONE_OK, kWriteOk,
     [](Rig& rig, const std::vector<uint8_t>& before) {
         ExpectImageWritten(rig, before);
         EXPECT_FALSE(rig.document.modified);
         for (const SimFrame& f : rig.FramesOf(0xE4)) ASSERT_EQ(f.leadingFe, 14);
         ASSERT_EQ(rig.FramesOf(0xE5).size(), 1u);
         EXPECT_EQ(rig.FramesOf(0xE5)[0].leadingFe, 14);
         EXPECT_EQ(rig.FramesOf(0xE0)[0].leadingFe, 2);
         const auto& frames = rig.sim.Stats().frames;
         EXPECT_EQ(frames[0].Command(), 0xE0);
         EXPECT_EQ(frames[1].Command(), 0xE8);
         EXPECT_EQ(frames[1].body.back(), '9');
         EXPECT_EQ(frames[2].Command(), 0xE3);
     }},
    {"WriteMakerReserved", Flow::kWrite, false, nullptr,
     [](Rig& rig) {
         Edited(rig);
         rig.hub->model->SetMakerReserved(1);
     },
     CLONE_OK, kMakerCaution + kWriteOk,
     [](Rig& rig, const std::vector<uint8_t>&) {
         EXPECT_EQ(rig.sim.Image(), rig.Image());
         const auto records = rig.FramesOf(0xE4);
         ASSERT_EQ(records.size(), 768u);
         EXPECT_EQ(std::string(records[0].body.begin() + 3, records[0].body.begin() + 9), "000010");
     }},
    {"WriteMakerReservedRefused", Flow::kWrite, false, nullptr,
     [](Rig& rig) {
         rig.hub->model->SetMakerReserved(1);
         Answer(rig, {IDNO});
     },
     CLONE_FAILED, kMakerCaution, ExpectNothingSent},
    {"WriteNotConfirmed", Flow::kWrite, false, nullptr, [](Rig& rig) { Answer(rig, {IDCANCEL}); }, CLONE_CANCELLED,
     kWriteConfirm, ExpectNothingSent},
    {"WriteCancelledInProgress", Flow::kWrite, false, nullptr, [](Rig& rig) { rig.shell.cancelAt = 40; },
     CLONE_CANCELLED, kWriteConfirm + kWriting + kTerminated, ExpectNothingWritten},
    {"WriteRefused", Flow::kWrite, false, [](SimConfig& c) { c.faults.writeResult = 0x01; }, nullptr, CLONE_FAILED,
     kWriteConfirm + kWriting + kWriteFailed, ExpectNothingWritten},
    {"WriteWithoutResult", Flow::kWrite, true, [](SimConfig& c) { c.faults.noWriteResult = true; }, nullptr,
     CLONE_FAILED, kWriteConfirm + kWriting + kWriteFailed, ExpectNothingWritten},
    {"WriteSilence", Flow::kWrite, false, [](SimConfig& c) { c.faults.silent = true; }, nullptr, CLONE_FAILED,
     kWriteConfirm + kWriteFailed, ExpectNothingWritten},
    {"WriteWrongModelCode", Flow::kWrite, false, [](SimConfig& c) { c.modelCode = 0x1234; }, nullptr,
     CLONE_ILLEGAL_INFO, kWriteConfirm + kIllegal,
     [](Rig& rig, const std::vector<uint8_t>&) {
         EXPECT_EQ(rig.sim.Stats().frames.size(), 1u);
         EXPECT_EQ(rig.sim.Stats().writes, 0);
     }},
    {"WriteNoEcho", Flow::kWrite, true, [](SimConfig& c) { c.faults.noEcho = true; }, nullptr, CLONE_OK, kWriteOk,
     ExpectImageWritten},
    {"WriteSplitBytes", Flow::kWrite, false, [](SimConfig& c) { c.faults.splitBytes = true; }, nullptr, CLONE_OK,
     kWriteOk, ExpectImageWritten},
    {"WriteStaysAt9600", Flow::kWrite, true, [](SimConfig& c) { c.faults.stayAt9600 = true; }, nullptr,
     CLONE_FAILED, kWriteConfirm + kWriting + kWriteFailed, ExpectNothingWritten},
    {"WriteToAFileNotATerminal", Flow::kWrite, false, nullptr,
     [](Rig& rig) { InPort(rig, rig.driver->GetTransferPath()); }, CLONE_PORT_ERROR, kWriteConfirm + kNoPort,
     ExpectNothingWritten},
    // The transfer file cannot be written: nothing goes on the wire at all.
    {"WriteExportFails", Flow::kWrite, false, nullptr,
     [](Rig& rig) {
         std::filesystem::remove(rig.driver->GetTransferPath());
         std::filesystem::create_directory(rig.driver->GetTransferPath());
     },
     CLONE_FAILED, kWriteConfirm + kWriteFailed,
     [](Rig& rig, const std::vector<uint8_t>&) {
         EXPECT_TRUE(rig.sim.Stats().frames.empty());
         std::filesystem::remove(rig.driver->GetTransferPath());
     }},
    // Information.
    {"InformationShown", Flow::kInformation, true, nullptr, nullptr, CLONE_OK,
     Beeps(true) + Log{"information model"},
     [](Rig& rig, const std::vector<uint8_t>& before) {
         EXPECT_EQ(rig.shell.shownInfo, Information(kEditionPMR));
         EXPECT_EQ(rig.sim.Stats().frames.size(), 1u);
         EXPECT_EQ(rig.shell.dialogs, 0);
         EXPECT_EQ(rig.Image(), before);
     }},
    {"InformationSilence", Flow::kInformation, false, [](SimConfig& c) { c.faults.silent = true; }, nullptr,
     CLONE_FAILED,
     Beeps(false) + Status(IDS_CLONE_ILLEGAL_INFO) + Box(IDS_CLONE_CHECK_BOX, MB_ICONERROR), nullptr},
    {"InformationWrongModel", Flow::kInformation, false, [](SimConfig& c) { c.modelCode = 0x2337; }, nullptr,
     CLONE_ILLEGAL_INFO, kIllegal, nullptr},
    {"InformationNoSuchPort", Flow::kInformation, false, nullptr, [](Rig& rig) { InPort(rig, "/dev/null"); },
     CLONE_PORT_ERROR, kNoPort, nullptr},
};

class FlowTest : public testing::TestWithParam<FlowCase> {};

} // namespace

TEST_P(FlowTest, EndsAsTheUserIsTold) {
    const FlowCase& c = GetParam();
    SimConfig config = DefaultSim();
    if (c.sim) c.sim(config);
    Rig rig(config, c.expected == CLONE_OK ? 1 : 4);
    ASSERT_TRUE(rig.started);
    rig.driver->SetSpeedMode(c.highSpeed ? 2 : 1);
    if (c.prepare) c.prepare(rig);
    const std::vector<uint8_t> before = rig.Image();

    int result = -1;
    switch (c.flow) {
    case Flow::kRead:
        result = rig.driver->CloneRead();
        break;
    case Flow::kWrite:
        result = rig.driver->CloneWrite();
        break;
    case Flow::kInformation:
        result = rig.driver->ReadInformation();
        break;
    }
    EXPECT_EQ(result, c.expected);
    EXPECT_EQ(rig.shell.log, c.log);
    if (c.check) c.check(rig, before);
    EXPECT_EQ(rig.shell.openDialogs, 0);
    EXPECT_EQ(rig.shell.waitDepth, 0);
}

INSTANTIATE_TEST_SUITE_P(Table, FlowTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<FlowCase>& info) { return info.param.name; });

// A shorter reply than the last one leaves nothing of the earlier transceiver's information behind.
TEST(FlowDetails, ShortInformationReplyIsZeroFilled) {
    Rig rig(DefaultSim());
    ASSERT_TRUE(rig.started);
    ASSERT_EQ(rig.driver->ReadInformation(), CLONE_OK);
    rig.sim.Configure([](SimConfig& c) { c.info.resize(10); });
    ASSERT_EQ(rig.driver->ReadInformation(), CLONE_OK);
    std::vector<uint8_t> expected = Information(kEditionPMR);
    std::fill(expected.begin() + 10, expected.end(), 0);
    EXPECT_EQ(rig.shell.shownInfo, expected);
    EXPECT_EQ(rig.driver->GetRadioInfo()->GetValue(), kEditionLMR);
}

// The generic manager exports nothing, so its write finds no usable first line to send.
TEST(FlowDetails, GenericWriteWithoutLinesIsNothingToSend) {
    Rig rig(DefaultSim(), 1, Manager::kGeneric);
    ASSERT_TRUE(rig.started);
    EXPECT_EQ(rig.driver->CloneWrite(), CLONE_BAD_FRAME);
    EXPECT_EQ(rig.shell.log, kWriteConfirm + kWriting + kWriteFailed);
    EXPECT_EQ(rig.sim.Stats().writes, 0);
}

// A transfer rewrites the transfer file: a write after a read sends the document, not what was read.
TEST(FlowDetails, WriteAfterReadSendsTheDocument) {
    Rig rig(DefaultSim());
    ASSERT_TRUE(rig.started);
    ASSERT_EQ(rig.driver->CloneRead(), CLONE_OK);
    rig.hub->Image().SetByte(0x0200, 0xA5);
    rig.hub->DistributeImage();
    ASSERT_EQ(rig.driver->CloneWrite(), CLONE_OK);
    EXPECT_EQ(rig.sim.Image()[0x0200], rig.hub->Image().GetByte(0x0200));
    EXPECT_EQ(rig.FramesOf(0xE4).size(), 760u);
}

TEST(PortSettings, PortNumberIsClampedAndWrittenBack) {
    const std::pair<std::string, int> cases[] = {{"3", 3},  {"9", 4},    {"0", 1},
                                                 {"-2", 1}, {"COM2", 1}, {"", 1}};
    for (const auto& [stored, port] : cases) {
        CMemoryProfile profile;
        profile.values["CommPort/PortNumber"] = stored;
        profile.values["CommPort/PortBaud"] = "2";
        {
            auto hub = CreateT7ZRCloneHub({}, CloneRsIoServices{&profile});
            CCloneRsIoManager* driver = GetCloneRsIoManager(hub.get());
            EXPECT_EQ(driver->GetPort(), port) << stored;
            EXPECT_EQ(driver->GetSpeedMode(), 2);
            EXPECT_TRUE(driver->GetSpeedChange());
            driver->SetSpeedMode(1);
        }
        EXPECT_EQ(profile.values["CommPort/PortNumber"], std::to_string(port)) << stored;
        EXPECT_EQ(profile.values["CommPort/PortBaud"], "1");
    }
}

TEST(PortSettings, DevicesComeFromTheSettings) {
    Rig rig(DefaultSim());
    ASSERT_TRUE(rig.started);
    rig.driver->SetPort(3);
    EXPECT_EQ(rig.driver->ReadInformation(), CLONE_PORT_ERROR);
    rig.profile.WriteProfileString(kProfileCommPort, ProfileDeviceEntry(3), rig.sim.SlavePath());
    EXPECT_EQ(rig.driver->ReadInformation(), CLONE_OK);
    rig.driver->SetPort(1);
    EXPECT_EQ(rig.driver->ReadInformation(), CLONE_OK);
}

// A device that another program holds (as its own terminal) is a port that cannot be used: the
// port-error result with its texts, nothing sent.
TEST(PortSettings, ADeviceAnotherProgramHoldsIsAPortError) {
    Rig rig(DefaultSim());
    ASSERT_TRUE(rig.started);
    const int holder = ::open(rig.sim.SlavePath().c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(::ioctl(holder, TIOCEXCL), 0);
    const std::vector<uint8_t> before = rig.Image();
    EXPECT_EQ(rig.driver->CloneRead(), CLONE_PORT_ERROR);
    EXPECT_EQ(rig.shell.log, kNoPort);
    ExpectNothingRead(rig, before);
    EXPECT_TRUE(rig.sim.Stats().frames.empty());
    ::ioctl(holder, TIOCNXCL); // as the holder lets it go
    ::close(holder);
    EXPECT_EQ(rig.driver->ReadInformation(), CLONE_OK) << "let go, the device is the port's";
}

TEST(TransferFile, IsPrivateAndGoesWithItsOwner) {
    std::string path;
    {
        auto hub = CreateT7ZRCloneHub({}, {});
        path = GetCloneRsIoManager(hub.get())->GetTransferPath();
        ASSERT_FALSE(path.empty());
        EXPECT_EQ(std::filesystem::path(path).filename().string().rfind("cl", 0), 0u);
        struct stat info {};
        ASSERT_EQ(::stat(path.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0600u);
    }
    EXPECT_FALSE(std::filesystem::exists(path));
}
