/*
 * Checks the user tone dialog, which sets an encoder frequency and the decoder window around it,
 * and the sheet showing the stored results. Typed texts go through Store, which rounds and limits
 * them or, with the auto box set, works out the window from the encoder. The auto box acts during
 * Store and is not kept in the document. Tones are numbered from 0 for forms, paths and rows
 * alike, and shown as one hexadecimal digit.
 */
#include "editors/forms/FiveToneUserToneForm.h"
#include "MchFormSupport.h"
#include "model/ModelManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace mch_test;
using Texts = std::vector<std::string>;

class FiveToneUserTone : public ::testing::Test {
protected:
    FiveToneUserTone() : doc(kEditionPMR) {}
    CNode& Tone(int index) { return NodeAtPath(doc.Root(), FiveToneUserTonePath(index)); }
    CT7ZR5ToneUserToneDlgForm Open(int index) {
        CT7ZR5ToneUserToneDlgForm form(index);
        form.Load(doc.Root());
        return form;
    }
    // Each call opens a new form, fills it and stores it, then returns the sheet row, so a test
    // compares what was stored and not what was typed.
    Texts Store(int index, const char* enc, const char* low, const char* high, int autoWindow) {
        CT7ZR5ToneUserToneDlgForm form = Open(index);
        form.encode = enc;
        form.decodeLow = low;
        form.decodeHigh = high;
        form.autoWindow = autoWindow;
        form.Store(doc.Root());
        return FiveToneUserToneRowTexts(doc.Root(), index);
    }

    MchDoc doc;
};

TEST_F(FiveToneUserTone, AutoDerivesTheWindowFromTheEncoder) {
    struct Case {
        const char* enc;
        Texts row;
    };
    // The window is 3 percent to each side, the low end cut down and the high end rounded up: 2222
    // gives 2155.34 and 2288.66, stored as 2155 and 2289. Each value is kept within 400 to 3000.
    // The typed 1500 and 1600 must not appear in a row.
    const Case cases[] = {
        {"1000", {"3", "1000", "970", "1030"}},  {"2222", {"3", "2222", "2155", "2289"}},
        {"400", {"3", "400", "400", "412"}},     // 388 lies below the range
        {"3000", {"3", "3000", "2910", "3000"}}, // 3090 lies above it
        {"100", {"3", "400", "400", "412"}},     // the encoder is limited first
        {"1001", {"3", "1001", "970", "1032"}},  // 970.97 and 1031.03
    };
    for (const Case& c : cases) EXPECT_EQ(Store(3, c.enc, "1500", "1600", 1), c.row) << c.enc;
}

TEST_F(FiveToneUserTone, WithoutAutoTheWindowIsStoredAsTyped) {
    // Without auto the values are limited and rounded one by one, with a half going up, and their
    // order is not checked.
    EXPECT_EQ(Store(11, "1234", "2000", "1000", 0), (Texts{"B", "1234", "2000", "1000"})); // Low above High
    EXPECT_EQ(Store(11, "1234", "50", "9999", 0), (Texts{"B", "1234", "400", "3000"}));
    EXPECT_EQ(Store(11, "1234.6", "1000.4", "1000.5", 0), (Texts{"B", "1235", "1000", "1001"}));
}

TEST_F(FiveToneUserTone, AutoStartsClearAndSwitchesTheTypedWindowOff) {
    CT7ZR5ToneUserToneDlgForm form = Open(0);
    EXPECT_EQ(form.autoWindow, 0);
    for (int id : {22800, 22801, 22802, 22804, 22805, 22803}) EXPECT_TRUE(form.IsEnabled(id)) << id;
    form.autoWindow = 1;
    for (int id : {22800, 22801, 22802, 22804, 22805}) EXPECT_FALSE(form.IsEnabled(id)) << id;
    for (int id : {22803, 22806, 22704, 1, 2}) EXPECT_TRUE(form.IsEnabled(id)) << id;
    // Stored with the box still set, so the clear box in the next form shows that Load does not
    // bring it back.
    form.Store(doc.Root());
    EXPECT_EQ(Open(0).autoWindow, 0); // not stored
}

TEST_F(FiveToneUserTone, RowsAndStatusUseTheHexadecimalDigit) {
    for (int i = 0; i < k5ToneUserTones; ++i) {
        Texts row = FiveToneUserToneRowTexts(doc.Root(), i);
        ASSERT_EQ(row.size(), FiveToneUserToneSheetDescriptor().columns.size());
        // The text has fifteen digits, so the tone count must not grow beyond it without changing
        // this line.
        EXPECT_EQ(row[0], std::string(1, "0123456789ABCDE"[i]));
        EXPECT_EQ(FiveToneUserToneStatusText(i), " - " + row[0]);
    }
    EXPECT_EQ(FiveToneUserTonePath(14), "5ToneCodeCH.UsrTon.14");
    EXPECT_EQ(FiveToneUserToneStatusText(-1), "     ");
    // Storing what was opened changes nothing; the image keeps it.
    Store(14, "2345", "2200", "2400", 0);
    // Taken after the window was typed by hand; a form that recalculated it on Store would lose
    // 2200 and 2400.
    Texts before = FiveToneUserToneRowTexts(doc.Root(), 14);
    Open(14).Store(doc.Root());
    EXPECT_EQ(FiveToneUserToneRowTexts(doc.Root(), 14), before);
    EXPECT_EQ(FiveToneUserToneRowTexts(doc.SaveAndReload()->Root(), 14), before);
}

} // namespace
