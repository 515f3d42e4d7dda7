/*
 * Adds commands to the probe that run clone file and serial transfers without a person at the
 * screen. One Impl object takes the place of the user interface: CreateHub passes it to the hub,
 * and its callbacks print what they are told to show and take prompt answers from a queue.
 * Register binds the handlers to that same Impl, so answer and cancel leave state there for a
 * later read, write or info. The order is CreateHub, a CProbe built on that hub, Register, and
 * only then a script.
 */
#include "TransferCommands.h"

#include "clone/core/CloneFileIoManager.h"
#include "clone/core/CloneRsIoManager.h"
#include "clone/core/Profile.h"
#include "clone/ui/CloneProgressDlg.h"
#include "clone/ui/InformationDlg.h"
#include "clone/ui/QtTransferUi.h"
#include "model/ModelManager.h"
#include "model/Shell.h"
#include "model/StringTable.h"
#include "model/ValueDomain.h"
#include "tests/support/MemoryProfile.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include <cstdio>
#include <deque>
#include <ostream>

namespace {

// A text on one line, with C escapes.
std::string Quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        // Unsigned, so bytes from 0x80 up are not taken for negative values below 0x20; they pass
        // through unchanged.
        auto b = static_cast<unsigned char>(c);
        switch (c) {
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '"':
            out += "\\\"";
            break;
        default:
            if (b < 0x20 || b == 0x7F) {
                // Room for the backslash, the x, two digits and the ending zero: byte 0x07 becomes
                // \x07.
                char hex[5];
                std::snprintf(hex, sizeof hex, "\\x%02X", b);
                out += hex;
            } else {
                out += c;
            }
        }
    }
    return out + "\"";
}

const char* IconName(unsigned style) {
    switch (style & MB_ICONMASK) {
    case MB_ICONERROR:
        return "error";
    case MB_ICONQUESTION:
        return "question";
    case MB_ICONWARNING:
        return "warning";
    case MB_ICONINFORMATION:
        return "information";
    default:
        return "none";
    }
}

const char* ButtonsName(unsigned style) {
    switch (style & MB_BUTTONMASK) {
    case MB_OKCANCEL:
        return "OKCANCEL";
    case MB_YESNO:
        return "YESNO";
    default:
        return "OK";
    }
}

// Gives the transfer code a document without an application around it. The modified command can
// set the flag beforehand, and so choose the state a flow finds.
class ProbeDocument : public IDocument {
public:
    void SetModifiedFlag(bool modified) override { modified_ = modified; }
    bool IsModifiedFlag() const override { return modified_; }
    void RunFileNew() override {}
    CCloneManager* GetHub() override { return hub; }
    // Not owned: CreateHub sets it to the hub whose ownership goes to the caller.
    CCloneManager* hub = nullptr;

private:
    bool modified_ = false;
};

} // namespace

// Prints what the flows show and ask, answers the prompts from the queue, and drives the real progress
// dialog (Escape when the shown percentage first reaches the chosen value).
struct CProbeTransfers::Impl : ICloneRsIoShell, IPrompt, IBeeper {
    std::unique_ptr<IProgressDialog> CreateProgressDialog() override {
        auto dialog = CQtProgressDialog::Create();
        // A failed creation is passed on as null, because the wrapper uses its dialog without
        // checking.
        if (!dialog) return nullptr;
        return std::make_unique<CancellingDialog>(std::move(dialog), *this);
    }
    void SetStatusText(const std::string& text) override { Out() << "status: " << Quoted(text) << '\n'; }
    void PumpEvents() override { qt.PumpEvents(); }
    void BeginWait() override { qt.BeginWait(); }
    void EndWait() override { qt.EndWait(); }
    void ShowInformation(const CBlockValue& item, InformationReport report) override {
        InformationTexts texts;
        if (report == InformationReport::kModel) {
            texts = BuildInformationTexts(item);
        } else {
            // The raw block becomes the comment here. The length is signed, and without the lower
            // bound of 0 a negative one would turn into a huge size_t.
            texts.comment.assign(reinterpret_cast<const char*>(item.GetData()),
                                 static_cast<size_t>(std::max(item.GetLength(), 0)));
            texts.model = texts.keyboard = kGenericInfoModel;
            texts.revision = kGenericInfoRevision;
            texts.pllRef = kGenericInfoPllRef;
        }
        Out() << "info: Model " << Quoted(texts.model) << '\n'
              << "info: Revision " << Quoted(texts.revision) << '\n'
              << "info: Keyboard " << Quoted(texts.keyboard) << '\n'
              << "info: Comment " << Quoted(texts.comment) << '\n'
              << "info: PLLRef " << Quoted(texts.pllRef) << '\n';
    }

