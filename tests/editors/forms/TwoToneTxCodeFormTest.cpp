/*
 * Tests the two-tone transmit code dialog: typed periods and frequencies go through Store into the
 * node 2ToneCodeCH.TXCode, and the print rows are read back from the document. The code type
 * decides what can be edited and what is printed, but not what is stored: with a group code the
 * second tone is disabled and left out of print, yet Store still writes it.
 */
#include "editors/forms/TwoToneTxCodeForm.h"
#include "MchFormSupport.h"
#include "model/ModelManager.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace mch_test;

class TwoToneTxCode : public ::testing::Test {
protected:
    TwoToneTxCode() : doc(kEditionLMR) {}
    CNode& Code() { return NodeAtPath(doc.Root(), "2ToneCodeCH.TXCode"); }
    int Get(const char* name) { return GetChildInt(&Code(), name); }
    CT7ZR2ToneTxCodeDlgForm Open() {
        CT7ZR2ToneTxCodeDlgForm form;
        form.Load(doc.Root());
        return form;
    }

    MchDoc doc;
};

TEST_F(TwoToneTxCode, PeriodsAreScaledAndLimited) {
    // Periods are stored in steps of 0.1 s after rounding to two decimals: 1.294 becomes 1.29,
    // which is 12.9 steps and is cut to 12, while 1.296 becomes 1.30 and gives 13. Results are
    // limited to 0..255, and text with no number counts as 0.
    const std::pair<const char*, int> cases[] = {
        {"1.0", 10},
        {"1.25", 12},
        {"1.294", 12},
        {"1.296", 13}, // the extra digit rounds, the rest is cut
        {"25.5", 255},
        {"25.6", 255},
        {"100", 255},
        {"-1", 0},
        {"", 0},
        {"nan", 0},
        {"99999999999999999999", 255},
        {"-99999999999999999999", 0},
    };
    for (auto [typed, stored] : cases) {
        CT7ZR2ToneTxCodeDlgForm form = Open();
        form.firstPeriod = typed;
        form.secondPeriod = typed;
        form.Store(doc.Root());
        EXPECT_EQ(Get("1stTonPeriod"), stored) << typed;
        EXPECT_EQ(Get("2ndTonPeriod"), stored) << typed;
    }
}

TEST_F(TwoToneTxCode, FrequenciesSnapToTheEncoderStep) {
    CT7ZR2ToneTxCodeDlgForm form = Open();
    form.firstFrequency = "1001";
    // Above the range, so the node holds 3300 after Store.
    form.secondFrequency = "9999";
    form.Store(doc.Root());
    EXPECT_EQ(Get("1stTonFreq"), 1001);
    EXPECT_EQ(Get("2ndTonFreq"), 3300);
    EXPECT_EQ(Open().firstFrequency, "1001.0");
}

TEST_F(TwoToneTxCode, GroupCodeSwitchesTheSecondToneOffButStoresIt) {
    SetChildInt(&Code(), "CodeType", 1);
    SetChildInt(&Code(), "1stTonPeriod", 10);
    CT7ZR2ToneTxCodeDlgForm form = Open();
    EXPECT_EQ(form.codeType, 1);
    EXPECT_EQ(form.firstPeriod, "1.000");
    for (int id : {21709, 21710, 21711, 21703, 21704}) EXPECT_FALSE(form.IsEnabled(id)) << id;
    for (int id : {21705, 21700, 21712, 21706, 21701, 21702, 1, 2}) EXPECT_TRUE(form.IsEnabled(id)) << id;
    form.secondFrequency = "2000";
    form.secondPeriod = "0.5";
    form.Store(doc.Root());
    EXPECT_EQ(Get("2ndTonFreq"), 2000);
    EXPECT_EQ(Get("2ndTonPeriod"), 5);
    EXPECT_EQ(Get("CodeType"), 1);
    // Changing the member is enough: IsEnabled follows codeType at once, without a new Load.
    form.codeType = 0;
    for (int id : {21709, 21710, 21711, 21703, 21704}) EXPECT_TRUE(form.IsEnabled(id)) << id;
    form.Store(doc.Root());
    EXPECT_EQ(Get("CodeType"), 0);
}

TEST_F(TwoToneTxCode, PrintRowsFollowTheCodeType) {
    CT7ZR2ToneTxCodeDlgForm form = Open();
    form.codeType = 0;
    form.firstFrequency = "1000";
    form.firstPeriod = "1.5";
    form.secondFrequency = "1500";
    form.secondPeriod = "0.3";
    // PrintRows is given only the document, so the form has to be stored before its values can
    // appear in print.
    form.Store(doc.Root());
    const LabelValueRows individual = {
        {"Code Type", "Individual"},      {"1st Tone Frequency", "1000.0"}, {"1st Tone Period", "1.500"},
        {"2nd Tone Frequency", "1500.0"}, {"2nd Tone Period", "0.300"},
    };
    EXPECT_EQ(CT7ZR2ToneTxCodeDlgForm::PrintRows(doc.Root()), individual);
    SetChildInt(&Code(), "CodeType", 1);
    // The group printout is the individual one without its last two rows. Its first row names
    // another type, so only rows 1 and 2 can be compared as they are.
    const LabelValueRows group(individual.begin(), individual.begin() + 3);
    LabelValueRows printed = CT7ZR2ToneTxCodeDlgForm::PrintRows(doc.Root());
    ASSERT_EQ(printed.size(), 3u);
    EXPECT_EQ(printed[0].second, "Group");
    EXPECT_EQ(printed[1], group[1]);
    EXPECT_EQ(printed[2], group[2]);
    // The image keeps what was stored (CodeType included).
    EXPECT_EQ(CT7ZR2ToneTxCodeDlgForm::PrintRows(doc.SaveAndReload()->Root()), printed);
    const CDialogTemplate& t = TwoToneTxCodeTemplate();
    EXPECT_EQ(t.id, 29018);
    EXPECT_EQ(RadioGroup(t, 21700), (std::vector<int>{21700, 21712}));
    EXPECT_EQ(AccessibleName(t, ControlIndex(t, 21704)), "Period");
}

} // namespace
