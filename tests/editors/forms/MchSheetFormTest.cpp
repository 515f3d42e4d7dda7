/*
 * Checks what the channel sheet shows: cell texts, the rows of a bank, status and print texts, and
 * the column tables of both editions. FillChannel sets up channel 3, the fixture builds a form on
 * it, and the cell tests read row 2 through RowTexts, after changing a field or two to see one
 * rule at work. RowTexts is not a pure read, because showing a frequency can write a corrected
 * value back to the document. Changes of bank or bank size are followed by Rebuild, while priority
 * letters are read from the header at each call.
 */
#include "editors/forms/MchSheetForm.h"
#include "MchFormSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace mch_test;
using Row = std::vector<std::string>;

// Channel 3 of bank 1 with a value of its own in every field the sheets show.
void FillChannel(MchDoc& doc, int n) {
    CNode& f = doc.F(n);
    SetChildInt(&f, "ChOn", 1);
    SetChildInt(&f, "InhCh", 1);
    // Frequencies are set as text in MHz, but Get returns them in Hz; the cells show five
    // decimals, here 146.52000.
    SetChildText(&f, "FreqRx", "146.52");
    SetChildText(&f, "FreqTx", "146.00625");
    // Tones are stored as codes: 12 shows as 97.4, and 2023 as the DTCS code 023N.
    SetChildInt(&f, "CTonRx", 12);
    SetChildInt(&f, "CTonTx", 2023);
    // The percent sign must come out as typed. Used as a printf format, "%A" would be taken for a
    // conversion.
    SetChildString(&f, "Text", "AB%Acd");
    SetChildInt(&f, "WidNar", 1);
    SetChildInt(&f, "Compand", 0);
    SetChildInt(&f, "PwrSave", 1);
    SetChildInt(&f, "TOT", 0);
    SetChildInt(&f, "RfPwr", 1);
    SetChildInt(&f, "LockoutL", 2);
    SetChildInt(&f, "LockoutP", 3);
    // Lists 1, 3 and 10 show as "1_3______0": one place per list, an underscore where the channel
    // is not a member, and 0 for list 10.
    for (int k = 1; k <= 10; ++k) SetChildInt(&f, "ScnLst" + std::to_string(k), k == 1 || k == 3 || k == 10);
    SetChildInt(&f, "ScnInc", 1);
    SetChildInt(&f, "AutoResetL", 1);
    SetChildInt(&f, "2Ton", 3);
    SetChildInt(&f, "LogInOfL", 2);
    SetChildInt(&f, "ScrmOn", 2);
    SetChildInt(&f, "ScrmCode", 77);
    SetChildInt(&f, "Moni", 6);
    SetChildInt(&f, "Sel", 2);
    SetChildInt(&f, "Call", 1);
    SetChildInt(&f, "PTT", 0);
    SetChildInt(&f, "LogInOfP", 8);
    SetChildInt(&f, "AutoResetP", 2);
    SetChildInt(&f, "Mute", 1);
    SetChildInt(&f, "Form", 9);
    SetChildInt(&f, "RPT", 5);
    SetChildInt(&f, "RPTLng", 1);
    SetChildInt(&f, "STN", 0);
    // The long flag is set but STN is 0, so the cell must read OFF with no L.
    SetChildInt(&f, "STNLng", 1);
    SetChildInt(&f, "Id", 32);
    SetChildInt(&f, "IdLng", 0);
    SetChildInt(&f, "IdPos", 2);
    // The same pattern with eight places: "12_____8".
    for (int k = 1; k <= 8; ++k) SetChildInt(&f, "RxCNo" + std::to_string(k), k == 1 || k == 2 || k == 8);
}

// Columns 0-13 read the same in both sheets. From Lockout, column 14, on the texts or the columns
// differ, so the test appends the rest per edition: 17 cells for PMR, 7 for LMR.
const Row kCommon = {"3",    "",       "ON",     "146.52000", "146.00625", "OFF", "97.4",
                     "023N", "AB%Acd", "Narrow", "OFF",       "ON",        "OFF", "Low2"};

