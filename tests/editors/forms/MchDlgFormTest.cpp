/*
 * Drives the channel dialog's form without a window, once for each edition. A form is built for an
 * edition, a channel and a bank, loads its fields from the document tree, is edited through its
 * public members, and writes back on Store, after which the tests read the channel's fields.
 * Enabling is asked of the form at any moment and follows its current texts and ticks, not the
 * stored channel. Control ids differ between the editions, so the tests pick them by edition or
 * take them from the form's own id table.
 */
#include "editors/forms/MchDlgForm.h"
#include "MchFormSupport.h"
#include "editors/forms/DialogTemplate.h"
#include "editors/forms/TextFilter.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using namespace mch_test;

// Records which controls an exchange touched.
class CRecordingExchange final : public IDataExchange {
public:
    // Answering that nothing is being saved makes this the direction from form to controls; the
    // recorder leaves every reference as it is, so the form keeps its values.
    bool IsSaving() const override { return false; }
    void Text(int id, std::string&) override { ids.insert(id); }
    void Check(int id, int&) override { ids.insert(id); }
    // A radio group is known by the id of its first button, which is why one id stands for the
    // whole group.
    void Radio(int firstId, int&) override { ids.insert(firstId); }
    void List(int id, CComboList&) override { ids.insert(id); }
    std::set<int> ids;
};

// The test parameter is the edition. The document is built afresh for each test, so changes made
// to channels do not leak from one test to the next.
class MchDlg : public ::testing::TestWithParam<int> {
protected:
    MchDlg() : doc(GetParam()) {}
    bool Pmr() const { return GetParam() == kEditionPMR; }
    // The form is loaded here, so a test prepares the document before it calls this. The bank
    // matters only where a rule depends on it, as with SmTr2 below.
    CT7ZRMchDlgForm Open(int channel, int bank = 1) {
        CT7ZRMchDlgForm form(GetParam(), channel, bank);
        form.Load(doc.Root());
        return form;
    }
    // Ids by edition.
    int Id(int lmr, int pmr) const { return Pmr() ? pmr : lmr; }

    MchDoc doc;
};

TEST_P(MchDlg, TemplateNamesEveryControl) {
    const CDialogTemplate& t = MchDlgTemplate(GetParam());
    EXPECT_EQ(t.id, Pmr() ? 29023 : 29019);
    EXPECT_STREQ(t.caption, "Edit Memory CH");
    // Every focusable control has a name a screen reader can say.
    for (size_t i = 0; i < t.controls.size(); ++i)
        if (IsFocusable(t.controls[i].kind)) {
            EXPECT_NE(AccessibleName(t, static_cast<int>(i)), "") << t.controls[i].id;
        }
    EXPECT_EQ(AccessibleName(t, ControlIndex(t, Id(21900, 22604))), "RX");
    EXPECT_EQ(AccessibleName(t, ControlIndex(t, Id(21910, 22615))), "TX");
    EXPECT_EQ(AccessibleName(t, ControlIndex(t, Id(21919, 22630))), "Auto Reset");
    EXPECT_EQ(AccessibleName(t, ControlIndex(t, Id(21927, 22641))), "Code");
}

// Two sets built independently are compared: the ids the form exchanges, and the value controls
// its template declares. A new control added to the template but forgotten in Exchange fails here,
// as does an exchanged id the template does not declare as a value.
TEST_P(MchDlg, EveryValueControlIsExchanged) {
    CT7ZRMchDlgForm form = Open(1);
    CRecordingExchange dx;
    form.Exchange(dx);
    std::set<int> expected;
    const CDialogTemplate& t = form.Template();
    for (const CControlTemplate& c : t.controls) {
        // Later radio buttons of a group are left out, because only the first one is exchanged.
        bool value = c.kind == ControlKind::Edit || c.kind == ControlKind::CheckBox ||
                     c.kind == ControlKind::DropDownList || c.kind == ControlKind::ToneCombo ||
                     (c.kind == ControlKind::RadioButton && (c.style & kGroupStart));
        if (value) expected.insert(c.id);
    }
    EXPECT_EQ(dx.ids, expected);
}

