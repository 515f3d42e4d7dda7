/*
 * Tests the Common 1 page in both editions: its template, its loading and storing, its visibility
 * rules, its input filters and its printout. Each test writes node values, opens a form on the
 * same document, may change the form's text members and stores, then reads the nodes again. The
 * parameter is the edition, and expected values branch on it where the editions differ. Loading
 * takes a snapshot, so node values have to be set before the form is opened.
 */
#include "editors/forms/Common1Form.h"
#include "MchFormSupport.h"
#include "PrintRows.h"
#include "editors/forms/DialogTemplate.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace mch_test;

// Each test gets a new document of the edition under test, so no values carry over from one test
// to the next.
class Common1 : public ::testing::TestWithParam<int> {
protected:
    Common1() : doc(GetParam()) {}
    CNode& Group() { return NodeAtPath(doc.Root(), "CommonSet.Common1"); }
    int Get(const char* name) { return GetChildInt(&Group(), name); }
    std::string Str(const char* name) {
        std::string s;
        GetChildString(&Group(), name, s);
        return s;
    }
    void SetMakerAccess(int on) { SetChildInt(&NodeAtPath(doc.Root(), "MakerR"), "SetModeAcs", on); }
    // Returns a form already loaded from the current tree. Calling it again is the way to see
    // nodes that were changed since.
    CT7ZRCommon1Form Open() {
        CT7ZRCommon1Form form(GetParam());
        form.Load(doc.Root());
        return form;
    }
    bool Lmr() const { return GetParam() == kEditionLMR; }

    MchDoc doc;
};

TEST_P(Common1, TemplateNamesAndLimits) {
    const CDialogTemplate& t = Common1Template();
    EXPECT_EQ(t.id, 29004);
    EXPECT_STREQ(t.caption, "Common 1");
    struct Named {
        int id;
        const char* name;
        int limit;
    };
    // The names come from the template as a screen reader would get them, so the two comment
    // fields are known only by their number labels. The limits are the most characters a field
    // takes: 4 and 6 match the password lengths that Store insists on.
    const Named named[] = {
        {kC1UserPassword, "User Password", 4},
        {kC1DealerPasscode, "Dealer Passcode", 6},
        {kC1AutoResetA, "Auto Reset Timer A", 10},
        {kC1Inactive, "Inactive Timer", 10},
        {kC1TotTimer, "TOT Timer", 10},
        {kC1PenaltyTimer, "Penalty Timer", 10},
        {kC1Comment1, "(1)", 16},
        {kC1Comment2, "(2)", 16},
        {kC1PwrOnPassword, "PWR ON Password", 0},
        {kC1SetModeAccess, "Set Mode Access", 0},
        {kC1IdOut, "ID Out", 0},
        {kC1Beep, "Beep", 0},
    };
    for (const Named& n : named) {
        EXPECT_EQ(AccessibleName(t, ControlIndex(t, n.id)), n.name);
        EXPECT_EQ(FindControl(t, n.id).limit, n.limit) << n.id;
    }
}

TEST_P(Common1, OpeningShowsTimersInSecondsAndOffForZero) {
    // The stored numbers are whole seconds, so 12 is shown as 12.000 without scaling. Zero becomes
    // OFF for the auto reset timer but stays a number for the TOT timer.
    SetChildInt(&Group(), "AutoResTimA", 0);
    SetChildInt(&Group(), "AutoResTimB", 12);
    SetChildInt(&Group(), "TotTim", 0);
    SetChildInt(&Group(), "PenaltyTim", 255);
    SetChildString(&Group(), "UsrPswd", "0815");
    SetChildString(&Group(), "Comment1", "Fleet 7");
    CT7ZRCommon1Form form = Open();
    EXPECT_EQ(form.autoResetA, "OFF");
    EXPECT_EQ(form.autoResetB, "12.000");
    EXPECT_EQ(form.totTimer, "0.000"); // the TOT timer never says OFF
    EXPECT_EQ(form.penaltyTimer, "255.000");
    EXPECT_EQ(form.userPassword, "0815"); // the page shows the passwords as they are
    EXPECT_EQ(form.comment1, "Fleet 7");
}