class MchRows : public ::testing::TestWithParam<int> {
protected:
    MchRows() : doc(GetParam()), form(GetParam()) {
        FillChannel(doc, 3);
        // The form is rebuilt after the channel is filled. No bank is set, so the tests rely on
        // the form starting on bank 1, where row 2 is channel 3.
        form.Rebuild(doc.Mch());
    }
    Row Cells(int row = 2) { return form.RowTexts(doc.Mch(), row); }
    // The checked at() throws if a sheet has fewer columns than the test expects.
    std::string Cell(int column, int row = 2) { return Cells(row).at(static_cast<size_t>(column)); }
    bool Pmr() const { return GetParam() == kEditionPMR; }

    MchDoc doc;
    CT7ZRMchSheetForm form;
};

TEST_P(MchRows, EveryColumnOfAUsedChannel) {
    Row expected = kCommon;
    if (Pmr()) {
        for (const char* cell : {"Rpt2", "1_3______0", "Both+R1", "In A", "Aud", "OFF", "BothA2", "Timer AI",
                                 "SGL", "DTMF", "5L", "OFF", "32", "TOP", "12_____8", "INH", "77"})
            expected.push_back(cell);
    } else {
        for (const char* cell : {"Rpt", "1_3______0", "Timer B", "3", "L-OFF", "INH", "77"})
            expected.push_back(cell);
    }
    EXPECT_EQ(Cells(), expected);
    EXPECT_EQ(static_cast<int>(Cells().size()), Pmr() ? 31 : 21);
}

struct CellCase {
    const char* name;
    std::function<void(MchDoc&)> change;
    int column;       // in both sheets, or the LMR column when pmrColumn is set
    const char* text; // LMR text (both sheets when pmrText is null)
    // A negative column means that the sheets agree, so column and text are checked for PMR as
    // well.
    int pmrColumn = -1;
    const char* pmrText = nullptr;
};

void Ch3(MchDoc& d, const char* child, int v) {
    d.Set(3, child, v);
}

