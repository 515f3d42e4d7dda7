/*
 * Tests the hub that ties the managers together: attaching and destroying them, moving data
 * between image and tree, changing the edition and asking about maker reserve. In the main
 * fixture, logging subclasses replace the managers and write to one shared log, so a test can
 * compare the order of calls across managers as a list of strings. A scripted prompt answers the
 * message boxes, and a fake document records the modified flag and File New. Those tests usually
 * begin with Attach, which connects the managers and then empties the log. The T7ZRHubTest cases
 * build the hub through CreateT7ZRHub, so the real managers run.
 */
#include "model/CloneManager.h"
#include "model/ModelManager.h"
#include "model/Shell.h"
#include "model/StringTable.h"
#include "tests/support/ScriptedPrompt.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

// Managers that write what happens to them into one log.
class LoggedEeprom : public CT7ZREepromDataManager {
public:
    explicit LoggedEeprom(Log& log) : log_(log) {}
    ~LoggedEeprom() override { log_.push_back("delete eeprom"); }
    int Initialize() override {
        log_.push_back("init eeprom");
        // The real Initialize has to run, because it brings the image to the 0x3000 bytes that the
        // attach test expects.
        return CT7ZREepromDataManager::Initialize();
    }

private:
    Log& log_;
};

class LoggedDefaults : public CDefaultDataManager {
public:
    explicit LoggedDefaults(Log& log) : log_(log) {}
    ~LoggedDefaults() override { log_.push_back("delete defaults"); }
    int Initialize() override {
        log_.push_back("init defaults");
        return 1;
    }
    // Needs an attached hub, since GetHub is null before that. The second argument is neither used
    // nor logged, so the expected entries depend on the edition alone.
    int RestoreAll(int model, int) override {
        log_.push_back("RestoreAll " + std::to_string(model));
        // Stands for the default image: the edition bit of the restored edition.
        GetHub()->Image().SetBit(0x00A1, 4, model == 1);
        return 1;
    }

private:
    Log& log_;
};

class LoggedAdjust : public CAdjustDataManager {
public:
    explicit LoggedAdjust(Log& log) : log_(log) {}
    ~LoggedAdjust() override { log_.push_back("delete adjust"); }
    int Initialize() override {
        log_.push_back("init adjust");
        return 1;
    }

private:
    Log& log_;
};

class LoggedRadioData : public CRadioDataManager {
public:
    explicit LoggedRadioData(Log& log) : log_(log) {}
    ~LoggedRadioData() override { log_.push_back("delete radioData"); }
    // Attaching reaches this hook, so "init radioData" appears in the log without Initialize
    // itself being overridden.
    int BuildTree() override {
        log_.push_back("init radioData");
        return 1;
    }
    int Decode(CNode* root, CMemoryImage& image) override {
        log_.push_back("Decode");
        decodedRoot = root;
        decodedImage = &image;
        // Decode returns 5 and Encode 6, so a test can tell from the hub's result which of the two
        // calls it came from.
        return 5;
    }
    int Encode(CNode* root, CMemoryImage& image) override {
        log_.push_back("Encode");
        encodedRoot = root;
        encodedImage = &image;
        return 6;
    }
    // Borrowed pointers, kept only to compare the arguments with GetRoot() and Image() afterwards.
    CNode* decodedRoot = nullptr;
    CNode* encodedRoot = nullptr;
    CMemoryImage* decodedImage = nullptr;
    CMemoryImage* encodedImage = nullptr;

private:
    Log& log_;
};

class LoggedModel : public CT7ZRModelManager {
public:
    explicit LoggedModel(Log& log) : log_(log) {}
    ~LoggedModel() override { log_.push_back("delete model"); }
    // Logs "init model" when the descriptor is created during attach, and still lets the base
    // class build the real one.
    int CreateDescriptor() override {
        log_.push_back("init model");
        return CT7ZRModelManager::CreateDescriptor();
    }

private:
    Log& log_;
};

class LoggedObject : public CCloneManagerObject {
public:
    // The result is what Initialize will report: 0 plays a failing manager, any other number a
    // successful one.
    LoggedObject(Log& log, std::string name, int result)
        : log_(log), name_(std::move(name)), result_(result) {}
    ~LoggedObject() override { log_.push_back("delete " + name_); }
    int Initialize() override {
        log_.push_back("init " + name_);
        return result_;
    }

private:
    Log& log_;
    std::string name_;
    int result_;
};