TEST_P(MchDlg, OpeningAChannelNotInUse) {
    CT7ZRMchDlgForm form = Open(3);
    EXPECT_EQ(form.rxText, "");
    EXPECT_EQ(form.txText, "0.00000");
    EXPECT_EQ(form.freqSimplex, 1);
    EXPECT_EQ(form.toneSimplex, 1);
    EXPECT_EQ(form.rxTone, "OFF");
    for (const CControlTemplate& c : form.Template().controls) {
        // Without an RX frequency there is nothing to edit, so just the RX edit, OK and Cancel
        // stay usable.
        bool always = c.id == form.Ids().rxEdit || c.id == IDOK || c.id == IDCANCEL;
        EXPECT_EQ(form.IsEnabled(c.id), always) << c.id;
    }
    // Typing a frequency enables the rest; TX stays off while Simplex is ticked.
    form.rxText = "146.52";
    for (const CControlTemplate& c : form.Template().controls) {
        const MchDlgIds& ids = form.Ids();
        // Both Simplex ticks are on for an unused channel, so the TX frequency and the TX tone are
        // off, each together with its label.
        bool tx = c.id == ids.txLabel || c.id == ids.txEdit || c.id == ids.txToneLabel || c.id == ids.txTone;
        EXPECT_EQ(form.IsEnabled(c.id), !tx) << c.id;
    }
}

TEST_P(MchDlg, EnableRules) {
    CT7ZRMchDlgForm form = Open(3);
    const MchDlgIds& ids = form.Ids();
    form.rxText = "146.52";
    form.freqSimplex = 0;
    form.toneSimplex = 0;
    for (int id : {ids.txLabel, ids.txEdit, ids.txToneLabel, ids.txTone, ids.pwrSave, ids.textEdit})
        EXPECT_TRUE(form.IsEnabled(id)) << id;
    // The two ticks act separately: this one takes away the TX tone and its label but leaves the
    // TX frequency editable.
    form.toneSimplex = 1;
    EXPECT_TRUE(form.IsEnabled(ids.txEdit));
    EXPECT_FALSE(form.IsEnabled(ids.txTone));
    EXPECT_FALSE(form.IsEnabled(ids.txToneLabel));

    // The flag concerns bank 2: the same channel keeps its power save control when opened under
    // bank 1 and loses it under bank 2, while the scrambler code stays enabled in both. Any RX
    // text that is not blank, even "1", is enough to enable the rest.
    doc.SetHead("SmTr2", 1);
    CT7ZRMchDlgForm other = Open(3, 1);
    other.rxText = "1";
    EXPECT_TRUE(other.IsEnabled(ids.pwrSave));
    CT7ZRMchDlgForm smarTrunk = Open(3, 2);
    smarTrunk.rxText = "1";
    EXPECT_FALSE(smarTrunk.IsEnabled(ids.pwrSave));
    EXPECT_TRUE(smarTrunk.IsEnabled(ids.scrmCode));
}

