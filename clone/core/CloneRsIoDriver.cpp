/*
 * Carries out a clone read, a clone write or an information request from the user's confirmation
 * to the closing beep and message. The engine runs the exchanges on the line, while a temporary
 * file carries the clone data lines between it and ImportFile or ExportFile. Initialize has to
 * come first, since it makes the engine, the stream and the information item that the operations
 * use. Each operation identifies the transceiver at 9600 baud before anything else is asked of it;
 * a transfer then changes speed if that is switched on, and moves the data.
 */
#include "clone/core/CloneRsIoDriver.h"

#include "clone/core/CloneFileConverter.h"
#include "clone/core/Profile.h"
#include "model/Shell.h"
#include "model/StringTable.h"
#include "model/ValueDomain.h"

#include <algorithm>
#include <cstdio>

namespace {
constexpr int kHighSpeedBaud = 38400;
constexpr int kNormalBaud = 9600;
// Goes in front of the two preamble bytes each record frame has anyway, so a high-speed record
// starts with 14.
constexpr int kHighSpeedPreamble = 12;
constexpr int kSpeedModeNormal = 1;
constexpr int kSpeedModeHigh = 2;
// The total a read's percentage is taken from until another count is set: 64 records show as 25
// percent.
constexpr unsigned kInitialRecordCount = 256;

bool Succeeded(int result) {
    return result == CLONE_OK || result == CLONE_DONE;
}
} // namespace

// Success is two notes, failure four longer and lower ones; with the closing call the durations
// add up to 650 against 2400.
void PlayResultBeep(bool success, IBeeper* beeper) {
    if (!beeper) return;
    if (success) {
        beeper->Beep(1000, 50);
        beeper->Beep(0, 50);
        beeper->Beep(1000, 50);
    } else {
        for (int i = 0; i < 4; ++i) {
            if (i > 0) beeper->Beep(0, 100);
            beeper->Beep(500, 400);
        }
    }
    beeper->Beep(0, 500);
}

CCloneRsIoDriver::CCloneRsIoDriver(CloneRsIoServices services) : services_(services) {}

CCloneRsIoDriver::~CCloneRsIoDriver() {
    // SetPort changes the engine alone, so the chosen port reaches the profile here. Without
    // Initialize there is no engine and the profile keeps its entry.
    if (engine_ && services_.profile)
        services_.profile->WriteProfileInt(kProfileCommPort, kProfilePortNumber, engine_->GetPortNumber());
    if (stream_) stream_->Close();
    // The engine goes before the stream it points at; the transfer file goes with tempFile_.
    engine_.reset();
    stream_.reset();
    tempFile_.reset();
    info_.reset();
}

// Takes ownership of item; null gets a default block. May run again: the old engine goes before
// the stream it points at, and port and speed settings start afresh.
int CCloneRsIoDriver::Initialize(std::unique_ptr<CBlockValue> item) {
    info_ = item ? std::move(item) : std::make_unique<CBlockValue>(0, 0, 0, 255, 0, 0, 1, 0, 1);
    engine_.reset();
    stream_.reset();
    tempFile_ = std::make_unique<CTempFile>("cl");
    stream_ = std::make_unique<CTextStream>(tempFile_->GetPath());
    engine_ = std::make_unique<CCloneProtocol>(services_.shell, services_.clock);
    engine_->SetExpectedRecordCount(kInitialRecordCount);
    // Only COM1 to COM4 exist.
    const int port = services_.profile
                         ? GetProfileIntIn(*services_.profile, kProfileCommPort, kProfilePortNumber, 1, 1,
                                           static_cast<int>(CCommDeviceMap::kPortCount))
                         : 1;
    engine_->SetPortNumber(port);
    // 1 is no known rate, so the engine falls back to 9600.
    engine_->SetBaud(1);
    if (const CBlockValue* expected = GetExpectedInfo()) {
        engine_->SetModelCode(static_cast<uint16_t>(expected->GetCode()));
        engine_->SetSubCode(static_cast<uint16_t>(expected->GetSubCode()));
    }
    // Placeholders as well: GetSpeedMode reports them as normal, and with speedChange_ at 0
    // ChangeSpeed returns before using them.
    readBaud_ = 1;
    writeBaud_ = 1;
    speedChange_ = 0;
    return 1;
}