class FakeDocument : public IDocument {
public:
    explicit FakeDocument(Log& log) : log_(log) {}
    ~FakeDocument() override { ++deleted; }
    void SetModifiedFlag(bool flag) override {
        modified = flag;
        log_.push_back(std::string("modified ") + (flag ? "1" : "0"));
    }
    bool IsModifiedFlag() const override { return modified; }
    void RunFileNew() override { log_.push_back("File New"); }
    CCloneManager* GetHub() override { return hub; }

    // Static, so the count can be read without touching a document that may already have been
    // deleted.
    static inline int deleted = 0;
    CCloneManager* hub = nullptr;
    // Starts as true so that clearing the flag shows up as a change.
    bool modified = true;

private:
    Log& log_;
};

class HubTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The static count survives from test to test, and each fixture's own document adds one
        // when it is destroyed, so it has to start from zero here.
        FakeDocument::deleted = 0;
        hub = std::make_unique<CT7ZRCloneManager>();
        hub->eeprom = std::make_unique<LoggedEeprom>(log);
        hub->defaults = std::make_unique<LoggedDefaults>(log);
        hub->adjust = std::make_unique<LoggedAdjust>(log);
        auto radio = std::make_unique<LoggedRadioData>(log);
        // The raw pointer is taken before the move, because the tests need the recording fields of
        // the subclass while the hub owns the object.
        radioData = radio.get();
        hub->radioData = std::move(radio);
        hub->model = std::make_unique<LoggedModel>(log);
        hub->rsIo = std::make_unique<LoggedObject>(log, "rsIo", 1);
        // 77 differs from the 1 of the other managers, which makes the last Initialize result
        // recognisable in what AttachManagers returns.
        hub->fileIo = std::make_unique<LoggedObject>(log, "fileIo", 77);
        // Document and prompt are members of the fixture; the hub only points at them and must not
        // delete them.
        hub->document = &document;
        hub->prompt = &prompt;
        document.hub = hub.get();
    }
    // Clears the "init" entries, so that a test's log holds only the calls it causes itself.
    void Attach() {
        hub->AttachManagers();
        log.clear();
    }

    // Declared before the hub and therefore destroyed after it: the managers still write their
    // "delete" entries while the hub is going away.
    Log log;
    // Every box a test does not answer is a failure.
    CScriptedPrompt prompt{CScriptedPrompt::Otherwise::kFail};
    FakeDocument document{log};
    std::unique_ptr<CT7ZRCloneManager> hub;
    LoggedRadioData* radioData = nullptr;
};

TEST_F(HubTest, AttachManagersInitialisesEveryManagerInOrder) {
    // Set beforehand so that the final check for 0 proves that attaching resets the flag.
    hub->model->SetMakerReserved(1);
    EXPECT_EQ(hub->AttachManagers(), 77) << "the last Initialize result";
    EXPECT_EQ(log, (Log{"init eeprom", "init defaults", "init adjust", "init radioData", "init model",
                        "init rsIo", "init fileIo"}));
    // The casts give the list one element type; without them the range cannot be deduced from
    // pointers to different classes.
    for (CCloneManagerObject* manager :
         {static_cast<CCloneManagerObject*>(hub->eeprom.get()),
          static_cast<CCloneManagerObject*>(hub->defaults.get()),
          static_cast<CCloneManagerObject*>(hub->adjust.get()),
          static_cast<CCloneManagerObject*>(hub->radioData.get()),
          static_cast<CCloneManagerObject*>(hub->model.get()), hub->rsIo.get(), hub->fileIo.get()})
        EXPECT_EQ(manager->GetHub(), hub.get());
    EXPECT_EQ(hub->Image().GetSize(), 0x3000u);
    // The image is the eeprom manager itself, seen through its CMemoryImage base, and not a copy.
    EXPECT_EQ(&hub->Image(), static_cast<CMemoryImage*>(hub->eeprom.get()));
    EXPECT_EQ(hub->model->GetModel(), kEditionLMR);
    EXPECT_EQ(hub->model->IsMakerReserved(), 0);
}