// The tone cases mark out the codes: 50 is the last tone, 51 USER, 1000 OFF, 2023 a normal and
// 3023 an inverted DTCS code. A Tx value equal to its Rx value shows as an arrow, even if both are
// OFF. Where a field is missing from one sheet, the case names a cell there that must not change:
// RPT 0 turns PMR column 24 to OFF but leaves "3" in LMR column 17.
const CellCase kCellCases[] = {
    {"TxFrequencyEqualToRx", [](MchDoc& d) { SetChildText(&d.F(3), "FreqTx", "146.52"); }, 4, "<-----"},
    {"TxToneEqualToRx", [](MchDoc& d) { Ch3(d, "CTonTx", 12); }, 7, "<-----"},
    {"BothTonesOff", [](MchDoc& d) { Ch3(d, "CTonRx", 1000), Ch3(d, "CTonTx", 1000); }, 7, "<-----"},
    {"RxToneOff", [](MchDoc& d) { Ch3(d, "CTonRx", 1000); }, 6, "OFF"},
    {"RxToneUser", [](MchDoc& d) { Ch3(d, "CTonRx", 51); }, 6, "USER"},
    {"RxToneLast", [](MchDoc& d) { Ch3(d, "CTonRx", 50); }, 6, "254.1"},
    {"NormalDtcs", [](MchDoc& d) { Ch3(d, "CTonRx", 2023); }, 6, "023N"},
    {"InvertedDtcs", [](MchDoc& d) { Ch3(d, "CTonRx", 3023); }, 6, "023i"},
    {"InvertedTxDtcs", [](MchDoc& d) { Ch3(d, "CTonTx", 3754); }, 7, "754i"},
    // Values without a text, reachable only from a foreign clipboard block, show nothing.
    {"ToneWithoutText", [](MchDoc& d) { Ch3(d, "CTonRx", 60); }, 6, ""},
    {"ToneBetweenOffAndDtcs", [](MchDoc& d) { Ch3(d, "CTonRx", 1500); }, 6, ""},
    {"ToneAboveDtcs", [](MchDoc& d) { Ch3(d, "CTonTx", 4000); }, 7, ""},
    {"SmarTrunkBank", [](MchDoc& d) { d.SetHead("SmTr1", 1); }, 11, "---"},
    {"SmarTrunkOtherBank", [](MchDoc& d) { d.SetHead("SmTr2", 1); }, 11, "ON"},
    {"ScanInhibited", [](MchDoc& d) { Ch3(d, "ScnInc", 0); }, 15, "(1_3______0)"},
    {"NoScanList",
     [](MchDoc& d) {
         // All ten lists are off, so only the underscores are left.
         for (int k = 1; k <= 10; ++k) Ch3(d, ("ScnLst" + std::to_string(k)).c_str(), 0);
     },
     15, "__________"},
    {"EmptyText", [](MchDoc& d) { SetChildString(&d.F(3), "Text", ""); }, 8, ""},
    {"AutoResetTimerBInact", [](MchDoc& d) { Ch3(d, "AutoResetP", 3), Ch3(d, "AutoResetL", 0); }, 16,
     "Timer A", 21, "Timer BI"},
    {"AutoResetTimerA", [](MchDoc& d) { Ch3(d, "AutoResetP", 0); }, 16, "Timer B", 21, "Timer A"},
    {"LongRepeaterWithoutCode", [](MchDoc& d) { Ch3(d, "RPT", 0); }, 17, "3", 24, "OFF"},
    {"LongStation", [](MchDoc& d) { Ch3(d, "STN", 12); }, 18, "L-OFF", 25, "12L"},
    {"LongId", [](MchDoc& d) { Ch3(d, "IdLng", 1); }, 19, "INH", 26, "32L"},
    {"ScramblerCode", [](MchDoc& d) { Ch3(d, "ScrmCode", 255), Ch3(d, "ScrmOn", 0); }, 20, "255", 30, "255"},
    {"ScramblerOff", [](MchDoc& d) { Ch3(d, "ScrmOn", 0); }, 19, "OFF", 29, "OFF"},
    {"TwoTone", [](MchDoc& d) { Ch3(d, "2Ton", 0); }, 17, "OFF", 17, "In A"},
};

TEST_P(MchRows, CellRules) {
    for (const CellCase& c : kCellCases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a new document and form, so no change reaches the next case.
        MchDoc fresh(GetParam());
        FillChannel(fresh, 3);
        c.change(fresh);
        CT7ZRMchSheetForm f(GetParam());
        f.Rebuild(fresh.Mch());
        Row cells = f.RowTexts(fresh.Mch(), 2);
        bool pmrOwn = Pmr() && c.pmrColumn >= 0;
        EXPECT_EQ(cells.at(static_cast<size_t>(pmrOwn ? c.pmrColumn : c.column)),
                  pmrOwn ? c.pmrText : c.text);
    }
}

TEST_P(MchRows, AttributeLettersInOrderForEveryChannelUsedOrNot) {
    doc.SetHead("PrioA", 3);
    doc.SetHead("PrioB", 3);
    doc.SetHead("Emr", 3);
    // All three header numbers name channel 3, and the letters come in the fixed order A, B, E.
    EXPECT_EQ(Cell(1), "ABE");
    doc.SetHead("PrioA", 5);
    doc.SetHead("Emr", 0);
    EXPECT_EQ(Cell(1), "B");
    // Channel 5 is not in use: its number and its letter, nothing else.
    Row unused = Cells(4);
    EXPECT_EQ(unused[0], "5");
    EXPECT_EQ(unused[1], "A");
    for (size_t c = 2; c < unused.size(); ++c) EXPECT_EQ(unused[c], "") << c;
}