// The reference holds until Initialize or the destructor replaces the transfer file; before
// Initialize it is an empty string.
const std::string& CCloneRsIoDriver::GetTransferPath() const {
    static const std::string none;
    return tempFile_ ? tempFile_->GetPath() : none;
}

void CCloneRsIoDriver::SetPort(int port) {
    engine_->SetPortNumber(port);
}

int CCloneRsIoDriver::GetPort() const {
    return engine_->GetPortNumber();
}

// Rate, speed change and preamble count move together. Any mode but 2 means normal: no speed
// change is requested, and transfers stay at the 9600 baud of the identify.
void CCloneRsIoDriver::SetSpeedMode(int mode) {
    const bool high = mode == kSpeedModeHigh;
    readBaud_ = writeBaud_ = high ? kHighSpeedBaud : kNormalBaud;
    SetSpeedChange(high ? 1 : 0);
    SetPreambleCount(high ? kHighSpeedPreamble : 0);
}

int CCloneRsIoDriver::GetSpeedMode() const {
    return readBaud_ == kHighSpeedBaud ? kSpeedModeHigh : kSpeedModeNormal;
}

// Only stores the code; it goes out with the next RequestSpeedChange. 38400 gives 9, while 9600
// and any unlisted rate give 39.
void CCloneRsIoDriver::SendBaudCode(int baud) {
    uint8_t code = 39;
    switch (baud) {
    case 14400:
        code = 26;
        break;
    case 19200:
        code = 19;
        break;
    case 28800:
        code = 12;
        break;
    case 38400:
        code = 9;
        break;
    default:
        break;
    }
    engine_->SetBaudCode(code);
}

// The engine keeps the count in one byte: 300 becomes 255 here, where a bare cast would make it
// 44.
void CCloneRsIoDriver::SetPreambleCount(int count) {
    engine_->SetPreambleCount(static_cast<uint8_t>(std::clamp(count, 0, 255)));
}

// With null, IdentifyAndCheck expects model code 0 and sub-code 0. The default checks then accept
// only a reply with model code 0, but any sub-code.
const CBlockValue* CCloneRsIoDriver::GetExpectedInfo() const {
    return nullptr;
}

std::string CCloneRsIoDriver::ImportFile(const std::string&) {
    return kCloneStatusOk;
}

// Writes nothing, so with this default CloneWrite's emptied file has no header line and SendClone
// ends in CLONE_BAD_FRAME.
std::string CCloneRsIoDriver::ExportFile(const std::string&) {
    return kCloneStatusOk;
}

int CCloneRsIoDriver::CheckModelCode(unsigned expected, unsigned received, int) {
    return expected == received ? 0 : 1;
}

// An expected 0 matches any sub-code; otherwise the two must be equal, so 0x0100 against 0x0200 is
// refused.
int CCloneRsIoDriver::CheckSubCode(unsigned expected, unsigned received, int) {
    return expected == 0 || expected == received ? 0 : 1;
}

int CCloneRsIoDriver::CheckVersion(const CBlockValue*, const CBlockValue*, int) {
    return 0;
}

void CCloneRsIoDriver::ShowInformation(const CBlockValue& item) {
    if (services_.shell) services_.shell->ShowInformation(item, ICloneRsIoShell::InformationReport::kGeneric);
}

void CCloneRsIoDriver::BeginWait() {
    if (services_.shell) services_.shell->BeginWait();
}

void CCloneRsIoDriver::EndWait() {
    if (services_.shell) services_.shell->EndWait();
}