TEST_P(Common1, PasswordsOfTheWrongLengthAreNotStored) {
    SetChildString(&Group(), "UsrPswd", "1111");
    SetChildString(&Group(), "DealerPscd", "222222");
    struct Case {
        const char* user;
        const char* dealer;
        const char* storedUser;
        const char* storedDealer;
    };
    // A password is stored only at its exact length, 4 for the user and 6 for the dealer;
    // otherwise the old one stays. All rows share one document, so the accepted pair has to come
    // last: any row after it would find 1234 and 123456 as the old values.
    const Case cases[] = {
        {"123", "12345", "1111", "222222"},
        {"", "1234567", "1111", "222222"},
        {"1234", "123456", "1234", "123456"},
    };
    for (const Case& c : cases) {
        CT7ZRCommon1Form form = Open();
        form.userPassword = c.user;
        form.dealerPasscode = c.dealer;
        form.Store(doc.Root());
        EXPECT_EQ(Str("UsrPswd"), c.storedUser) << c.user;
        EXPECT_EQ(Str("DealerPscd"), c.storedDealer) << c.dealer;
    }
}

TEST_P(Common1, TimerTextsAreReadAsWholeSeconds) {
    struct Case {
        const char* text;
        int value;
    };
    // The results fit rounding to tenths and then dropping the fraction: 1.96 becomes 2.0 and
    // gives 2, 1.94 becomes 1.9 and gives 1, and 2.5 gives 2. Text without a number gives 0, an
    // exponent is not read, and values are held within 0 to 255.
    const Case cases[] = {
        {"2.5", 2}, {"1.96", 2},  {"1.94", 1}, {"OFF", 0},
        {"abc", 0}, {"300", 255}, {"-3", 0},   {"99999999999999999999", 255},
        {"nan", 0}, {"inf", 0},   {"1e30", 1},
    };
    for (const Case& c : cases) {
        // No case expects 7, so a Store that left the node alone would fail for every text.
        SetChildInt(&Group(), "TotTim", 7);
        CT7ZRCommon1Form form = Open();
        form.totTimer = c.text;
        form.inactive = c.text;
        form.Store(doc.Root());
        EXPECT_EQ(Get("TotTim"), c.value) << c.text;
        EXPECT_EQ(Get("InATim"), c.value) << c.text; // greyed out in LMR, stored all the same
    }
}

TEST_P(Common1, DealerControlsShowOnlyWhenMakerReservedOpensThem) {
    for (int access : {0, 1}) {
        SetMakerAccess(access);
        // Two nodes carry the name SetModeAcs. The one under MakerR decides whether the dealer
        // controls are shown, while this one is the value of the box itself.
        SetChildInt(&Group(), "SetModeAcs", 1);
        CT7ZRCommon1Form form = Open();
        for (int id : {kC1DealerPasscodeLabel, kC1DealerPasscode, kC1SetModeAccess})
            EXPECT_EQ(form.IsVisible(id), access == 1) << id;
        EXPECT_TRUE(form.IsVisible(kC1UserPassword));
        // Hidden, the box still stores what it loaded.
        form.Store(doc.Root());
        EXPECT_EQ(Get("SetModeAcs"), 1);
    }
}

TEST_P(Common1, LmrGreysTheInactiveTimerAndSendsItsIdInDtmf) {
    CT7ZRCommon1Form form = Open();
    EXPECT_EQ(form.IsEnabled(kC1Inactive), !Lmr());
    EXPECT_EQ(form.IsEnabled(kC1InactiveLabel), !Lmr());
    EXPECT_TRUE(form.IsEnabled(kC1TotTimer));
    // The label is changed only when values go out to the controls, so the test reads it from the
    // exchange object; the template keeps the plain ID Out in both editions.
    CValueExchange dx(false);
    form.Exchange(dx);
    EXPECT_EQ(dx.TextOf(kC1IdOut), Lmr() ? "ID Out (DTMF)" : "ID Out");
}

TEST_P(Common1, FiltersKeepDigitsInPasswordsAndPrintableTextInComments) {
    struct Case {
        int id;
        const char* typed;
        int caret;
        const char* kept;
        int keptCaret;
    };
    // The caret moves back by one for each character removed before it: in 9x87 with the caret
    // after x, dropping x leaves it after the 9. Deleting a control character counts the same way,
    // and clean text leaves the caret alone.
    const Case cases[] = {
        {kC1UserPassword, "12a", 3, "12", 2},      {kC1DealerPasscode, "9x87", 2, "987", 1},
        {kC1Comment1, "A\tB", 2, "AB", 1},         {kC1Comment2, "ok \x7f", 4, "ok ", 3},
        {kC1Comment1, "Fleet 7", 7, "Fleet 7", 7},
    };
    // The filters are kept in a local variable because the pointer found below points into it.
    auto filters = CT7ZRCommon1Form::Filters();
    for (const Case& c : cases) {
        const TextFilter* filter = nullptr;
        for (const auto& [id, f] : filters)
            if (id == c.id) filter = &f;
        ASSERT_NE(filter, nullptr) << c.id;
        // Start and end are equal, which means a bare caret with no selected text.
        CEditState state{c.typed, c.caret, c.caret};
        ApplyLiveFilter(*filter, state);
        EXPECT_EQ(state.text, c.kept);
        EXPECT_EQ(state.start, c.keptCaret) << c.typed;
    }
}

