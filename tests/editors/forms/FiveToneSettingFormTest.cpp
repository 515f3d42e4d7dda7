/*
 * Checks the dialog for the common 5-tone settings and the label and value rows printed from the
 * same nodes. The settings are split over a transmit and a receive node, and each timer has its
 * own unit there, while the dialog and the print show seconds with three decimals. Tests go in
 * both directions: typed text through Store into raw numbers, and raw numbers through Load or
 * PrintRows into text. Storing a form just opened must leave the printed rows as they were, also
 * after a trip through the image.
 */
#include "editors/forms/FiveToneSettingForm.h"
#include "MchFormSupport.h"
#include "model/ModelManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace mch_test;
using Texts = std::vector<std::string>;

// Each test starts from a new document of the PMR edition. Tx() and Rx() return references into
// its tree, so a write through them is seen by the next Open or PrintRows.
class FiveToneSetting : public ::testing::Test {
protected:
    FiveToneSetting() : doc(kEditionPMR) {}
    CNode& Tx() { return NodeAtPath(doc.Root(), "5ToneCodeCH.TxCodeCom"); }
    CNode& Rx() { return NodeAtPath(doc.Root(), "5ToneCodeCH.RxCodeCom"); }
    CT7ZR5ToneSettingDlgForm Open() {
        CT7ZR5ToneSettingDlgForm form;
        form.Load(doc.Root());
        return form;
    }

    MchDoc doc;
};

// Timer members in their order: LnkATim, IdDecTim, BeepRepTim, AutTxTim, LngTonTim, LnkRTim, Lnk1Tim,
// Lnk2Tim, LeadOutDlyTim, ABCDecTim.
TEST_F(FiveToneSetting, TimersAreReadWithParseScaled) {
    // timer is the index into form.timers; group and node name the place where the raw value has
    // to arrive. The index order does not follow the two nodes, so both are spelled out in each
    // case.
    struct Case {
        size_t timer;
        const char* typed;
        const char* group; // "5ToneCodeCH." + group
        const char* node;
        int stored;
    };
    // Seconds are multiplied by the timer's own unit: 1.5 gives 150 for LngTonTim, which counts
    // hundredths, and 0.5 gives 5 for ABCDecTim, which counts tenths. Rounding keeps one digit
    // more than the unit, then the rest is cut: 0.0095 becomes 0.010 and stores 1, 0.0051 becomes
    // 0.005 and stores 0. Results out of range go to the nearest limit, 255 for most timers here
    // but 60 for BeepRepTim, and "nan" gives 0.
    const Case cases[] = {
        {4, "1.5", "TxCodeCom", "LngTonTim", 150},
        {4, "0.004", "TxCodeCom", "LngTonTim", 0}, // one extra digit rounded, then cut
        {4, "0.005", "TxCodeCom", "LngTonTim", 0},
        {4, "0.0051", "TxCodeCom", "LngTonTim", 0},
        {4, "0.0095", "TxCodeCom", "LngTonTim", 1},
        {4, "3", "TxCodeCom", "LngTonTim", 255},
        {2, "4.96", "RxCodeCom", "BeepRepTim", 5}, // rounded here, cut in 2Tone Setting
        {2, "70", "RxCodeCom", "BeepRepTim", 60},
        {3, "12.000", "RxCodeCom", "AutTxTim", 12},
        {1, "2.55", "RxCodeCom", "IdDecTim", 25},
        {0, "0.07", "RxCodeCom", "LnkATim", 7},
        {5, "0.1", "TxCodeCom", "LnkRTim", 10},
        {6, "0.2", "TxCodeCom", "Lnk1Tim", 20},
        {7, "0.3", "TxCodeCom", "Lnk2Tim", 30},
        {8, "0.4", "TxCodeCom", "LeadOutDlyTim", 40},
        {9, "0.5", "TxCodeCom", "ABCDecTim", 5},
        {9, "nan", "TxCodeCom", "ABCDecTim", 0},
        {9, "99999999999999999999", "TxCodeCom", "ABCDecTim", 255},
        {9, "-99999999999999999999", "TxCodeCom", "ABCDecTim", 0},
    };
    for (const Case& c : cases) {
        // A new form for each case takes the other timers from the document, so one typed text is
        // tested at a time. The document itself is kept, which makes the zeros meaningful: "nan"
        // has to replace the 5 stored by the case before it.
        CT7ZR5ToneSettingDlgForm form = Open();
        form.timers[c.timer] = c.typed;
        form.Store(doc.Root());
        EXPECT_EQ(GetChildInt(&NodeAtPath(doc.Root(), std::string("5ToneCodeCH.") + c.group), c.node),
                  c.stored)
            << c.node << " " << c.typed;
    }
}

