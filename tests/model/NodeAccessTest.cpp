/*
 * Exercises the functions that stand between the user interface and the node tree: finding a node
 * by dotted path, reading and writing a named child, filling combo boxes, filtering typed text and
 * guarding commands with a busy flag. Plain-field fakes stand in for the combo box and the
 * document, so tests can set and inspect their state. A shell context leads to the tree through
 * the document, its hub and the hub's radio data. The busy flag is global and outlives a test, so
 * the fixtures clear it afterwards.
 */
#include "model/NodeAccess.h"
#include "model/CloneManager.h"
#include "model/FreqNode.h"
#include "model/ModelManager.h"
#include "model/Shell.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

class FakeCombo : public IComboBox {
public:
    void ResetContent() override {
        items.clear();
        selected = -1;
    }
    void AddString(const std::string& text) override { items.push_back(text); }
    int GetCount() const override { return static_cast<int>(items.size()); }
    // at() throws for -1 as well, since the cast makes it a huge index, so a helper that asks for
    // the text of no selection fails its test.
    std::string GetItemText(int index) const override { return items.at(static_cast<size_t>(index)); }
    int GetCurSel() const override { return selected; }
    void SetCurSel(int index) override { selected = index; }

    std::vector<std::string> items;
    int selected = -1;
};

// A small tree: Mch.CH5 with a few settings, owned by the manager as the real one owns its nodes.
class SmallTree : public CRadioDataManager {
public:
    SmallTree() {
        CNode* mch = Make<CNode>(nullptr, "Mch");
        Make<CNode>(mch, "CH4");
        CNode* ch5 = Make<CNode>(mch, "CH5");
        Make<CT7ZRMchFreqNode>(ch5, "FreqRx");
        CNumNode* onOff = Make<CNumNode>(ch5, "ScnInc", 0, 0, 0, 255);
        onOff->AddText(0, "OFF");
        onOff->AddText(1, "ON");
        CNumNode* moni = Make<CNumNode>(ch5, "Moni", 5, 0, 0, 7);
        for (int i = 1; i <= 7; i += 2) moni->AddText(i, std::to_string(i));
        Make<CStringNode>(ch5, "Text", "CALL");
        CNumNode* numParent = Make<CNumNode>(ch5, "Group", 0, 0, 0, 1);
        Make<CBitNode>(numParent, "Flag");
    }

    // Creates a node of type T, lets the array own it and hangs it under parent, or under the root
    // when parent is null. Parents keep plain pointers; these stay good while the array grows,
    // because growth moves the unique_ptrs and not the nodes.
    template <class T, class... Args> T* Make(CNode* parent, Args&&... args) {
        nodes.push_back(std::make_unique<T>(std::forward<Args>(args)...));
        T* node = static_cast<T*>(nodes.back().get());
        if (parent)
            parent->AddChild(node);
        else
            AddToRoot(node);
        return node;
    }

    std::vector<std::unique_ptr<CNode>> nodes;
};

class FakeDocument : public IDocument {
public:
    void SetModifiedFlag(bool flag) override { modified = flag; }
    bool IsModifiedFlag() const override { return modified; }
    void RunFileNew() override { ++fileNews; }
    CCloneManager* GetHub() override { return hub; }

    CCloneManager* hub = nullptr;
    bool modified = false;
    int fileNews = 0;
};

class NodeAccessTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The tree has to be in the hub before root and ch5 are taken, as both point into it;
        // NodeAtPath throws if a step is missing.
        hub.radioData = std::make_unique<SmallTree>();
        document.hub = &hub;
        root = hub.radioData->GetRoot();
        ch5 = &NodeAtPath(*root, "Mch.CH5");
    }
    void TearDown() override { SetBusy(0); }

    CCloneManager hub;
    FakeDocument document;
    ShellContext shell{nullptr, &document};
    CNode* root = nullptr;
    CNode* ch5 = nullptr;
    FakeCombo combo;
};

// Checks the type of the exception and that its message holds the name. The type alone would not
// do: std::out_of_range is a logic_error too, so a failed at() inside a helper would also pass.
void ExpectLogicErrorNaming(const std::function<void()>& call, const std::string& name) {
    try {
        call();
        ADD_FAILURE() << "no exception for " << name;
    } catch (const std::logic_error& e) {
        EXPECT_NE(std::string(e.what()).find(name), std::string::npos) << e.what();
    }
}

