/*
 * Checks the tone list sheets: what their rows show, how wide their columns are, what they report
 * as position, which dialog a row opens and how they print. Rows are compared with texts built
 * straight from the node tree by the row functions, so a sheet that loads a wrong or stale row is
 * noticed. Opening a row goes through the test frame's scripted modal seam, which needs a handler
 * queued beforehand and records the captions of opened dialogs. Sheet rows count from 0, while the
 * channel names in the tree count from 1.
 */
#include "editors/ui/ToneSheets.h"
#include "EditorTestSupport.h"
#include "docview/CommandIds.h"
#include "editors/ui/ToneDialogs.h"
#include "model/ModelManager.h"
#include "model/NodeAccess.h"
#include "tests/support/RecordingPrinterDC.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

// The rig supplies the document, profile, frame and sheet helpers. It is inherited as protected,
// which still lets the test bodies use them, since each test is a class derived from this one.
class ToneSheets : public ::testing::Test, protected CSheetRig {
protected:
    CNode& Root() { return document.Root(); }
};

// Every sheet: its descriptor's columns and rows, every row loaded from the tree as its form says, the
// row commands off, the row dialog on.
TEST_F(ToneSheets, EachSheetShowsItsRowsAndOffersOnlyTheRowDialog) {
    UseEdition(kEditionPMR);
    // Ties a sheet to the function that builds its expected row from the tree, so that one loop
    // can check all five.
    struct Case {
        std::unique_ptr<CRowDialogSheet> sheet;
        Texts (*rows)(CNode&, int);
        const char* title;
        Texts headers;
    };
    // Filled by push_back because the unique_ptr makes a Case move-only, and an initializer list
    // would have to copy its elements.
    std::vector<Case> cases;
    cases.push_back(
        {MakeSheet<T7ZR2ToneRxSheet>(),
         &TwoToneRxRowTexts,
         "2Tone Rx Code CH",
         {"CH", "1st", "2nd", "Group Call", "Text", "Bell", "ANS", "Beep", "Auto TX", "Stun", "Scan"}});
    cases.push_back({MakeSheet<T7ZR5ToneRxSheet>(),
                     &FiveToneRxRowTexts,
                     "5Tone RX Code CH",
                     {"CH", "RX Code", "Text or ID-Dec", "Bell", "Emer Cancel", "ABC", "Beep", "Auto TX",
                      "Aud Mode", "Stun", "Scan"}});
    cases.push_back({MakeSheet<T7ZR5ToneTxSheet>(),
                     &FiveToneTxRowTexts,
                     "5Tone TX Code CH",
                     {"CH", "TX Code", "Input Digit", "Text", "Update", "ABC-dec", "ABC-Aud", "Sel"}});
    cases.push_back({MakeSheet<T7ZR5ToneFormatSheet>(),
                     &FiveToneFormatRowTexts,
                     "5Tone Format",
                     {"Format", "Tone Period", "Notone Timer", "Tone Length"}});
    cases.push_back({MakeSheet<T7ZR5ToneUserToneSheet>(),
                     &FiveToneUserToneRowTexts,
                     "5Tone User Tone",
                     {"No.", "Encode", "Decode Low", "Decode High"}});
    for (Case& c : cases) {
        CRowDialogSheet& sheet = *c.sheet;
        EXPECT_EQ(sheet.GetPrintTitle(), c.title);
        EXPECT_EQ(sheet.accessibleName().toStdString(), c.title);
        EXPECT_EQ(Headers(sheet), c.headers) << c.title;
        EXPECT_EQ(sheet.GetRowCount(), sheet.Descriptor().rowCount);
        // Both sides read the same tree, so the check holds for whatever the document contains and
        // needs no fixed texts.
        for (int row = 0; row < sheet.GetRowCount(); ++row)
            EXPECT_EQ(Row(sheet, row), c.rows(Root(), row)) << c.title;
        for (int id : {ID_EDIT_COPY, ID_EDIT_PASTE, ID_EDIT_CLEAR, ID_EDIT_DELETE, ID_EDIT_INSERT, ID_PRIO_A})
            EXPECT_FALSE(Enabled(sheet, id)) << c.title << " " << id;
        EXPECT_TRUE(Enabled(sheet, ID_EDIT_MEMORY)) << c.title;
        // Row 0, column 1 stands in for the cells without a value, which show three dashes.
        std::string empty;
        sheet.GetEmptyCellText(empty, 0, 1);
        EXPECT_EQ(empty, "---");
        EXPECT_EQ(sheet.Descriptor().contextMenu, kSheetMenuOthers);
    }
}

