#pragma once
#include "clone/core/CloneProtocol.h"
#include "clone/core/CloneResult.h"
#include "clone/core/CloneRsIoShell.h"
#include "clone/core/TempFile.h"
#include "clone/core/TextStream.h"

#include <memory>
#include <string>

class CBlockValue;
class IBeeper;
class IClock;
class IProfile;
class IPrompt;

// What a transfer reaches outside the model. Every pointer may be null: no profile reads the
// defaults and stores nothing, no shell shows nothing, no beeper stays silent, no clock means the
// steady clock, no prompt answers every question as refused (model/Shell.h). The services must
// outlive the driver, whose destruction still writes the port settings.
struct CloneRsIoServices {
    IProfile* profile = nullptr;
    ICloneRsIoShell* shell = nullptr;
    IBeeper* beeper = nullptr;
    IClock* clock = nullptr;
    IPrompt* prompt = nullptr;
};

// The result beeps: success two short 1000 Hz tones, failure four long 500 Hz ones, each pattern
// followed by half a second of quiet. The pauses are silent tones of the beeper, so they keep their
// length wherever the tones do.
void PlayResultBeep(bool success, IBeeper* beeper);

// Turns the engine's exchanges into Clone Read, Clone Write and Information: confirmations, identify
// at 9600 baud, the identity checks, the speed change, the transfer file between the engine and the
// document's image, and the result's beep, status text and message box.
class CCloneRsIoDriver {
public:
    explicit CCloneRsIoDriver(CloneRsIoServices services = {});
    virtual ~CCloneRsIoDriver();
    CCloneRsIoDriver(const CCloneRsIoDriver&) = delete;
    CCloneRsIoDriver& operator=(const CCloneRsIoDriver&) = delete;

    // Takes item as the information item, or makes a generic one-byte item without one; makes the
    // transfer file and the engine and reads the port number.
    virtual int Initialize(std::unique_ptr<CBlockValue> item);
    virtual void SetPort(int port);
    virtual int GetPort() const;
    virtual void SetSpeedMode(int mode);
    virtual int GetSpeedMode() const;
    virtual void SetSpeedChange(int flag) { speedChange_ = flag; }
    virtual void SendBaudCode(int baud);
    virtual void SetPreambleCount(int count);
    virtual int CloneRead();
    virtual int CloneWrite();
    virtual int ReadInformation();
    virtual const CBlockValue* GetExpectedInfo() const;
    virtual CBlockValue* GetRadioInfo() const { return info_.get(); }
    // Each returns the clone-file status word; the generic driver has no image and returns "OK".
    virtual std::string ImportFile(const std::string& path);
    virtual std::string ExportFile(const std::string& path);
    // 0 when the transceiver may be served, non-zero when not. flow: 1 read, 3 write, 4 information.
    virtual int CheckModelCode(unsigned expected, unsigned received, int flow);
    virtual int CheckSubCode(unsigned expected, unsigned received, int flow);
    virtual int CheckVersion(const CBlockValue* expected, const CBlockValue* received, int flow);
    virtual void ShowInformation(const CBlockValue& item);
    virtual void BeginWait();
    virtual void EndWait();
    // The document's bridges; the generic driver has no document.
    virtual bool IsDataModified() { return false; }
    virtual void SetDataModified(bool) {}
    virtual void UpdateViews() {}

    CCloneProtocol* GetEngine() const { return engine_.get(); }
    // The transfer file (0600, removed with the driver).
    const std::string& GetTransferPath() const;
    int GetReadBaud() const { return readBaud_; }
    int GetWriteBaud() const { return writeBaud_; }
    bool GetSpeedChange() const { return speedChange_ != 0; }

protected:
    const CloneRsIoServices& Services() const { return services_; }
    // A message box through the services' prompt; its answer.
    int Ask(const std::string& text, unsigned style);

private:
    enum Flow : int { kFlowRead = 1, kFlowWrite = 3, kFlowInformation = 4 };

    // Identify at 9600 baud and copy the reply into the information item; then the three checks.
    int IdentifyAndCheck(int flow);
    void CopyReplyToItem();
    // The speed change before a read or write, when high speed is on.
    void ChangeSpeed(int baud);
    // Points the engine at the COM ports' devices as the settings name them now.
    void ApplyDeviceMap();
    // The result beep, under the wait cursor: it takes seconds in which the program takes no input.
    void Beep(bool success);
    void ShowStatus(int id);
    void ShowBox(int id, unsigned style);
    // The end of a flow as the user meets it: the result beep, then the status text, and the error box
    // of a failure; a cancelled flow only says so. failedStatus is the status text of a failure that
    // none of the shared ones (identity, version, port) explains; succeededBox, when not 0, the box
    // after a success.
    void ReportResult(int result, int failedStatus, int succeededBox = 0);

    CloneRsIoServices services_;
    std::unique_ptr<CBlockValue> info_;
    std::unique_ptr<CCloneProtocol> engine_;
    std::unique_ptr<CTempFile> tempFile_;
    std::unique_ptr<CTextStream> stream_;
    int speedChange_ = 0;
    int readBaud_ = 1;
    int writeBaud_ = 1;
};
