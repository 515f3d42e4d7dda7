/*
 * Checks both directions between a tone value and its text: ParseToneCode reads typed text with
 * the help of a combo list, and ToneText turns a node's value back into text. In a code, 2000 is
 * added to the digits for N and 3000 for I.
 */
#include "editors/forms/ToneCode.h"
#include "editors/forms/ComboList.h"
#include "model/CloneManager.h"
#include "model/NodeAccess.h"

#include <gtest/gtest.h>

namespace {

class ToneCodeTest : public ::testing::Test {
protected:
    // Declared before pair, whose initializer already reads the hub's tree.
    std::unique_ptr<CT7ZRCloneManager> hub = CreateT7ZRHub();
    CNode& pair = NodeAtPath(*hub->radioData->GetRoot(), "ContTon.Tone1");
    CComboList list;

    // The list of a tone combo: "OFF", then the texts of the tone values 0..51.
    void SetUp() override {
        FillComboFromRange(&pair, "CTonRx", list, kToneOff, kToneOff, 1);
        FillComboFromRange(&pair, "CTonRx", list, 0, 51, 0);
    }
};

TEST_F(ToneCodeTest, ParseToneCodeTable) {
    ASSERT_EQ(list.GetCount(), 53);
    ASSERT_EQ(list.GetItemText(0), "OFF");
    ASSERT_EQ(list.GetItemText(1), "67.0");
    // A code needs exactly three digits from 0 to 7 and counts as N without a letter, so 131 gives
    // 2131 while 899 and 0235 give -1.
    const std::pair<const char*, int> cases[] = {
        {"OFF", 1000}, {"off", 1000},  {" OFF ", 1000}, {"67.0", 0},    {"USER", 51},   {"user", 51},
        {"254.1", 50}, {"023", 2023},  {"023N", 2023},  {"023n", 2023}, {"754i", 3754}, {"754I", 3754},
        {"131", 2131}, {"131I", 3131}, {" 131 ", 2131}, {"000N", 2000}, {"777i", 3777}, {"88", -1},
        {"08N", -1},   {"0235", -1},   {"899", -1},     {"N23N", -1},   {"23NI", -1},   {"12 3", -1},
        {"", -1},      {"0x1N", -1},   {"-23N", -1},    {"1234", -1},   {"67.", -1},
    };
    for (auto [text, value] : cases) EXPECT_EQ(ParseToneCode(text, list), value) << '"' << text << '"';
}

TEST_F(ToneCodeTest, ToneTextTable) {
    // Digits above 7 are not refused in this direction: 3999 gives 999i, while values between the
    // ranges give an empty text.
    const std::pair<int, const char*> cases[] = {
        {0, "67.0"},    {50, "254.1"},  {51, "USER"},   {1000, "OFF"},  {2023, "023N"},
        {2000, "000N"}, {2777, "777N"}, {3754, "754i"}, {3999, "999i"}, {52, ""},
        {999, ""},      {1500, ""},     {4000, ""},     {5000, ""},
    };
    CNode& tone = ChildOf(pair, "CTonRx");
    for (auto [value, text] : cases) {
        tone.SetInt(value);
        EXPECT_EQ(ToneText(tone), text) << value;
    }
}

} // namespace