TEST_F(HubTest, AttachManagersReportsAFailureOfAnyManager) {
    hub->rsIo = std::make_unique<LoggedObject>(log, "rsIo", 0);
    EXPECT_EQ(hub->AttachManagers(), 0) << "rsIo failed, though fileIo, the last, did not";
    EXPECT_EQ(log.back(), "init fileIo") << "the managers after it are attached all the same";
    EXPECT_EQ(hub->fileIo->GetHub(), hub.get());
}

TEST_F(HubTest, AMissingManagerIsAProgrammingError) {
    hub->adjust.reset();
    // The reset above has just logged "delete adjust", which would spoil the check for an empty
    // log.
    log.clear();
    try {
        hub->AttachManagers();
        FAIL() << "no exception";
    } catch (const std::logic_error& e) {
        EXPECT_NE(std::string(e.what()).find("adjust"), std::string::npos) << e.what();
    }
    // adjust is third in the order, yet not even eeprom was initialised, so the check for missing
    // managers comes before the first Initialize.
    EXPECT_TRUE(log.empty()) << "nothing was initialised";
}

TEST_F(HubTest, DestroyingTheHubDeletesEachManagerOnceAndNeverTheDocument) {
    Attach();
    hub.reset();
    // Deletion follows the same order as initialisation, not the reverse.
    EXPECT_EQ(log, (Log{"delete eeprom", "delete defaults", "delete adjust", "delete radioData",
                        "delete model", "delete rsIo", "delete fileIo"}));
    EXPECT_EQ(FakeDocument::deleted, 0);
}

TEST_F(HubTest, ResetToDefaultsRestoresTheCurrentEditionThenDecodes) {
    Attach();
    // Edition 1 differs from the one attaching leaves, so "RestoreAll 1" below proves that the
    // reset asks the model for its current edition.
    hub->model->SetModel(1, 0);
    EXPECT_TRUE(log.empty()) << "SetModel without notify touches neither image nor tree";
    // The 5 is the result of Decode; the 1 from RestoreAll is not passed on.
    EXPECT_EQ(hub->ResetToDefaults(), 5);
    EXPECT_EQ(log, (Log{"RestoreAll 1", "Decode"}));
    EXPECT_EQ(radioData->decodedRoot, radioData->GetRoot());
    EXPECT_EQ(radioData->decodedImage, &hub->Image());
}

TEST_F(HubTest, CollectAndDistributeUseTheTreeAndTheImage) {
    Attach();
    EXPECT_EQ(hub->CollectImage(), 6);
    EXPECT_EQ(radioData->encodedRoot, radioData->GetRoot());
    EXPECT_EQ(radioData->encodedImage, &hub->Image());
    EXPECT_EQ(hub->DistributeImage(), 5);
    EXPECT_EQ(log, (Log{"Encode", "Decode"}));
}

TEST_F(HubTest, SetModelClampsAndWithNotifyShowsTheNewEditionsDefaults) {
    Attach();
    // Out-of-range editions end at the nearest valid one: 5 becomes kEditionPMR and -3 becomes
    // kEditionLMR.
    hub->model->SetModel(5, 0);
    EXPECT_EQ(hub->model->GetModel(), kEditionPMR);
    hub->model->SetModel(-3, 0);
    EXPECT_EQ(hub->model->GetModel(), kEditionLMR);
    EXPECT_TRUE(log.empty());
    hub->model->SetModel(1, 1);
    EXPECT_EQ(log, (Log{"RestoreAll 1", "Decode"}));
    EXPECT_EQ(hub->Image().GetBit(0x00A1, 4), 1);
}

TEST_F(HubTest, ChangeModelAnsweredNoChangesNothing) {
    Attach();
    // Only Yes counts as consent, so Cancel must have the same effect as No.
    for (int answer : {IDNO, IDCANCEL}) {
        prompt.answers = {answer};
        EXPECT_EQ(hub->model->ChangeModel(1, 1), 0);
        EXPECT_EQ(hub->model->GetModel(), kEditionLMR);
        EXPECT_TRUE(document.modified);
        EXPECT_TRUE(log.empty());
    }
    ASSERT_EQ(prompt.Texts().size(), 2u);
    EXPECT_EQ(prompt.Texts()[0], "Change model \n\nAll data will be lost.\n\n      OK? \n");
    EXPECT_EQ(prompt.Styles()[0], MB_YESNO) << "Yes and No, no icon";
}