TEST_F(FiveToneSetting, OpeningShowsSecondsBoxesAndSpecialTones) {
    SetChildInt(&Tx(), "LngTonTim", 150);
    SetChildInt(&Tx(), "ABCDecTim", 25);
    SetChildInt(&Rx(), "BeepRepTim", 9);
    // Node names count digits from 1 and the form's arrays from 0, so CompDigit2 appears at index
    // 1 and DspDigit7 at index 6.
    for (int n = 1; n <= 7; ++n) {
        SetChildInt(&Rx(), "CompDigit" + std::to_string(n), n == 2);
        SetChildInt(&Tx(), "DspDigit" + std::to_string(n), n == 7);
    }
    SetChildInt(&Tx(), "PTTCallInA", 1);
    SetChildString(&Tx(), "SpcTonGrp", "C");
    SetChildString(&Tx(), "SpcTonRep", "E");
    SetChildString(&Tx(), "SpcTonLnk2", "F");
    CT7ZR5ToneSettingDlgForm form = Open();
    // The raw values differ in unit: 150 hundredths, 25 tenths and 9 whole seconds.
    EXPECT_EQ(form.timers[4], "1.500");
    EXPECT_EQ(form.timers[9], "2.500");
    EXPECT_EQ(form.timers[2], "9.000");
    EXPECT_EQ(form.compareDigits, (std::array<int, 7>{0, 1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(form.displayDigits, (std::array<int, 7>{0, 0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(form.pttCallInaudible, 1);
    // Group and repeat stop at "E"; link 2 also offers "F". In each list the index equals the
    // value of the hexadecimal digit, so index 11 below is "B".
    Texts fifteen = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "A", "B", "C", "D", "E"};
    Texts sixteen = fifteen;
    sixteen.push_back("F");
    EXPECT_EQ(Entries(form.group), fifteen);
    EXPECT_EQ(Entries(form.repeat), fifteen);
    EXPECT_EQ(Entries(form.link2), sixteen);
    EXPECT_EQ(SelectedText(form.group), "C");
    EXPECT_EQ(SelectedText(form.repeat), "E");
    EXPECT_EQ(SelectedText(form.link2), "F");

    form.group.SetCurSel(11);
    form.link2.SetCurSel(0);
    // The repeat tone is left alone here, so the "E" expected after Store shows that an untouched
    // list writes back what it loaded.
    form.compareDigits = {1, 1, 0, 0, 0, 0, 1};
    form.pttCallInaudible = 0;
    form.Store(doc.Root());
    EXPECT_EQ(GetChildText(&Tx(), "SpcTonGrp"), "B");
    EXPECT_EQ(GetChildText(&Tx(), "SpcTonLnk2"), "0");
    EXPECT_EQ(GetChildText(&Tx(), "SpcTonRep"), "E");
    EXPECT_EQ(GetChildInt(&Rx(), "CompDigit7"), 1);
    EXPECT_EQ(GetChildInt(&Tx(), "PTTCallInA"), 0);
}

TEST_F(FiveToneSetting, StoringWhatWasOpenedChangesNothing) {
    // The running value gives each timer a different number, starting with 38, 75 and 112, so two
    // timers swapped between Load and Store would change the rows.
    int v = 1;
    for (const char* name : {"LngTonTim", "LnkRTim", "Lnk1Tim", "Lnk2Tim", "LeadOutDlyTim", "ABCDecTim"})
        SetChildInt(&Tx(), name, v += 37);
    for (const char* name : {"LnkATim", "IdDecTim", "BeepRepTim", "AutTxTim"})
        SetChildInt(&Rx(), name, v += 11);
    // Taken before the form is opened, as the reference for both comparisons. The first one covers
    // Load and Store, the second adds the image.
    LabelValueRows before = CT7ZR5ToneSettingDlgForm::PrintRows(doc.Root());
    Open().Store(doc.Root());
    EXPECT_EQ(CT7ZR5ToneSettingDlgForm::PrintRows(doc.Root()), before);
    EXPECT_EQ(CT7ZR5ToneSettingDlgForm::PrintRows(doc.SaveAndReload()->Root()), before);
}

TEST_F(FiveToneSetting, PrintRowsInTheirOrder) {
    SetChildInt(&Rx(), "LnkATim", 5);
    SetChildInt(&Rx(), "IdDecTim", 12);
    SetChildInt(&Rx(), "BeepRepTim", 3);
    SetChildInt(&Rx(), "AutTxTim", 250);
    // A mask has one place per digit: a set digit prints its number, a clear one an underscore.
    // Digits 1, 2 and 7 give "12____7".
    for (int n = 1; n <= 7; ++n)
        SetChildInt(&Rx(), "CompDigit" + std::to_string(n), n == 1 || n == 2 || n == 7);
    for (int n = 1; n <= 7; ++n) SetChildInt(&Tx(), "DspDigit" + std::to_string(n), n >= 4);
    SetChildInt(&Tx(), "LngTonTim", 150);
    SetChildInt(&Tx(), "LnkRTim", 1);
    SetChildInt(&Tx(), "Lnk1Tim", 255);
    SetChildInt(&Tx(), "Lnk2Tim", 0);
    SetChildInt(&Tx(), "LeadOutDlyTim", 99);
    SetChildInt(&Tx(), "ABCDecTim", 7);
    SetChildString(&Tx(), "SpcTonGrp", "A");
    SetChildString(&Tx(), "SpcTonRep", "E");
    SetChildString(&Tx(), "SpcTonLnk2", "F");
    SetChildInt(&Tx(), "PTTCallInA", 1);
    // The order of the rows is part of the check. The same kind of number prints differently by
    // unit: 255 in Lnk1Tim is "2.550", 250 in AutTxTim is "250.000" and 7 in ABCDecTim is "0.700".
    EXPECT_EQ(CT7ZR5ToneSettingDlgForm::PrintRows(doc.Root()), (LabelValueRows{
                                                                   {"Link A Timer", "0.050"},
                                                                   {"ID Decode Timer", "1.200"},
                                                                   {"Beep Repeat Timer", "3.000"},
                                                                   {"Auto TX Timer", "250.000"},
                                                                   {"Compare Digit", "12____7"},
                                                                   {"Long Tone Timer", "1.500"},
                                                                   {"Link R Timer", "0.010"},
                                                                   {"Link 1 Timer", "2.550"},
                                                                   {"Link 2 Timer", "0.000"},
                                                                   {"Lead Out Delay Timer", "0.990"},
                                                                   {"ABC Decode Timer", "0.700"},
                                                                   {"Special Tone Group", "A"},
                                                                   {"Special Tone Repeat", "E"},
                                                                   {"Special Tone Link 2", "F"},
                                                                   {"Display Digit", "___4567"},
                                                                   {"PTT Call at Inaudible", "ON"},
                                                               }));
}

TEST_F(FiveToneSetting, TemplateNamesEveryControl) {
    const CDialogTemplate& t = FiveToneSettingTemplate();
    EXPECT_EQ(t.id, 29010);
    EXPECT_STREQ(t.caption, "5Tone Setting");
    // AccessibleName takes a position in the template, so the control id is turned into an index
    // first.
    auto name = [&](int id) { return AccessibleName(t, ControlIndex(t, id)); };
    EXPECT_EQ(name(21601), "Long Tone Timer");
    EXPECT_EQ(name(21606), "ABC Decode Timer");
    // The tone lists carry shorter names here than on paper, "Group" against "Special Tone Group",
    // so the two sets of texts cannot be shared.
    EXPECT_EQ(name(21614), "Group");
    EXPECT_EQ(name(21616), "Link 2");
    EXPECT_EQ(name(21618), "Link A Timer");
    EXPECT_EQ(name(21640), "Auto TX Timer");
    EXPECT_EQ(name(21651), "7");
    EXPECT_EQ(name(21617), "PTT Call at Inaudible");
}

} // namespace