using Rows = std::vector<std::vector<std::string>>;

TEST_P(Common1, PrintShowsTheRowsOfTheEditionWithThePasswordsMasked) {
    SetChildString(&Group(), "UsrPswd", "0815");
    SetChildString(&Group(), "DealerPscd", "470011");
    SetChildInt(&Group(), "PwrOnPswd", 1);
    SetChildInt(&Group(), "AutoResTimA", 0);
    SetChildInt(&Group(), "AutoResTimB", 12);
    SetChildInt(&Group(), "InATim", 60);
    SetChildInt(&Group(), "TotTim", 0);
    SetChildInt(&Group(), "PenaltyTim", 5);
    SetChildInt(&Group(), "IdOut", 1);
    SetChildInt(&Group(), "BeepOn", 0);
    SetChildString(&Group(), "Comment1", "Fleet 7");
    SetChildString(&Group(), "Comment2", "");
    // Both settings of the maker access run on one document, so the expected rows are built anew
    // in each pass from the access and the edition.
    for (int access : {0, 1}) {
        SetMakerAccess(access);
        SetChildInt(&Group(), "SetModeAcs", 1);
        auto printed = print_test::PrintOnePage([&](CPrinterDC& dc, CRect area) {
            CT7ZRCommon1Print(doc.Root(), GetParam()).PrintSettings(dc, area);
        });
        // The stored passwords 0815 and 470011 must appear only as asterisks on paper, here one
        // for each character.
        Rows rows = {{"User Password", "****"}};
        if (access) rows.push_back({"Dealer Passcode", "******"});
        rows.push_back({"PWR ON Password", "ON"});
        if (access) rows.push_back({"Set Mode Access", "Enable"});
        rows.push_back({"Auto Reset Timer A", "OFF"});
        rows.push_back({"Auto Reset Timer B", "12.000"});
        // The page only greys the inactive timer in LMR, whereas the printout leaves its row out
        // altogether.
        if (!Lmr()) rows.push_back({"Inactive Timer", "60.000"});
        rows.push_back({"TOT Timer", "0.000"});
        rows.push_back({"TOT Penalty Timer", "5.000"});
        rows.push_back({Lmr() ? "TOT ID Out (DTMF)" : "TOT ID Out", "ON"});
        rows.push_back({"TOT Beep", "OFF"});
        rows.push_back({"Clone Comment(1)", "Fleet 7"});
        rows.push_back({"Clone Comment(2)", ""});
        EXPECT_EQ(print_test::Body(printed), rows) << "maker access " << access;
        // The page begins with a row of blank cells that the expected rows above do not contain.
        EXPECT_EQ(printed.texts[0], (std::vector<std::string>{" ", " "}));
        // 15 and 18 widths of "W", one line per row, from the area's left edge.
        for (size_t r = 0; r < printed.frames.size(); ++r) {
            const auto& cells = printed.frames[r];
            ASSERT_EQ(cells.size(), 2u);
            EXPECT_EQ(cells[0].Width(), 15 * printed.w);
            EXPECT_EQ(cells[1].left, cells[0].right);
            EXPECT_EQ(cells[1].Width(), 18 * printed.w);
            EXPECT_EQ(cells[0].Height(), printed.lineStep);
            // A row starts exactly where the one above ends, so the frames meet without a gap or
            // an overlap.
            if (r > 0) {
                EXPECT_EQ(cells[0].top, printed.frames[r - 1][0].bottom);
            }
        }
    }
    // The image and the tree keep the passwords as they are.
    std::string kept;
    GetChildString(&Group(), "UsrPswd", kept);
    EXPECT_EQ(kept, "0815");
}

// Runs each test above once per edition; the function gives the runs readable names in place of
// index numbers.
INSTANTIATE_TEST_SUITE_P(Editions, Common1, ::testing::Values(kEditionLMR, kEditionPMR),
                         [](const auto& info) { return info.param == kEditionLMR ? "LMR" : "PMR"; });

} // namespace