TEST_F(HubTest, ChangeModelAnsweredYesResetsClearsTheFlagAndRunsFileNew) {
    Attach();
    prompt.answers = {IDYES};
    EXPECT_EQ(hub->model->ChangeModel(1, 1), 1);
    EXPECT_EQ(hub->model->GetModel(), kEditionPMR);
    // The flag is cleared after the reset and before File New, so File New already meets an
    // unmodified document.
    EXPECT_EQ(log, (Log{"RestoreAll 1", "Decode", "modified 0", "File New"}));
    EXPECT_FALSE(document.modified);

    log.clear();
    EXPECT_EQ(hub->model->ChangeModel(0, 0), 1) << "without asking";
    // Still the one box from the first call: a second argument of 0 skips the question but not the
    // reset.
    EXPECT_EQ(prompt.Texts().size(), 1u);
    EXPECT_EQ(log, (Log{"RestoreAll 0", "Decode", "modified 0", "File New"}));
}

// The model keeps no document of its own: a hub without one changes the edition and resets no one.
TEST_F(HubTest, ChangeModelWithoutADocumentOnlyChangesTheEdition) {
    Attach();
    hub->document = nullptr;
    EXPECT_EQ(hub->model->ChangeModel(1, 0), 1);
    EXPECT_EQ(hub->model->GetModel(), kEditionPMR);
    // The data is reset as usual; only the two document steps drop out.
    EXPECT_EQ(log, (Log{"RestoreAll 1", "Decode"}));
}

// Compared character for character with both the box and string 5010, so spaces and line breaks
// count.
const char* const kCaution = "\n        CAUTION ! 'Maker reserve' is activated now.        \n\n\n        Use "
                             "the original cloning data whitch "
                             "you read out,        \n\n        otherwise the transceiver will not work "
                             "properly        \n\n        and all "
                             "items must be readjusted.        ";

TEST_F(HubTest, ConfirmMakerReserveSetsTheFlagOnlyOnOkOrYes) {
    Attach();
    // IDOK has to stay last: it sets the flag, and from then on no box is shown to take a further
    // answer.
    const struct {
        int answer;
        int set;
    } cases[] = {{IDCANCEL, 0}, {IDNO, 0}, {IDOK, 1}};
    for (const auto& c : cases) {
        prompt.answers = {c.answer};
        EXPECT_EQ(hub->ConfirmMakerReserve(MB_YESNO), c.answer);
        EXPECT_EQ(hub->model->IsMakerReserved(), c.set) << c.answer;
    }
    ASSERT_EQ(prompt.Texts().size(), 3u);
    EXPECT_EQ(prompt.Texts()[0], kCaution);
    EXPECT_EQ(LoadString(5010), kCaution);
    for (unsigned style : prompt.Styles())
        EXPECT_EQ(style, MB_ICONWARNING | MB_OKCANCEL) << "whatever the caller asks";

    // Once set, no box: the answer is 2 as for Cancel.
    EXPECT_EQ(hub->ConfirmMakerReserve(), IDCANCEL);
    // The count has not moved, so the IDCANCEL above came from the hub and not from the prompt.
    EXPECT_EQ(prompt.Texts().size(), 3u);
    EXPECT_EQ(hub->model->IsMakerReserved(), 1);
}

TEST_F(HubTest, GenericHubShowsTheStyleItIsGivenAndAcceptsYes) {
    CCloneManager generic;
    generic.prompt = &prompt;
    generic.model = std::make_unique<CT7ZRModelManager>();
    // Only the model takes part here, so it is initialised directly instead of through
    // AttachManagers.
    generic.model->Initialize();
    prompt.answers = {IDYES};
    EXPECT_EQ(generic.ConfirmMakerReserve(MB_YESNO | MB_ICONQUESTION), IDYES);
    EXPECT_EQ(prompt.Styles().back(), MB_YESNO | MB_ICONQUESTION);
    EXPECT_EQ(generic.model->IsMakerReserved(), 1);
}

TEST(Hub, TheImageHolderStartsWith64KAndShrinksWhenAttached) {
    CT7ZREepromDataManager eeprom;
    EXPECT_EQ(eeprom.GetSize(), 65536u);
    EXPECT_EQ(eeprom.GetHub(), nullptr);
    // A non-zero byte inside the later 0x3000 range: reading 0 afterwards shows that Initialize
    // clears the contents as well as changing the size.
    eeprom.SetByte(0x10, 1);
    EXPECT_EQ(eeprom.Initialize(), 1);
    EXPECT_EQ(eeprom.GetSize(), 0x3000u);
    EXPECT_EQ(eeprom.GetByte(0x10), 0);
}