TEST_P(MchDlg, ListSources) {
    CT7ZRMchDlgForm form = Open(1);
    std::vector<std::string> tones = Entries(form.rxToneList);
    // "OFF", 51 tones at positions 1 to 51, and "USER" make 53. The position of a tone is also the
    // number stored for it, so 67.0 is 1.
    ASSERT_EQ(tones.size(), 53u);
    EXPECT_EQ(tones.front(), "OFF");
    EXPECT_EQ(tones[1], "67.0");
    EXPECT_EQ(tones[51], "254.1");
    EXPECT_EQ(tones[52], "USER");
    EXPECT_EQ(Entries(form.txToneList), tones);
    using V = std::vector<std::string>;
    EXPECT_EQ(Entries(form.List(Id(21947, 22674))), (V{"Wide", "Narrow"}));
    EXPECT_EQ(Entries(form.List(Id(21920, 22624))), (V{"Low1", "Low2", "High"}));
    if (!Pmr()) {
        EXPECT_EQ(Entries(form.List(21919)), (V{"Timer A", "Timer B"}));
        EXPECT_EQ(Entries(form.List(21923)), (V{"OFF", "1", "2", "3"}));
        EXPECT_EQ(Entries(form.List(21921)), (V{"OFF", "Busy", "Rpt"}));
        EXPECT_EQ(Entries(form.List(21922)), (V{"OFF", "L-IN", "L-OFF", "Both"}));
        return;
    }
    EXPECT_EQ(Entries(form.List(22628)),
              (V{"OFF", "L-IN", "L-INA", "L-INI", "L-OFF", "L-OFFA", "Both", "BothA1", "BothA2"}));
    EXPECT_EQ(Entries(form.List(22630)), (V{"Timer A", "Timer B", "Timer A Inact", "Timer B Inact"}));
    EXPECT_EQ(Entries(form.List(22626)), (V{"OFF", "Busy", "Rpt1", "Rpt2"}));
    EXPECT_EQ(Entries(form.List(22643)).size(), 8u);
    EXPECT_EQ(Entries(form.List(22652)).back(), "DTMF");
    V rpt = Entries(form.List(22654));
    // "OFF" and the numbers 1 to 32; the position in the list therefore equals the stored number.
    ASSERT_EQ(rpt.size(), 33u);
    EXPECT_EQ(rpt.front(), "OFF");
    EXPECT_EQ(rpt.back(), "32");
    EXPECT_EQ(Entries(form.List(22658)), (V{"OFF", "BTM", "TOP"}));
    EXPECT_EQ(Entries(form.List(22634)), (V{"CONT", "SGL"}));
}

TEST_P(MchDlg, OpeningAUsedChannelShowsItsFields) {
    // Seed 6 gives RX 146.0125, TX 156.00625, scrambler code 16 and TX tone 2000 + 6 * 100 + 23 =
    // 2623, which the dialog shows as "623N". Tones from 3000 on get an "i" instead, so 3247 is
    // "247i".
    doc.MakeChannel(4, 6);
    doc.Set(4, "ScrmOn", 1);
    doc.Set(4, "RfPwr", 2);
    doc.Set(4, "CTonRx", 3247);
    SetChildString(&doc.F(4), "Text", "%A234567890123"); // 13 symbols stored
    CT7ZRMchDlgForm form = Open(4);
    EXPECT_EQ(form.rxText, "146.01250");
    EXPECT_EQ(form.txText, "156.00625");
    EXPECT_EQ(form.freqSimplex, 0);
    EXPECT_EQ(form.toneSimplex, 0);
    EXPECT_EQ(form.rxTone, "247i");
    EXPECT_EQ(form.txTone, "623N");
    EXPECT_EQ(form.text, "%A23456789012"); // cut to 12 symbols when the dialog opens
    EXPECT_EQ(form.scrambler, 1);
    EXPECT_EQ(form.scrmCodeText, "16");
    EXPECT_EQ(SelectedText(form.List(Id(21920, 22624))), "High");
    EXPECT_EQ(form.Check(Id(21914, 22618)), doc.Get(4, "ScnLst2"));
    if (Pmr()) {
        EXPECT_EQ(SelectedText(form.List(22643)), "Both+R1");
    }

    // The Simplex tick is worked out from the two frequencies on opening: once TX equals RX it is
    // set, with no other field changed.
    SetChildText(&doc.F(4), "FreqTx", "146.0125");
    EXPECT_EQ(Open(4).freqSimplex, 1);
}

TEST_P(MchDlg, StoringWhatWasOpenedChangesNothing) {
    doc.MakeChannel(4, 13);
    // Fields MakeChannel does not fill. AutoResetP 3 has no entry in the two-line Auto Reset list
    // of the LMR dialog, so that edition has to leave the field as it found it.
    doc.Set(4, "InhTx", 1);
    doc.Set(4, "IdPos", 2);
    doc.Set(4, "AutoResetP", 3);
    doc.Set(4, "AutoResetL", 1);
    const std::vector<uint8_t> before = doc.Bytes(4);
    CT7ZRMchDlgForm form = Open(4);
    form.Store(doc.Root());
    EXPECT_EQ(doc.Bytes(4), before);
}