TEST_F(NodeAccessTest, FindByPathWalksTheActiveDocumentsTree) {
    CNode* freq = FindByPath(shell, "Mch.CH5.FreqRx");
    ASSERT_NE(freq, nullptr);
    EXPECT_EQ(freq->GetName(), "FreqRx");
    EXPECT_EQ(FindByPath(shell, ""), root);
    EXPECT_EQ(FindByPath(shell, "Mch.CH5"), ch5);
    // Names are compared with case, and a doubled, leading or trailing dot leaves an empty step
    // that names no child. FreqRx exists under CH5 but must not be found through CH4.
    for (const char* missing : {"Mch.CH5.Nope", "Mch.CH6.FreqRx", "mch.CH5", "Mch..CH5", "Mch.CH5.", ".Mch",
                                "Mch.CH4.FreqRx", "Mch.CH5.FreqRx.X"})
        EXPECT_EQ(FindByPath(shell, missing), nullptr) << missing;

    shell.document = nullptr;
    EXPECT_EQ(FindByPath(shell, "Mch"), nullptr);
    EXPECT_EQ(FindByPath(shell, ""), nullptr);
    EXPECT_EQ(FindByPath(root, "Mch.CH5.FreqRx"), freq) << "an explicit root needs no document";
}

TEST_F(NodeAccessTest, CheckedAccessorsNameWhatIsMissing) {
    ExpectLogicErrorNaming([&] { NodeAtPath(*root, "Mch.CH5.FreqTx"); }, "Mch.CH5.FreqTx");
    ExpectLogicErrorNaming([&] { ChildOf(*ch5, "FreqTx"); }, "CH5.FreqTx");
    ExpectLogicErrorNaming([&] { SetChildInt(ch5, "Wid", 1); }, "Wid");
    ExpectLogicErrorNaming([&] { GetChildInt(ch5, "Wid"); }, "Wid");
    ExpectLogicErrorNaming([&] { SetChildText(ch5, "Wid", "ON"); }, "Wid");
    ExpectLogicErrorNaming([&] { GetChildText(ch5, "Wid"); }, "Wid");
    ExpectLogicErrorNaming([&] { SetChildTextFromCombo(ch5, "Wid", combo); }, "Wid");
    ExpectLogicErrorNaming([&] { FillComboFromTextMap(ch5, "Wid", combo); }, "Wid");
    ExpectLogicErrorNaming([&] { FillComboFromRange(ch5, "Wid", combo, 0, 1, 1); }, "Wid");
    ExpectLogicErrorNaming([&] { FillComboOnOff(ch5, "Wid", combo); }, "Wid");
    ExpectLogicErrorNaming([&] { GetChildInt(nullptr, "Wid"); }, "Wid");
    // A child of the wrong kind is the same kind of mistake.
    ExpectLogicErrorNaming([&] { SetChildString(ch5, "ScnInc", "x"); }, "ScnInc");
    ExpectLogicErrorNaming(
        [&] {
            std::string out;
            GetChildString(ch5, "ScnInc", out);
        },
        "ScnInc");
    ExpectLogicErrorNaming([&] { SetChildFreqText(ch5, "Text", "1"); }, "Text");
    ExpectLogicErrorNaming(
        [&] {
            std::string out;
            GetChildFreqText(ch5, "Text", out);
        },
        "Text");
}