TEST_F(ToneSheets, ColumnWidthsHaveTheirOwnSections) {
    // Has to be written before the sheet is made, as the sheet takes its widths from the profile.
    // The 5 is below the minimum and comes out as 30; columns 0 and 10 have no entry here and show
    // 40 and 50.
    env.Profile().WriteProfileInt("Column_2ToneRxSheet", "Width4", 5);
    auto sheet = MakeSheet<T7ZR2ToneRxSheet>();
    EXPECT_EQ(sheet->header()->sectionSize(0), 40);
    EXPECT_EQ(sheet->header()->sectionSize(4), 30); // raised to the minimum
    EXPECT_EQ(sheet->header()->sectionSize(10), 50);
    const std::pair<const char*, const SheetDescriptor*> sections[] = {
        {"Column_5ToneRxSheet", &FiveToneRxSheetDescriptor()},
        {"Column_5ToneTxSheet", &FiveToneTxSheetDescriptor()},
        {"Column_5ToneFormatSheet", &FiveToneFormatSheetDescriptor()},
        {"Column_5ToneUserToneSheet", &FiveToneUserToneSheetDescriptor()},
    };
    // Compares the characters; a plain comparison of the two pointers would depend on where the
    // strings are stored.
    for (auto [section, descriptor] : sections) EXPECT_STREQ(descriptor->profileSection, section);
    EXPECT_EQ(FiveToneRxSheetDescriptor().columns[2].printWidth, 43);
    EXPECT_EQ(FiveToneTxSheetDescriptor().columns[3].printWidth, 22);
}

TEST_F(ToneSheets, PositionTexts) {
    UseEdition(kEditionPMR);
    struct Case {
        std::unique_ptr<CRowDialogSheet> sheet;
        std::vector<std::pair<int, const char*>> texts; // selected row, position text
    };
    std::vector<Case> cases;
    // Row 2 is CH 3, as the shown number is the row plus one, and row 3 is the group entry. Row 4
    // has no entry and gives five blanks, as does row 32 of the transmit sheet.
    cases.push_back(
        {MakeSheet<T7ZR2ToneRxSheet>(), {{0, " - CH 1"}, {2, " - CH 3"}, {3, " - Group"}, {4, "     "}}});
    cases.push_back({MakeSheet<T7ZR5ToneRxSheet>(), {{7, " - CH 8"}, {8, " - Group"}}});
    cases.push_back({MakeSheet<T7ZR5ToneTxSheet>(), {{8, " - CH 9"}, {31, " - CH 32"}, {32, "     "}}});
    cases.push_back({MakeSheet<T7ZR5ToneFormatSheet>(), {{0, " - USER"}, {9, " - DTMF"}}});
    // User tones are numbered by the row itself, in one character: 9 stays 9, 10 becomes A and 14
    // becomes E.
    cases.push_back({MakeSheet<T7ZR5ToneUserToneSheet>(), {{9, " - 9"}, {10, " - A"}, {14, " - E"}}});
    for (Case& c : cases) {
        // The frame must know which sheet it shows before rows are selected, or the position text
        // would not belong to this case.
        frame.shown = c.sheet.get();
        // The qualified name calls the base class version directly, even if the document's own
        // class overrides it.
        document.CDocument::UpdateAllViews(nullptr, c.sheet.get()); // the list frame shows it
        for (auto [row, text] : c.texts) {
            c.sheet->SelectRow(row);
            EXPECT_EQ(frame.positionText, text) << c.sheet->GetPrintTitle() << " " << row;
        }
    }
}

TEST_F(ToneSheets, EnterOpensTheRowsDialogAndOkReloadsTheRow) {
    UseEdition(kEditionPMR);
    // Makes A the group tone, so the asterisk typed below is stored as A: 12*45 becomes 12A45 in
    // the tree.
    SetChildString(&NodeAtPath(Root(), "5ToneCodeCH.TxCodeCom"), "SpcTonGrp", "A");
    auto sheet = MakeSheet<T7ZR5ToneRxSheet>();
    // Row 4 is the fifth channel, CH5 in the tree.
    sheet->SelectRow(4);
    frame.modal.dialogHandlers.push_back(Script([](CTemplateDialog& d) {
        EXPECT_EQ(d.windowTitle(), "Edit RX Code");
        d.Controls().Edit(21300)->setText("12*45");
        return d.Press(IDOK);
    }));
    QTest::keyClick(sheet.get(), Qt::Key_Return);
    EXPECT_EQ(frame.modal.dialogs, (Texts{"Edit RX Code"}));
    EXPECT_EQ(GetChildText(&NodeAtPath(Root(), "5ToneCodeCH.RXCodeCH.CH5"), "RxCode"), "12A45");
    // The cell turns the group tone back into an asterisk, so it differs from the stored text but
    // matches what was typed.
    EXPECT_EQ(sheet->GetCellText(4, 1), "12*45");
    EXPECT_TRUE(document.IsModified());

    // Cancel: nothing stored, the document as it was.
    document.SetModifiedFlag(false);
    frame.modal.dialogHandlers.push_back(Script([](CTemplateDialog& d) {
        d.Controls().Edit(21300)->setText("999");
        return d.Press(IDCANCEL);
    }));
    sheet->EditItem();
    EXPECT_EQ(sheet->GetCellText(4, 1), "12*45");
    EXPECT_FALSE(document.IsModified());

    // Without a selected row nothing opens.
    sheet->SelectRow(sheet->GetRowCount());
    sheet->EditItem();
    // The two are the OK and the Cancel run; the last EditItem added none, and no handler was
    // queued for it.
    EXPECT_EQ(frame.modal.dialogs.size(), 2u);
}