// Built anew for each identify, so a device name changed in the profile counts from the next
// operation on.
void CCloneRsIoDriver::ApplyDeviceMap() {
    CCommDeviceMap map;
    if (services_.profile)
        for (unsigned port = 1; port <= CCommDeviceMap::kPortCount; ++port)
            map.SetDevice(
                port, services_.profile->GetProfileString(kProfileCommPort, ProfileDeviceEntry(port), ""));
    engine_->SetDeviceMap(map);
}

void CCloneRsIoDriver::CopyReplyToItem() {
    const CIdentityBlock& identity = engine_->GetIdentity();
    info_->SetCode(identity.modelCode);
    info_->SetSubCode(identity.subCode);
    // Copies up to the block's size, not the reply's length: the engine zeroes the rest of its 258
    // bytes, so a short reply also clears what the item held from a longer one.
    const int n = std::min(info_->GetBlockSize(), static_cast<int>(identity.info.size()));
    info_->SetBlock(identity.info.data(), n);
    info_->ParseBlock();
}

// Returns CLONE_OK only when the transceiver answered and passed the model, sub-code and version
// checks, in that order. A transfer must not start on any other result.
int CCloneRsIoDriver::IdentifyAndCheck(int flow) {
    ApplyDeviceMap();
    const CBlockValue* expected = GetExpectedInfo();
    const unsigned expectedCode = expected ? static_cast<unsigned>(expected->GetCode()) : 0;
    const unsigned expectedSubCode = expected ? static_cast<unsigned>(expected->GetSubCode()) : 0;
    engine_->SetModelCode(static_cast<uint16_t>(expectedCode));
    engine_->SetSubCode(0);
    stream_->Close();
    engine_->SetStream(stream_.get());

    BeginWait();
    engine_->SetBaud(kNormalBaud);
    int result = engine_->Identify();
    // Runs after a failed identify too; the item then gets the engine's last valid reply, or zeros
    // if there was none.
    CopyReplyToItem();
    EndWait();
    if (result != CLONE_OK) return result;

    const CIdentityBlock& identity = engine_->GetIdentity();
    if (CheckModelCode(expectedCode, identity.modelCode, flow) != 0 ||
        CheckSubCode(expectedSubCode, identity.subCode, flow) != 0)
        return CLONE_ILLEGAL_INFO;
    if (CheckVersion(expected, info_.get(), flow) != 0) return CLONE_VERSION_MISMATCH;
    // The transfer request and the header line of a read carry these codes, so they must be the
    // transceiver's own, which can differ from an expected sub-code of 0.
    engine_->SetModelCode(identity.modelCode);
    engine_->SetSubCode(identity.subCode);
    return CLONE_OK;
}

// The request must leave at the old rate, so the engine's baud changes only afterwards: for 38400,
// code 9 goes out at 9600 and the next run opens the port at 38400.
void CCloneRsIoDriver::ChangeSpeed(int baud) {
    if (!speedChange_) return;
    SendBaudCode(baud);
    // A transceiver that did not follow fails the transfer that comes next.
    engine_->RequestSpeedChange();
    engine_->SetBaud(baud);
}

void CCloneRsIoDriver::Beep(bool success) {
    BeginWait();
    PlayResultBeep(success, services_.beeper);
    EndWait();
}

void CCloneRsIoDriver::ShowStatus(int id) {
    if (services_.shell) services_.shell->SetStatusText(LoadString(id));
}

void CCloneRsIoDriver::ShowBox(int id, unsigned style) {
    Ask(LoadString(id), style);
}

int CCloneRsIoDriver::Ask(const std::string& text, unsigned style) {
    return ShowMessageBox(services_.prompt, text, style);
}