    // Answers in place of the user. A box with just an OK button asks nothing, so it leaves the
    // queue alone and cannot use up an answer meant for a prompt. Other styles take the front
    // answer; with an empty queue the reply is the agreeing one, IDYES or IDOK.
    int MessageBox(const std::string& text, unsigned style) override {
        if ((style & MB_BUTTONMASK) == MB_OK) {
            Out() << "box: " << IconName(style) << ' ' << Quoted(text) << '\n';
            return IDOK;
        }
        Out() << "prompt: " << IconName(style) << ' ' << ButtonsName(style) << ' ' << Quoted(text) << '\n';
        if (answers.empty()) return (style & MB_BUTTONMASK) == MB_YESNO ? IDYES : IDOK;
        int answer = answers.front();
        answers.pop_front();
        return answer;
    }

    void Beep(int hz, int ms) override { Out() << "beep: " << hz << ' ' << ms << '\n'; }

    std::ostream& Out() { return probe->Out(); }

    // Wraps the real dialog and adds the scripted Escape. It keeps a reference to Impl, which must
    // outlive it.
    struct CancellingDialog : IProgressDialog {
        CancellingDialog(std::unique_ptr<CQtProgressDialog> dialog, Impl& owner)
            : dialog_(std::move(dialog)), owner_(owner) {}
        void SetPercent(int percent) override {
            // Updated first, so the dialog has been given the percentage before the key is queued.
            dialog_->SetPercent(percent);
            // At or above, because progress may skip values: with cancel 50 and steps of 48 and
            // 52, the key is sent at 52. A negative cancelAt means no request.
            if (owner_.cancelAt >= 0 && percent >= owner_.cancelAt) {
                // Cleared at once, so later percentages do not send the key again.
                owner_.cancelAt = -1;
                // As the keyboard would deliver it: queued, and taken when the dialog looks for events.
                QWidget* target = &dialog_->Dialog();
                // postEvent takes ownership of both events, so they must come from new and must
                // not be deleted here.
                QCoreApplication::postEvent(target,
                                            new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
                QCoreApplication::postEvent(
                    target, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier));
            }
        }
        bool CheckCancel() override { return dialog_->CheckCancel(); }
        std::unique_ptr<CQtProgressDialog> dialog_;
        Impl& owner_;
    };

    // Looks the manager up in the probe's hub on each call and turns a missing one into a failed
    // command instead of a null dereference.
    CCloneRsIoManager& Driver() {
        CCloneRsIoManager* driver = GetCloneRsIoManager(&probe->Hub());
        if (!driver) throw ProbeError("the hub has no serial clone manager");
        return *driver;
    }
    CCloneFileIoManager& Files() {
        CCloneFileIoManager* files = GetCloneFileIoManager(&probe->Hub());
        if (!files) throw ProbeError("the hub has no clone-file manager");
        return *files;
    }
    // Runs one of the three flows, whose callbacks print before the result line does. The result
    // number is only printed: whatever value the flow returns, the command counts as successful,
    // so a script's transfers are judged by its output.
    void Run(int (CCloneRsIoDriver::*flow)()) {
        const int result = (Driver().*flow)();
        // Drops a cancel request the flow never reached, so it cannot hit a later transfer. Unused
        // answers stay queued for the next one.
        cancelAt = -1;
        Out() << "result: " << result << '\n';
    }

    // Null until Register. Out, Driver and Files use it unchecked, so no flow may run before that.
    CProbe* probe = nullptr;
    CQtTransferUi qt;
    CMemoryProfile profile;
    ProbeDocument document;
    std::deque<int> answers;
    // -1 means no request; 0 is a real value that fires on the first SetPercent.
    int cancelAt = -1;
};

CProbeTransfers::CProbeTransfers() : impl_(std::make_unique<Impl>()) {}

CProbeTransfers::~CProbeTransfers() = default;

std::unique_ptr<CT7ZRCloneManager> CProbeTransfers::CreateHub() {
    CloneRsIoServices services{&impl_->profile, impl_.get(), impl_.get(), nullptr, impl_.get()};
    auto hub = CreateT7ZRCloneHub({impl_.get(), &impl_->document}, services);
    // The document and the hub refer to each other, so this link can be set only once the hub
    // exists. A second CreateHub would point the document to the newer hub.
    impl_->document.hub = hub.get();
    return hub;
}