TEST_F(ToneSheets, EachSheetOpensTheDialogOfItsRow) {
    UseEdition(kEditionPMR);
    // The expected text is worked out while the cases are built, before any dialog runs and
    // presses OK.
    struct Case {
        std::unique_ptr<CRowDialogSheet> sheet;
        int row;
        const char* caption;
        int probe;            // a control of the dialog
        std::string expected; // its text when the dialog opens
    };
    std::vector<Case> cases;
    cases.push_back(
        {MakeSheet<T7ZR2ToneRxSheet>(), 3, "Edit RX Code", 21501, ""}); // the group entry: no tone
    // Row 6 must open CH7; a slip by one between row and entry would show another channel's code.
    cases.push_back({MakeSheet<T7ZR5ToneTxSheet>(), 6, "Edit TX Code", 21401,
                     GetChildText(&NodeAtPath(Root(), "5ToneCodeCH.TXCodeCH.CH7"), "TxCode")});
    // Formats and user tones use the row number as it is, so row 9 is DTMF and row 14 is the last
    // user tone.
    cases.push_back({MakeSheet<T7ZR5ToneFormatSheet>(), 9, "Edit Format", 22705, ""}); // DTMF: no tone length
    cases.push_back({MakeSheet<T7ZR5ToneUserToneSheet>(), 14, "Edit User Tone", 22803,
                     FiveToneUserToneRowTexts(Root(), 14)[1]});
    for (Case& c : cases) {
        // Clears the captions of the case before, so the comparison below sees this sheet's dialog
        // alone.
        frame.modal.dialogs.clear();
        c.sheet->SelectRow(c.row);
        // Capturing by reference is fine here, because the handler runs inside EditItem, while c
        // still refers to this case.
        frame.modal.dialogHandlers.push_back(Script([&](CTemplateDialog& d) {
            EXPECT_EQ(d.Controls().Edit(c.probe)->text().toStdString(), c.expected) << c.caption;
            return d.Press(IDOK);
        }));
        c.sheet->EditItem();
        EXPECT_EQ(frame.modal.dialogs, (Texts{c.caption}));
    }
}

TEST_F(ToneSheets, ASheetPrintsAllItsRowsUnderItsTitle) {
    UseEdition(kEditionPMR);
    auto sheet = MakeSheet<T7ZR5ToneTxSheet>();
    CRecordingPrinterDC dc;
    ASSERT_TRUE(dc.StartDoc("WK-T7ZR"));
    sheet->PrintList(dc, dc.GetPageRect());
    dc.EndDoc();
    // Stops the test at once, since without pages the loop below would check no title.
    ASSERT_FALSE(dc.pages.empty());
    Texts printed;
    for (const auto& page : dc.pages) {
        Texts texts = page.Texts();
        // The title comes first on every page, not just on the first one.
        EXPECT_EQ(texts.front(), "5Tone TX Code CH");
        // Pages are joined into one list, so the search below need not know on which page a row
        // was printed.
        printed.insert(printed.end(), texts.begin(), texts.end());
    }
    // Every row's cells, in order, somewhere in the job.
    for (int row = 0; row < k5ToneTxRows; ++row) {
        Texts cells = FiveToneTxRowTexts(Root(), row);
        // Looks for the row's first two cells, CH and TX Code, side by side. The code alone might
        // repeat in another channel, but the pair names one row.
        auto at = std::search(printed.begin(), printed.end(), cells.begin(), cells.begin() + 2);
        EXPECT_NE(at, printed.end()) << row;
    }
}

} // namespace