// The blocks share channel 4 and run in order: each one opens what the block before it stored.
TEST_P(MchDlg, OkRules) {
    doc.MakeChannel(4, 2);
    {
        CT7ZRMchDlgForm form = Open(4);
        // Blanks are dropped before the number is read, giving 146.520 MHz.
        form.rxText = " 146. 520";
        form.txText = "150";
        form.freqSimplex = 1; // TX takes the RX text whatever its edit holds
        // A code tone may be typed in either case and is stored as 2000 plus the number for "N",
        // or 3000 plus it for "I". The 88.5 below is a plain tone and is stored as its list
        // position, 9.
        form.txTone = "023n";
        form.rxTone = "88.5";
        form.text = "NEW";
        form.scrmCodeText = "12abc";
        form.Store(doc.Root());
        EXPECT_EQ(doc.Get(4, "ChOn"), 1);
        EXPECT_EQ(doc.Get(4, "FreqRx"), 146520000);
        EXPECT_EQ(doc.Get(4, "FreqTx"), 146520000);
        EXPECT_EQ(doc.Get(4, "CTonRx"), 9);
        EXPECT_EQ(doc.Get(4, "CTonTx"), 2023);
        EXPECT_EQ(doc.Get(4, "ScrmCode"), 12);
    }
    {
        CT7ZRMchDlgForm form = Open(4);
        form.toneSimplex = 1; // both tones get the RX tone
        form.rxTone = "754I";
        form.txTone = "023N";
        form.Store(doc.Root());
        EXPECT_EQ(doc.Get(4, "CTonRx"), 3754);
        EXPECT_EQ(doc.Get(4, "CTonTx"), 3754);
    }
    {
        CT7ZRMchDlgForm form = Open(4);
        form.rxTone = "23";   // too short: unchanged
        form.txTone = "N23N"; // no tone: unchanged
        form.Store(doc.Root());
        // Still the 3754 from the block above.
        EXPECT_EQ(doc.Get(4, "CTonRx"), 3754);
        EXPECT_EQ(doc.Get(4, "CTonTx"), 3754);
    }
    {
        CT7ZRMchDlgForm form = Open(4);
        form.rxText = "  "; // an empty RX frequency switches the channel off
        form.Store(doc.Root());
        EXPECT_EQ(doc.Get(4, "ChOn"), 0);
    }
}

TEST_P(MchDlg, ScramblerCodeSaturates) {
    const std::pair<const char*, int> cases[] = {
        {"", 0},   {"nan", 0},   {"inf", 0},   {"1e99", 1}, {"99999999999999999999", 255},
        {"-5", 0}, {"255", 255}, {"256", 255}, {" 77", 77},
    };
    // Seed 2 starts the code at 12, so the 0 expected for an empty text is one that Store had to
    // write.
    doc.MakeChannel(4, 2);
    for (const auto& [text, value] : cases) {
        SCOPED_TRACE(text);
        CT7ZRMchDlgForm form = Open(4);
        form.scrmCodeText = text;
        form.Store(doc.Root());
        EXPECT_EQ(doc.Get(4, "ScrmCode"), value);
    }
}

TEST_P(MchDlg, FrequencyTextsSaturate) {
    // Read as plain decimals from their start; what does not fit ends at the band's top.
    const std::pair<const char*, int> cases[] = {
        {"nan", 0}, {"inf", 0}, {"1e99", 1000000}, {"99999999999999999999", 799995000}, {"-146.52", 0},
    };
    doc.MakeChannel(4, 2);
    for (const auto& [text, value] : cases) {
        SCOPED_TRACE(text);
        CT7ZRMchDlgForm form = Open(4);
        form.rxText = text;
        form.txText = text;
        // Cleared in each round, because otherwise TX would be copied from RX and its own text
        // never read.
        form.freqSimplex = 0;
        form.Store(doc.Root());
        EXPECT_EQ(doc.Get(4, "FreqRx"), value);
        EXPECT_EQ(doc.Get(4, "FreqTx"), value);
    }
}