void CProbeTransfers::Register(CProbe& probe) {
    Impl& t = *impl_;
    t.probe = &probe;
    // Shared check for the 0|1 commands. Handlers run after Register has returned, so they copy
    // this lambda instead of referring to it.
    auto flag = [](const ProbeLine& line, const std::string& usage) {
        line.Expect(1, 1, usage);
        if (line.Word(0) != "0" && line.Word(0) != "1") throw ProbeError("usage: " + usage);
        return line.Word(0) == "1";
    };

    probe.Register("save", "save FILE", "write the image (0000-2FFF) as a clone data file; print the status",
                   [&t](CProbe& p, const ProbeLine& line) {
                       line.Expect(1, 1, "save FILE");
                       std::string status;
                       // How the save went is reported as text; the command itself fails just when
                       // a call throws, such as Files without a manager.
                       t.Files().SaveImage(status, line.Word(0), kFileSaveRanges, p.Hub().Image());
                       p.Out() << "save: " << status << '\n';
                   });
    probe.Register("load", "load FILE", "read a clone data file into the image (no decode); print the status",
                   [&t](CProbe& p, const ProbeLine& line) {
                       line.Expect(1, 1, "load FILE");
                       std::string status;
                       t.Files().LoadImage(status, line.Word(0), p.Hub().Image());
                       p.Out() << "load: " << status << '\n';
                   });
    probe.Register("device", "device N PATH", "COM<N> (1-4) is the device at PATH",
                   [&t](CProbe&, const ProbeLine& line) {
                       // The high limit allows a path with blanks, which the line splits into
                       // words; Tail(1) gives it back whole. "device 2 /tmp/a b" stores "/tmp/a b"
                       // for port 2.
                       line.Expect(2, 1000, "device N PATH");
                       const int port = ParseDecimalInt(line.Word(0), "port");
                       if (port < 1 || port > 4) throw ProbeError("port " + line.Word(0) + " is not 1 to 4");
                       t.profile.WriteProfileString(kProfileCommPort, ProfileDeviceEntry(port), line.Tail(1));
                   });
    probe.Register("port", "port N", "transfers use COM<N>", [&t](CProbe&, const ProbeLine& line) {
        line.Expect(1, 1, "port N");
        t.Driver().SetPort(ParseDecimalInt(line.Word(0), "port"));
    });
    probe.Register("speed", "speed 1|2", "normal (1) or high (2) speed",
                   [&t](CProbe&, const ProbeLine& line) {
                       line.Expect(1, 1, "speed 1|2");
                       if (line.Word(0) != "1" && line.Word(0) != "2") throw ProbeError("usage: speed 1|2");
                       t.Driver().SetSpeedMode(line.Word(0) == "2" ? 2 : 1);
                   });
    probe.Register("modified", "modified 0|1", "clear or set the document's modified flag",
                   [&t, flag](CProbe&, const ProbeLine& line) {
                       t.document.SetModifiedFlag(flag(line, "modified 0|1"));
                   });
    probe.Register("maker", "maker 0|1", "clear or set maker-reserved mode",
                   [flag](CProbe& p, const ProbeLine& line) {
                       p.Hub().model->SetMakerReserved(flag(line, "maker 0|1") ? 1 : 0);
                   });
    probe.Register("answer", "answer WORD...", "queue answers (OK, CANCEL, YES, NO) for the next prompts",
                   [&t](CProbe&, const ProbeLine& line) {
                       line.Expect(1, 1000, "answer WORD...");
                       // Collected apart first, so a wrong word leaves the queue untouched:
                       // "answer OK MAYBE" adds nothing, not even the OK.
                       std::deque<int> answers;
                       for (const std::string& word : line.Words()) {
                           if (word == "OK")
                               answers.push_back(IDOK);
                           else if (word == "CANCEL")
                               answers.push_back(IDCANCEL);
                           else if (word == "YES")
                               answers.push_back(IDYES);
                           else if (word == "NO")
                               answers.push_back(IDNO);
                           else
                               throw ProbeError("unknown answer \"" + word + "\" (OK, CANCEL, YES or NO)");
                       }
                       t.answers.insert(t.answers.end(), answers.begin(), answers.end());
                   });
    probe.Register("cancel", "cancel N", "press Escape in the next progress dialog once it shows N %",
                   [&t](CProbe&, const ProbeLine& line) {
                       line.Expect(1, 1, "cancel N");
                       const int percent = ParseDecimalInt(line.Word(0), "percentage");
                       if (percent < 0 || percent > 100)
                           throw ProbeError("percentage " + line.Word(0) + " is not 0 to 100");
                       // Replaces an earlier request that has not fired. It waits here until a
                       // flow runs, when SetPercent uses it or Run drops it.
                       t.cancelAt = percent;
                   });
    probe.Register("read", "read", "Clone Read; print what is shown, then the result",
                   [&t](CProbe&, const ProbeLine& line) {
                       line.Expect(0, 0, "read");
                       // Port, speed, answers and a cancel request come from earlier commands, so
                       // their lines must stand before this one.
                       t.Run(&CCloneRsIoDriver::CloneRead);
                   });
    probe.Register("write", "write", "Clone Write; print what is shown, then the result",
                   [&t](CProbe&, const ProbeLine& line) {
                       line.Expect(0, 0, "write");
                       t.Run(&CCloneRsIoDriver::CloneWrite);
                   });
    probe.Register("info", "info", "Information; print what is shown, then the result",
                   [&t](CProbe&, const ProbeLine& line) {
                       line.Expect(0, 0, "info");
                       t.Run(&CCloneRsIoDriver::ReadInformation);
                   });
}