TEST_P(MchRows, RowsOfABankAndItsAppendRow) {
    // Sizes 4, 0 and 2 put bank 3 on channels 5 and 6. Channel 5 gets seed 1, hence 141.01250
    // below, and channel 6 stays unused but holds priority A.
    doc.SetHead("BnkSet1", 4);
    doc.SetHead("BnkSet2", 0);
    doc.SetHead("BnkSet3", 2);
    doc.MakeChannel(5, 1);
    doc.SetHead("PrioA", 6);
    form.SetBank(3);
    form.Rebuild(doc.Mch());
    // Two channels and the append row.
    EXPECT_EQ(form.GetRowCount(), 3);
    // The base is the sum of the sizes of the banks before, 4 + 0, so row 0 is channel 5.
    EXPECT_EQ(form.GetRowBase(), 4);
    EXPECT_EQ(form.ChannelOfRow(0), 5);
    Row first = form.RowTexts(doc.Mch(), 0);
    EXPECT_EQ(first[0], "1"); // the number within the bank, not the channel number
    EXPECT_EQ(first[3], "141.01250");
    EXPECT_EQ(form.RowTexts(doc.Mch(), 1)[1], "A");
    EXPECT_EQ(form.RowTexts(doc.Mch(), 2), Row(Pmr() ? 31 : 21)); // append row
    EXPECT_EQ(form.PrintTitle(), "Memory Channel Bank 3");
    // The append row is not printed.
    EXPECT_EQ(form.PrintRowCount(), 2);

    form.SetBank(2); // empty: the append row alone
    form.Rebuild(doc.Mch());
    EXPECT_EQ(form.GetRowCount(), 1);
    EXPECT_TRUE(form.IsAppendRow(0));
    EXPECT_FALSE(form.IsChannelRow(0));
    EXPECT_EQ(form.PrintRowCount(), 0);
}

TEST_P(MchRows, ShowingAFrequencyRestoresItsGridFraction) {
    // The image keeps whole kHz: 146.00625 comes back from a reload as 146.006 MHz.
    SetChildText(&doc.F(3), "FreqRx", "146.00625");
    auto reloaded = doc.SaveAndReload();
    // This check has to come before RowTexts, which changes the value.
    EXPECT_EQ(reloaded->Get(3, "FreqRx"), 146006000);
    CT7ZRMchSheetForm f(GetParam());
    f.Rebuild(reloaded->Mch());
    EXPECT_EQ(f.RowTexts(reloaded->Mch(), 2)[3], "146.00625");
    // Asking for the text has also put 146006250 Hz back into the document, so a caller must not
    // expect RowTexts to leave it untouched.
    EXPECT_EQ(reloaded->Get(3, "FreqRx"), 146006250);
}

struct StatusCase {
    std::vector<int> banks; // sizes of banks 1..
    int bank;
    int selected;
    const char* text;
};

TEST_P(MchRows, StatusTexts) {
    // The number left is 256 less all bank sizes, such as 256 - 16 = 240, whichever bank is shown.
    // CH counts within the bank: row 0 of bank 3 is CH 1, not 201. With no row selected a bank
    // with channels gives blanks, but an empty bank says "no CH", as the append row does.
    const StatusCase cases[] = {
        {{16}, 1, 2, " - CH 3 (Left CH - 240)"},
        {{16}, 1, -1, "     "},
        {{16}, 1, 16, " - no CH (Left CH - 240)"},
        {{16, 0}, 2, -1, " - no CH (Left CH - 240)"},
        {{16, 0}, 2, 0, " - no CH (Left CH - 240)"},
        {{100, 100, 56}, 3, 0, " - CH 1 (Left CH - 0)"},
        {{100, 100, 56}, 2, 99, " - CH 100 (Left CH - 0)"},
    };
    for (const StatusCase& c : cases) {
        SCOPED_TRACE(c.text);
        // Banks the case does not list are set to 0, or sizes from the case before would count.
        for (int b = 1; b <= 16; ++b)
            doc.SetHead("BnkSet" + std::to_string(b),
                        b <= static_cast<int>(c.banks.size()) ? c.banks[b - 1] : 0);
        form.SetBank(c.bank);
        form.Rebuild(doc.Mch());
        EXPECT_EQ(form.StatusText(doc.Mch(), c.selected), c.text);
    }
}