TEST_P(MchDlg, StoredFieldsSurviveASaveAndReload) {
    doc.MakeChannel(4, 2);
    CT7ZRMchDlgForm form = Open(4);
    // With seed 2 this list starts at 0, so the 1 found after reloading comes from the dialog.
    form.Check(Id(21952, 22683)) = 1; // scan list 10
    form.Check(Id(21918, 22622)) = 0; // scan list include
    form.List(Id(21947, 22674)).SetCurSel(1);
    form.scrambler = 2;
    form.text = "%B%%X";
    if (Pmr()) {
        form.List(22654).SetCurSel(7); // RPT 7
        form.Check(22669) = 1;
        form.Check(22667) = 0; // RX C-No 8
    } else {
        form.List(21923).SetCurSel(2); // 2Tone 2
    }
    form.Store(doc.Root());
    // The fields are read from a second document that got them from the saved file, so a value
    // that lives in the tree but is not encoded would be lost here.
    auto reloaded = doc.SaveAndReload();
    EXPECT_EQ(reloaded->Get(4, "ScnLst10"), 1);
    EXPECT_EQ(reloaded->Get(4, "ScnInc"), 0);
    EXPECT_EQ(reloaded->Get(4, "WidNar"), 1);
    EXPECT_EQ(reloaded->Get(4, "ScrmOn"), 2);
    std::string text;
    GetChildString(&reloaded->F(4), "Text", text);
    EXPECT_EQ(text, "%B%%X");
    if (Pmr()) {
        EXPECT_EQ(reloaded->Get(4, "RPT"), 7);
        EXPECT_EQ(reloaded->Get(4, "RPTLng"), 1);
        EXPECT_EQ(reloaded->Get(4, "RxCNo8"), 0);
    } else {
        EXPECT_EQ(reloaded->Get(4, "2Ton"), 2);
    }
}

// The limit counts symbols, not characters: a "%" and the letter after it are one, so 24
// characters can be exactly twelve symbols and pass untouched. In the second case the "x" has just
// been typed at position 6; the text has 13 symbols, so the "L" goes and the caret steps back to
// 5. The tab in the last case is removed and the caret moves with it, from 3 to 2.
TEST(MchDlgText, TwelveSymbolsWithTheCaretRule) {
    struct Case {
        std::string text;
        int caret;
        std::string expected;
        int expectedCaret;
    };
    const Case cases[] = {
        {"ABCDEFGHIJKLM", 13, "ABCDEFGHIJKL", 12}, // a thirteenth at the end: refused
        {"ABCDExFGHIJKL", 6, "ABCDExFGHIJK", 5},   // in the middle: kept, the last one dropped
        {"%A%B%C%D%E%F%G%H%I%J%K%L", 24, "%A%B%C%D%E%F%G%H%I%J%K%L", 24},
        {"AB\tC", 3, "ABC", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The text as it stands after the key press, with start and end equal, so nothing is
        // selected.
        CEditState state{c.text, c.caret, c.caret};
        ApplyLiveFilter(CT7ZRMchDlgForm::TextRule(), state);
        EXPECT_EQ(state.text, c.expected);
        EXPECT_EQ(state.start, c.expectedCaret);
        EXPECT_EQ(state.end, c.expectedCaret);
    }
}

// Runs the MchDlg tests for both editions; the text rule test above takes no edition and runs
// once.
INSTANTIATE_TEST_SUITE_P(Editions, MchDlg, ::testing::Values(kEditionLMR, kEditionPMR),
                         [](const auto& info) { return info.param == kEditionPMR ? "PMR" : "LMR"; });

} // namespace