TEST_F(NodeAccessTest, ChildAccessReadsAndWritesTheNamedChild) {
    SetChildInt(ch5, "ScnInc", 1);
    EXPECT_EQ(GetChildInt(ch5, "ScnInc"), 1);
    SetChildText(ch5, "ScnInc", "OFF");
    EXPECT_EQ(GetChildInt(ch5, "ScnInc"), 0);
    SetChildText(ch5, "ScnInc", "on"); // not in the table: unchanged
    std::string out;
    GetChildText(ch5, "ScnInc", out);
    EXPECT_EQ(out, "OFF");

    SetChildString(ch5, "Text", "HOME  ");
    GetChildString(ch5, "Text", out);
    EXPECT_EQ(out, "HOME");
    EXPECT_EQ(GetChildText(ch5, "Text"), "HOME");

    EXPECT_TRUE(SetChildFreqText(ch5, "FreqRx", "146.00625"));
    // The text is in MHz and the node holds Hz: 146.00625 x 1000000 = 146006250.
    EXPECT_EQ(GetChildInt(ch5, "FreqRx"), 146006250);
    GetChildFreqText(ch5, "FreqRx", out);
    EXPECT_EQ(out, "146.00625");
    // A frequency the node does not take is answered with false; an exception is kept for a wrong
    // or missing child.
    EXPECT_FALSE(SetChildFreqText(ch5, "FreqRx", "900"));

    // The parent may be a number node; its node part is used.
    auto* group = static_cast<CNumNode*>(ch5->GetChild("Group"));
    SetChildInt(group, "Flag", 5);
    EXPECT_EQ(GetChildInt(group, "Flag"), 1);
    EXPECT_FALSE(root->IsModifiedTree()) << "the helpers never mark nodes";
}

TEST_F(NodeAccessTest, ComboSelectionsBecomeTexts) {
    combo.items = {"OFF", "ON"};
    combo.selected = 1;
    SetChildTextFromCombo(ch5, "ScnInc", combo);
    EXPECT_EQ(GetChildInt(ch5, "ScnInc"), 1);
    combo.selected = -1; // no selection: the empty text, which no table holds
    SetChildTextFromCombo(ch5, "ScnInc", combo);
    EXPECT_EQ(GetChildInt(ch5, "ScnInc"), 1);

    combo.items = {"HOME", "WORK"};
    combo.selected = 1;
    SetChildStringFromCombo(ch5, "Text", combo);
    EXPECT_EQ(GetChildText(ch5, "Text"), "WORK");
    // Unlike the number node above, a string node takes any text, so the empty text clears it.
    combo.selected = -1;
    SetChildStringFromCombo(ch5, "Text", combo);
    EXPECT_EQ(GetChildText(ch5, "Text"), "");
}

TEST_F(NodeAccessTest, FillComboFromTextMapListsTheTableInOrder) {
    CNumNode table("Beep", 1, 0, 0, 255);
    // The values are added out of order, so the expected list can only come from the order of
    // adding. Value 1 belongs to the fourth text, hence selection 3.
    table.AddText(3, "PiPi");
    table.AddText(2, "Pi");
    table.AddText(0, "Null");
    table.AddText(1, "OFF");
    CNode parent("P");
    parent.AddChild(&table);
    combo.items = {"stale"};
    FillComboFromTextMap(&parent, "Beep", combo);
    EXPECT_EQ(combo.items, (std::vector<std::string>{"PiPi", "Pi", "Null", "OFF"}));
    EXPECT_EQ(combo.selected, 3);
    // "Pi" is the item itself, not the earlier "PiPi" that merely begins with it.
    table.SetInt(2);
    FillComboFromTextMap(&parent, "Beep", combo);
    EXPECT_EQ(combo.selected, 1);
    table.SetInt(9); // no text: nothing selected
    FillComboFromTextMap(&parent, "Beep", combo);
    EXPECT_EQ(combo.selected, -1);
}

TEST_F(NodeAccessTest, FillComboMatchesRegardlessOfCaseButPrefersTheExactItem) {
    CNumNode node("N", 1, 0, 0, 255);
    node.AddText(1, "On");
    CNode parent("P");
    parent.AddChild(&node);
    combo.items = {"OFF", "ON", "On"};
    // First 5 and last 4 make an empty range, and the final 0 keeps the preset items. ON at index
    // 1 already matches without regard to case, so index 2 shows that the exact item wins even
    // when it comes later.
    FillComboFromRange(&parent, "N", combo, 5, 4, 0); // adds nothing, selects
    EXPECT_EQ(combo.selected, 2);
    combo.items = {"OFF", "ON"};
    combo.selected = -1;
    FillComboFromRange(&parent, "N", combo, 5, 4, 0);
    EXPECT_EQ(combo.selected, 1) << "case is not regarded";
}