TEST_P(MchRows, NoRowNamesAChannelAbove256) {
    doc.SetHead("BnkSet1", 200);
    doc.SetHead("BnkSet2", 200);
    form.SetBank(2);
    form.Rebuild(doc.Mch());
    EXPECT_EQ(form.GetRowBase(), 200);
    // Bank 2 asks for channels 201-400 but only 201-256 exist, which makes 56 rows and the append
    // row. The last channel row is 55, and 200 + 55 + 1 = 256.
    EXPECT_EQ(form.GetRowCount(), 57);
    EXPECT_EQ(form.ChannelOfRow(form.GetRowCount() - 2), 256);
}

INSTANTIATE_TEST_SUITE_P(Editions, MchRows, ::testing::Values(kEditionLMR, kEditionPMR),
                         [](const auto& info) { return info.param == kEditionPMR ? "PMR" : "LMR"; });

} // namespace

namespace {

TEST(MchSheetDescriptor, TitlesAndWidthsOfBothSheets) {
    struct Expected {
        int edition;
        const char* section;
        std::string titles;
        int widths, prints;
    };
    // The percent sign holds the place of the Rx title, the one title among these sixteen that the
    // two sheets spell differently.
    const std::string common =
        "CH|CH Atr|CH Inhibit|%|Tx Frequency|Tx Inhibit|RX C.Tone|TX C.Tone|Text|Wide/Narrow|"
        "Compander|PWR Save|TOT|RF PWR|Lockout|Scan|";
    auto with = [&](const char* rx, const char* rest) {
        std::string t = common;
        // Replaces the single placeholder character; the text must hold no other percent sign
        // before it.
        t.replace(t.find('%'), 1, rx);
        return t + rest;
    };
    const Expected cases[] = {
        {kEditionLMR, "Column_MchLMRSheet",
         with("Rx Frequency", "Auto Reset|2 Tone|LOG IN/OFF|Scrambler|Scrambler Code|"), 1440, 156},
        {kEditionPMR, "Column_MchPMRSheet",
         with("RX Frequency", "Moni(Sw Action)|Sel (Sw Action)|Call(Sw Action)|PTT(Sw Action)|Log IN/OFF|"
                              "Auto Reset|CH Mute|Form|RPT|STN|ID|ID Pos|RX C-No(List No.)|Scrambler|"
                              "Scrambler Code|"),
         2095, 225},
    };
    for (const Expected& e : cases) {
        const SheetDescriptor& d = MchSheetDescriptor(e.edition);
        EXPECT_STREQ(d.title, "Memory Channel");
        EXPECT_EQ(d.rowCount, 256);
        EXPECT_STREQ(d.profileSection, e.section);
        EXPECT_EQ(d.contextMenu, 131);
        std::string titles;
        int widths = 0, prints = 0;
        for (const ColumnDescriptor& c : d.columns) {
            titles += std::string(c.title) + "|";
            widths += c.defaultWidth;
            prints += c.printWidth;
            EXPECT_EQ(c.format, LVCFMT_LEFT);
            // The title has already been added, so the text equals "CH|" only in the first column.
            // That column may be 40 to 100 wide, the others 30 to 200.
            EXPECT_EQ(c.minWidth, titles == "CH|" ? 40 : 30) << c.title;
            EXPECT_EQ(c.maxWidth, titles == "CH|" ? 100 : 200) << c.title;
            EXPECT_EQ(c.textColor, -1);
            EXPECT_EQ(c.backColor, -1);
        }
        EXPECT_EQ(titles, e.titles);
        // The sums catch a changed width without listing every column; they do not tell which one
        // changed.
        EXPECT_EQ(widths, e.widths);
        EXPECT_EQ(prints, e.prints);
    }
}

} // namespace