TEST(Hub, WithoutAPromptEveryQuestionIsRefused) {
    CCloneManager generic;
    generic.model = std::make_unique<CT7ZRModelManager>();
    generic.model->Initialize();
    EXPECT_EQ(generic.ConfirmMakerReserve(MB_OKCANCEL), IDCANCEL);
    EXPECT_EQ(generic.model->IsMakerReserved(), 0);
    // The refusal depends on the buttons: IDNO for a box without Cancel, IDCANCEL for one that has
    // it.
    EXPECT_EQ(ShowMessageBox(nullptr, "x", MB_YESNO), IDNO);
    EXPECT_EQ(ShowMessageBox(nullptr, "x", MB_YESNOCANCEL), IDCANCEL);
}

// The model's own hub, as the document builds it.
class T7ZRHubTest : public ::testing::Test {
protected:
    void SetUp() override { FakeDocument::deleted = 0; }
    Log log;
    FakeDocument document{log};
};

TEST_F(T7ZRHubTest, CreateAttachesTheModelsManagers) {
    auto rsIo = std::make_unique<LoggedObject>(log, "rsIo", 1);
    auto fileIo = std::make_unique<LoggedObject>(log, "fileIo", 1);
    CCloneManagerObject* rsIoRaw = rsIo.get();
    auto hub = CreateT7ZRHub({.document = &document}, std::move(rsIo), std::move(fileIo));
    // Only the two managers passed in write to the log; the others are the real ones.
    EXPECT_EQ(log, (Log{"init rsIo", "init fileIo"}));
    EXPECT_EQ(hub->rsIo.get(), rsIoRaw);
    EXPECT_EQ(rsIoRaw->GetHub(), hub.get());
    EXPECT_EQ(hub->document, &document);
    EXPECT_EQ(hub->Image().GetSize(), 0x3000u);
    // ASSERT stops at the first non-zero byte instead of reporting up to 12288 failures.
    for (uint32_t a = 0; a < 0x3000; ++a) ASSERT_EQ(hub->Image().GetByte(a), 0) << a;
    EXPECT_EQ(hub->model->GetModel(), kEditionLMR);
    EXPECT_EQ(hub->model->IsMakerReserved(), 0);
    EXPECT_NE(dynamic_cast<CT7ZRModelInfo*>(hub->model->GetDescriptor()), nullptr);
    hub.reset();
    EXPECT_EQ(FakeDocument::deleted, 0);
}

TEST_F(T7ZRHubTest, TheHubAsksThePromptItIsGiven) {
    // Every box a test does not answer is a failure.
    CScriptedPrompt prompt{CScriptedPrompt::Otherwise::kFail};
    prompt.answers = {IDOK};
    auto hub = CreateT7ZRHub({&prompt, &document});
    EXPECT_EQ(hub->prompt, &prompt);
    EXPECT_EQ(hub->ConfirmMakerReserve(), IDOK);
    EXPECT_EQ(prompt.Texts().size(), 1u);
    EXPECT_EQ(hub->model->IsMakerReserved(), 1);
}

TEST_F(T7ZRHubTest, TheEditionTravelsInBit4Of0x00A1) {
    auto hub = CreateT7ZRHub({.document = &document});
    // 0x10 sets bit 4 alone and 0xEF below sets every bit except it, so together they show that no
    // other bit of the byte affects the edition.
    hub->Image().SetByte(0x00A1, 0x10);
    hub->DistributeImage();
    EXPECT_EQ(hub->model->GetModel(), kEditionPMR) << "decode takes the edition from the image";
    hub->Image().SetByte(0x00A1, 0xEF);
    hub->DistributeImage();
    EXPECT_EQ(hub->model->GetModel(), kEditionLMR);

    // Without notify the image stays as it is, with bit 4 still 0 from 0xEF, so the 1 read below
    // can only come from CollectImage.
    hub->model->SetModel(1, 0);
    hub->CollectImage();
    EXPECT_EQ(hub->Image().GetBit(0x00A1, 4), 1) << "encode writes the edition first";
    hub->model->SetModel(0, 0);
    hub->CollectImage();
    EXPECT_EQ(hub->Image().GetBit(0x00A1, 4), 0);
}

} // namespace