TEST_F(NodeAccessTest, FillComboFromRangeAddsTheTextsOfTheValuesAndRestoresTheValue) {
    FillComboFromRange(ch5, "Moni", combo, 0, 7, 1);
    EXPECT_EQ(combo.items, (std::vector<std::string>{"1", "3", "5", "7"}))
        << "values without text are skipped";
    EXPECT_EQ(GetChildInt(ch5, "Moni"), 5);
    EXPECT_EQ(combo.selected, 2);
    FillComboFromRange(ch5, "Moni", combo, 1, 1, 0); // appends without reset
    EXPECT_EQ(combo.items.size(), 5u);
    EXPECT_EQ(combo.selected, 2);

    SetChildInt(ch5, "ScnInc", 1);
    combo.items = {"stale"};
    FillComboOnOff(ch5, "ScnInc", combo);
    EXPECT_EQ(combo.items, (std::vector<std::string>{"OFF", "ON"}));
    EXPECT_EQ(combo.selected, 1);
    EXPECT_EQ(GetChildInt(ch5, "ScnInc"), 1);
}

TEST(TextFilters, KeepOnlyAllowedCharacters) {
    std::string text = "12a.5\t";
    EXPECT_EQ(KeepDecimalChars(text), 1);
    EXPECT_EQ(text, "12.5");
    EXPECT_EQ(KeepDecimalChars(text), 0);
    text = std::string("A\x01~\x7F\xE9 z");
    EXPECT_EQ(KeepPrintable(text), 1);
    EXPECT_EQ(text, "A~ z");
    text = "DTMF*#";
    EXPECT_EQ(KeepOnlyChars(text, "0123456789ABCD*#"), 1);
    EXPECT_EQ(text, "D*#");
}

TEST(TextFilters, LimitNameLengthCountsEscapesAsOneSymbol) {
    // A % and an escape letter count as one symbol, so AB%CDE at 3 keeps A, B and %C. %% is such a
    // pair too, and six % signs at 2 leave four. In AB%Q the % counts alone, as Q makes no escape,
    // and Q is the fourth symbol and goes. A lone % at the end also counts as one.
    const struct {
        const char* in;
        int max;
        const char* out;
        int changed;
    } cases[] = {
        {"AB%CDE", 3, "AB%C", 1}, {"A\tBCDE", 2, "ABCDE", 1}, // a dropped character: no cut in that call
        {"%%%%%%", 2, "%%%%", 1}, {"AB%", 3, "AB%", 0},       {"AB%Q", 3, "AB%", 1}, {"%P%A", 2, "%P%A", 0},
        {"ABC", 3, "ABC", 0},     {"ABC", 0, "", 1},          {"", 5, "", 0},        {"AB%C", 2, "AB", 1},
    };
    for (const auto& c : cases) {
        std::string text = c.in;
        EXPECT_EQ(LimitNameLength(text, c.max), c.changed) << c.in << " / " << c.max;
        EXPECT_EQ(text, c.out) << c.in << " / " << c.max;
    }
}

TEST(TextFilters, FormatDecimalsCutsNeverRounds) {
    // Letters are dropped, so 1a2.5x9 gives 12.5. Zeros are added only to a text without a point:
    // 7 becomes 7.000, while 5. and 3.14 stay as they are. With no decimals wanted the point goes
    // too.
    const struct {
        const char* in;
        int n;
        const char* out;
    } cases[] = {
        {"12.3456", 2, "12.34"}, {"7", 3, "7.000"}, {"7.9", 0, "7"}, {"0.999", 1, "0.9"},
        {"1a2.5x9", 1, "12.5"},  {"", 2, ".00"},    {"5.", 2, "5."}, {"3.14", 5, "3.14"},
    };
    for (const auto& c : cases) {
        std::string text = c.in;
        FormatDecimals(text, c.n);
        EXPECT_EQ(text, c.out) << c.in << " / " << c.n;
    }
}

TEST(TextFilters, ReplaceChars) {
    std::string text = "a,b;c,";
    ReplaceChars(text, "--", ",;");
    EXPECT_EQ(text, "a--b--c--");
    ReplaceChars(text, "", "-");
    EXPECT_EQ(text, "abc");
}