// A cancelled run gets the failure beep and a status text but no box. Results in the table bring
// their own texts; others, such as CLONE_FAILED, use failedStatus and the general check box. A
// succeededBox of 0 shows no box.
void CCloneRsIoDriver::ReportResult(int result, int failedStatus, int succeededBox) {
    const bool success = Succeeded(result);
    Beep(success);
    if (success) {
        ShowStatus(IDS_CLONE_COMPLETED);
        if (succeededBox != 0) ShowBox(succeededBox, MB_OK | MB_ICONINFORMATION);
        return;
    }
    if (result == CLONE_CANCELLED) {
        ShowStatus(IDS_CLONE_TERMINATED);
        return;
    }
    static constexpr struct {
        int result, status, box;
    } kShared[] = {
        {CLONE_ILLEGAL_INFO, IDS_CLONE_ILLEGAL_INFO, IDS_CLONE_ILLEGAL_INFO_BOX},
        {CLONE_VERSION_MISMATCH, IDS_CLONE_VERSION_ERROR, IDS_CLONE_VERSION_ERROR_BOX},
        {CLONE_PORT_ERROR, IDS_CLONE_PORT_ERROR, IDS_CLONE_PORT_ERROR_BOX},
    };
    int status = failedStatus, box = IDS_CLONE_CHECK_BOX;
    for (const auto& shared : kShared)
        if (shared.result == result) {
            status = shared.status;
            box = shared.box;
        }
    ShowStatus(status);
    ShowBox(box, MB_OK | MB_ICONERROR);
}

// Asks only when there are edits to lose; declining returns at once, without beep or status.
int CCloneRsIoDriver::CloneRead() {
    if (IsDataModified()) {
        const std::string question = LoadString(IDS_CONFIRM_READ) + "," + LoadString(IDS_CONFIRM_READ_EDITED);
        if (Ask(question, MB_OKCANCEL) != IDOK) return CLONE_CANCELLED;
    }

    int result = IdentifyAndCheck(kFlowRead);
    if (result == CLONE_OK) {
        BeginWait();
        ChangeSpeed(readBaud_);
        // The engine has flushed and closed the file when this returns, so ImportFile can open it
        // by its path.
        result = engine_->ReceiveClone();
        // The image changes only with a file that loads without fault, and the model's import takes
        // only a whole image: a partial read would mix this transceiver's bytes with the document's.
        if (result == CLONE_OK && ImportFile(GetTransferPath()) != kCloneStatusOk) result = CLONE_FAILED;
        EndWait();
    }

    ReportResult(result, IDS_CLONE_READ_ERROR);
    return result;
}

int CCloneRsIoDriver::CloneWrite() {
    if (Ask(LoadString(IDS_CONFIRM_WRITE), MB_OKCANCEL) != IDOK) return CLONE_CANCELLED;

    // The lines to send are made before anything goes on the wire, into an emptied file, so a failed
    // export sends nothing and an earlier transfer's lines are never sent.
    int result = CLONE_OK;
    stream_->Close();
    // The stream is closed again before the export, which writes to the same file by path.
    if (!stream_->OpenCreate() || !stream_->Close() || ExportFile(GetTransferPath()) != kCloneStatusOk)
        result = CLONE_FAILED;

    if (result == CLONE_OK) result = IdentifyAndCheck(kFlowWrite);
    if (result == CLONE_OK) {
        BeginWait();
        ChangeSpeed(writeBaud_);
        engine_->SetStream(stream_.get());
        result = engine_->SendClone();
        EndWait();
    }

    ReportResult(result, IDS_CLONE_WRITE_ERROR, IDS_CLONE_WRITE_SUCCEEDED_BOX);
    return result;
}

// Needs no speed change and no stream contents; success shows the item IdentifyAndCheck filled, in
// place of the completed status.
int CCloneRsIoDriver::ReadInformation() {
    int result = IdentifyAndCheck(kFlowInformation);
    if (result == CLONE_OK) {
        Beep(true);
        ShowInformation(*info_);
        return CLONE_OK;
    }
    // A failed identify is never cancelled (nothing shows a progress dialog): the failure beep and texts.
    ReportResult(result, IDS_CLONE_ILLEGAL_INFO);
    return result;
}