TEST(ParseScaled, RoundsTheFirstExtraDecimalAndCutsTheRest) {
    // The results follow from scaling ten times too far, rounding, and cutting the last digit:
    // 1.25 x 10 goes to 125 and 12, 2.96 to 296 and 29, but 2.99999 to 299.999, 300 and 30.
    // Negative numbers are cut towards zero, and reading stops at the comma or the e. A number too
    // large ends at 2147483647 / 10, cut to 214748364.
    const struct {
        const char* text;
        int scale;
        int result;
    } cases[] = {
        {"1.25", 10, 12},
        {"0.36", 10, 3},
        {"1.5", 10, 15},
        {"0.05", 100, 5},
        {"2.96", 10, 29},
        {"2.99999", 10, 30},
        {"", 10, 0},
        {"abc", 10, 0},
        {" 3", 1, 3},
        {"-1.25", 10, -12},
        {"1e3", 1, 1},
        {"12,5", 10, 120},
        {"99999999999", 1000, 214748364},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseScaled(c.text, c.scale), c.result) << c.text << " x " << c.scale;
}

class BusyTest : public ::testing::Test {
protected:
    void TearDown() override { SetBusy(0); }
};

TEST_F(BusyTest, TestAndSetReturnsTheOldValue) {
    // The old value tells the caller whether it got the flag: 0 means it was free, 1 that it was
    // already taken.
    EXPECT_EQ(TestAndSetBusy(), 0);
    EXPECT_EQ(g_busy, 1);
    EXPECT_EQ(TestAndSetBusy(), 1);
    EXPECT_EQ(g_busy, 1);
    SetBusy(0);
    EXPECT_EQ(g_busy, 0);
}

// A guarded command as the documents and editors run them.
int RunGuarded(int& runs, const std::function<void()>& body) {
    // Tries to take the flag; on every way out of the function the destructor gives it back, but
    // only if this guard had taken it.
    CBusyGuard guard;
    if (!guard.Acquired()) return 0;
    ++runs;
    body();
    return 1;
}

TEST_F(BusyTest, ASecondCommandWhileTheFirstRunsReturnsAtOnce) {
    int runs = 0;
    int inner = -1;
    RunGuarded(runs, [&] {
        inner = RunGuarded(runs, [] {});
        // The inner guard has already been destroyed here, so the flag is still 1 only if a guard
        // that acquired nothing releases nothing.
        EXPECT_EQ(g_busy, 1) << "the refused command leaves the flag of the first";
    });
    EXPECT_EQ(inner, 0);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(g_busy, 0);
}

TEST_F(BusyTest, EarlyReturnAndExceptionReleaseTheFlag) {
    auto earlyReturn = [](bool stop) {
        CBusyGuard guard;
        if (stop) return;
        ADD_FAILURE();
    };
    earlyReturn(true);
    EXPECT_EQ(g_busy, 0);

    int runs = 0;
    // Unwinding destroys the guard before the exception reaches the macro, so the flag is free
    // again by the next line.
    EXPECT_THROW(RunGuarded(runs, [] { throw std::runtime_error("failed"); }), std::runtime_error);
    EXPECT_EQ(g_busy, 0);
    EXPECT_EQ(RunGuarded(runs, [] {}), 1) << "the next command can run";
}

TEST_F(NodeAccessTest, SetDocumentModifiedMarksTheActiveDocument) {
    SetDocumentModified(shell, true);
    EXPECT_TRUE(document.modified);
    SetDocumentModified(shell, false);
    EXPECT_FALSE(document.modified);
    shell.document = nullptr;
    SetDocumentModified(shell, true); // no document: nothing to mark
    EXPECT_FALSE(document.modified);
}

TEST_F(NodeAccessTest, TheActiveEditionIsTheDocumentsModel) {
    EXPECT_EQ(GetActiveEdition(shell), kEditionLMR); // a hub without a model manager
    auto t7zr = CreateT7ZRHub(shell);
    document.hub = t7zr.get();
    t7zr->model->SetModel(kEditionPMR, 0);
    EXPECT_EQ(GetActiveEdition(shell), kEditionPMR);
    // The hub still holds PMR, but without a document no path leads to it and the default comes
    // back.
    shell.document = nullptr;
    EXPECT_EQ(GetActiveEdition(shell), kEditionLMR);
}

} // namespace
