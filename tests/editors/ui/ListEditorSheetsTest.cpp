/*
 * Checks the DTMF, continuous tone and scan list sheets in both editions: their rows, position
 * texts, row dialogs, printing and column widths. A test writes nodes, makes one sheet with Make()
 * and compares the row texts. Enter() opens the row's dialog, which is played by a script queued
 * in frame.modal.dialogHandlers, and the sheet must then show what the dialog stored. The rig
 * supplies the document, the frame and the settings that the sheet works on.
 */
#include "editors/ui/ListEditorSheets.h"
#include "EditorTestSupport.h"
#include "docview/CommandIds.h"
#include "editors/ui/ListEditorDialogs.h"
#include "model/ModelManager.h"
#include "model/NodeAccess.h"
#include "model/StringTable.h"
#include "tests/support/RecordingPrinterDC.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

class ListEditorSheets : public ::testing::TestWithParam<int>, protected CSheetRig {
protected:
    ListEditorSheets() { UseEdition(GetParam()); }
    // The sheet goes first, while the rig's document and frame still exist.
    void TearDown() override { sheet.reset(); }

    // The sheet under test, made and shown.
    template <class Sheet> void Make() { sheet = MakeSheet<Sheet>(); }
    // The qualified name is needed, because this Row hides the rig's own, which takes the sheet as
    // well.
    Texts Row(int row) { return CSheetRig::Row(*sheet, row); }
    Texts Titles() { return Headers(*sheet); }
    // The dialog runs inside the key click, so its script must be queued before this call, and its
    // results can be checked right after it.
    void Enter(int row) {
        sheet->SelectRow(row);
        QTest::keyClick(sheet.get(), Qt::Key_Return);
    }
    CNode& Node(const std::string& path) { return NodeAtPath(document.Root(), path); }
    bool Lmr() const { return GetParam() == kEditionLMR; }
    // The texts of the cells of a printed sheet, page by page, without the header and footer.
    std::vector<Texts> PrintedCells() {
        // Prints to a recorder instead of a printer. The title has to be the first text of a page;
        // title, right header and right footer are then filtered out by their text, so a cell with
        // the same text as one of them would be dropped as well.
        CRecordingPrinterDC dc;
        EXPECT_TRUE(dc.StartDoc(kPrintDocumentName));
        sheet->PrintList(dc, dc.GetPageRect());
        dc.EndDoc();
        std::vector<Texts> pages;
        for (const auto& page : dc.pages) {
            Texts texts = page.Texts();
            EXPECT_EQ(texts.at(0), sheet->Descriptor().title);
            Texts cells;
            for (const std::string& t : texts)
                if (t != sheet->Descriptor().title && t != kPrintHeaderRight && t != kPrintFooterRight)
                    cells.push_back(t);
            pages.push_back(cells);
        }
        return pages;
    }

    // Make() assigns a new sheet here. Where a loop calls it again, the new sheet is built before
    // the old one is destroyed, so for a moment two sheets work on one document.
    std::unique_ptr<CListSheet> sheet;
};

TEST_P(ListEditorSheets, TheDtmfSheetNamesEntriesSevenAndEightInLmr) {
    // AD2 is shown in row 1, since the sheet's rows count from 0 and the entries from 1.
    SetChildString(&Node("DTMFAutoD.DTMFDial.AD2"), "Code", "12E4F");
    SetChildString(&Node("DTMFAutoD.DTMFDial.AD2"), "Text", "Depot");
    Make<CT7ZRDtmfSheet>();
    EXPECT_EQ(Titles(), (Texts{"Autodial", "Code", "Text"}));
    EXPECT_EQ(sheet->GetRowCount(), 8);
    // The sheet shows the stored E as "*" and F as "#", so 12E4F reads 12*4#. The autodial dialog,
    // in contrast, shows E and F as they are.
    EXPECT_EQ(Row(1), (Texts{"2", "12*4#", "Depot"}));
    EXPECT_EQ(Row(6)[0], Lmr() ? "Emergency" : "7");
    EXPECT_EQ(Row(7)[0], Lmr() ? "Log / ID" : "8");
    EXPECT_EQ(Row(0)[0], "1");
    sheet->SelectRow(6);
    EXPECT_EQ(frame.positionText, Lmr() ? " - Emergency" : " - 7");
    sheet->SelectRow(7);
    EXPECT_EQ(frame.positionText, Lmr() ? " - Log / ID" : " - 8");
    sheet->SelectRow(2);
    EXPECT_EQ(frame.positionText, " - 3");
    // 8 is the row count, which means no row: the position text is blanked with five spaces.
    sheet->SelectRow(8);
    EXPECT_EQ(frame.positionText, "     ");
    // With the flag at 0 the row commands such as copy, paste and delete stay disabled.
    EXPECT_EQ(sheet->GetRowCommandFlag(), 0);
    EXPECT_EQ(sheet->Descriptor().contextMenu, kSheetMenuOthers);
    EXPECT_STREQ(sheet->Descriptor().profileSection, "Column_DtmfSheet");
}

TEST_P(ListEditorSheets, EnterOnADtmfRowOpensItsDialogUnlessTheBusyFlagIsHeld) {
    Make<CT7ZRDtmfSheet>();
    frame.modal.dialogHandlers.push_back(Script([](CTemplateDialog& d) {
        EXPECT_EQ(d.Controls().Edit(kDtmfTextEdit)->text(), "");
        d.Controls().Edit(kDtmfCodeEdit)->setText("*12#");
        d.Controls().Edit(kDtmfTextEdit)->setText("Gate");
        return d.Press(IDOK);
    }));
    // The script above runs at Enter below, so the text is emptied in time for its first check.
    SetChildString(&Node("DTMFAutoD.DTMFDial.AD4"), "Text", "");
    Enter(3);
    EXPECT_EQ(frame.modal.dialogs, (Texts{"Edit DTMF Autodial"}));
    EXPECT_EQ(Row(3), (Texts{"4", "*12#", "Gate"}));
    EXPECT_TRUE(document.IsModified());
    // The flag must be down again once the dialog has closed, or the next Enter would open
    // nothing.
    EXPECT_EQ(g_busy, 0);
    EXPECT_TRUE(sheet->hasFocus());

    // While the flag is held, neither Enter nor the command may open a dialog, and the refused
    // attempts must leave the flag to its holder.
    SetBusy(1);
    Enter(2);
    sheet->OnCmdMsg(ID_EDIT_MEMORY, nullptr);
    EXPECT_EQ(frame.modal.dialogs.size(), 1u);
    EXPECT_EQ(g_busy, 1);
    SetBusy(0);
    EXPECT_TRUE(sheet->hasFocus());

    // Cancel leaves the row and the tree as they were.
    Enter(3);
    EXPECT_EQ(frame.modal.dialogs.size(), 2u);
    EXPECT_EQ(Row(3), (Texts{"4", "*12#", "Gate"}));
}

TEST_P(ListEditorSheets, TheContinuousToneSheetShowsArrowsForSimplexPairsAndEditsARow) {
    SetChildInt(&Node("ContTon.Tone1"), "CTonRx", 2023);
    SetChildInt(&Node("ContTon.Tone1"), "CTonTx", 2023);
    // 0 is a tone of its own, 67.0, and not "OFF", as the row check below shows.
    SetChildInt(&Node("ContTon.Tone3"), "CTonRx", 0);
    SetChildInt(&Node("ContTon.Tone3"), "CTonTx", 3754);
    Make<T7ZRCtoneSheet>();
    EXPECT_EQ(Titles(), (Texts{"No.", "RX", "TX"}));
    EXPECT_EQ(sheet->GetRowCount(), 9);
    EXPECT_EQ(sheet->Descriptor().columns[0].format, LVCFMT_RIGHT);
    // Receive and transmit are equal, so the TX column shows the arrow instead of repeating the
    // tone.
    EXPECT_EQ(Row(0), (Texts{"1", "023N", "<-----"}));
    EXPECT_EQ(Row(2), (Texts{"3", "67.0", "754i"}));
    EXPECT_EQ(Row(8), (Texts{"9", "OFF", "<-----"}));
    sheet->SelectRow(2);
    EXPECT_EQ(frame.positionText, " - No.3");

    frame.modal.dialogHandlers.push_back(Script([](CTemplateDialog& d) {
        CDialogControls& c = d.Controls();
        // The combos get their texts after their own set-up, so the script waits before it edits.
        // Typed without a letter, 131 comes back in the row as 131N.
        EXPECT_TRUE(QTest::qWaitFor([&] { return c.Combo(kCtoneTxCombo)->currentText() == "754i"; }));
        c.Combo(kCtoneRxCombo)->setEditText("131");
        return d.Press(IDOK);
    }));
    Enter(2);
    EXPECT_EQ(Row(2), (Texts{"3", "131N", "754i"}));
    EXPECT_TRUE(document.IsModified());
    // The busy flag is not this sheet's business.
    SetBusy(1);
    Enter(4);
    SetBusy(0);
    // The second title belongs to the Enter made while the flag was held.
    EXPECT_EQ(frame.modal.dialogs, (Texts{"Edit Continuous Tone", "Edit Continuous Tone"}));
}

TEST_P(ListEditorSheets, TheScanListSheetShowsRotaryModesAsScanOffWhileTheRotarySelectorSelectsBanks) {
    CNode& list5 = Node("ScanList.ScanModeList.List5");
    SetChildText(&list5, "Mode", "MODE3(R.Sel)");
    SetChildString(&list5, "Text", "Harbour");
    SetChildInt(&list5, "TextOn", 1);
    SetChildInt(&list5, "PwrSave", 0);
    Make<T7ZRScanListSheet>();
    EXPECT_EQ(Titles(), (Texts{"List", "Mode", "Text", "Text ON/OFF", "PWR Save"}));
    EXPECT_EQ(sheet->GetRowCount(), 10);
    EXPECT_EQ(Row(4), (Texts{"5", "MODE3(R.Sel)", "Harbour", "ON", "OFF"}));
    SetChildText(&Node("CommonSet.KeyDisp"), "RotSel", "Bank");
    // The test changed the node directly, which tells the sheet nothing, so it has to reload
    // before the new rule shows.
    sheet->ReloadAllRows();
    EXPECT_EQ(Row(4)[1], "Scan OFF");
    sheet->SelectRow(9);
    EXPECT_EQ(frame.positionText, " - 10");

    frame.modal.dialogHandlers.push_back(Script([](CTemplateDialog& d) {
        EXPECT_EQ(d.Controls().Combo(kScanModeList)->currentText(), "Scan OFF");
        EXPECT_EQ(d.Controls().Combo(kScanModeList)->count(), 4);
        d.Controls().Edit(kScanTextEdit)->setText("Port");
        return d.Press(IDOK);
    }));
    Enter(4);
    EXPECT_EQ(Row(4), (Texts{"5", "Scan OFF", "Port", "ON", "OFF"}));
    // The dialog opened on "Scan OFF" because the rotary mode was not offered, so OK replaces the
    // stored mode even though the script edited the text alone.
    EXPECT_EQ(GetChildInt(&list5, "Mode"), 0);
    EXPECT_TRUE(document.IsModified());
}

TEST_P(ListEditorSheets, EachSheetPrintsAllItsRowsUnderItsHeadersOnOnePage) {
    struct Case {
        std::function<void()> make;
        size_t rows;
    };
    const Case cases[] = {
        {[this] { Make<CT7ZRDtmfSheet>(); }, 8},
        {[this] { Make<T7ZRCtoneSheet>(); }, 9},
        {[this] { Make<T7ZRScanListSheet>(); }, 10},
    };
    for (const Case& c : cases) {
        c.make();
        // Comes after make(), since the title is read from the sheet just built.
        SCOPED_TRACE(sheet->Descriptor().title);
        std::vector<Texts> pages = PrintedCells();
        ASSERT_EQ(pages.size(), 1u); // every column fits one page
        const size_t columns = sheet->Descriptor().columns.size();
        // The expected order is the headers, then the rows from left to right. For the DTMF sheet
        // that makes 3 columns times 8 rows and a header line, 27 texts.
        Texts expected = Titles();
        for (size_t row = 0; row < c.rows; ++row)
            for (const std::string& cell : Row(static_cast<int>(row))) expected.push_back(cell);
        ASSERT_EQ(pages[0].size(), columns * (c.rows + 1));
        EXPECT_EQ(pages[0], expected);
    }
}

// Every sheet: its column widths in its own settings section (a stored width below the column's
// minimum raised to it, a resized column written back), only the row dialog among the row commands,
// its title as its accessible name, and its text for an empty cell.
TEST_P(ListEditorSheets, EachSheetKeepsItsWidthsInItsOwnSectionAndOffersOnlyTheRowDialog) {
    struct Case {
        std::function<void()> make;
        const char* section;
        int minimum;       // of column 1
        const char* empty; // what GetEmptyCellText makes of "x"
    };
    const Case cases[] = {
        {[this] { Make<CT7ZRDtmfSheet>(); }, "Column_DtmfSheet", 40, "x"},
        {[this] { Make<T7ZRCtoneSheet>(); }, "Column_CtoneSheet", 30, "---"},
        {[this] { Make<T7ZRScanListSheet>(); }, "Column_ScanListSheet", 30, "---"},
    };
    for (const Case& c : cases) {
        // Written before the sheet is made, because the stored widths are read and limited at
        // creation. 5 lies below both minimums used here, 30 and 40.
        env.Profile().WriteProfileInt(c.section, "Width1", 5);
        c.make();
        SCOPED_TRACE(c.section);
        EXPECT_EQ(sheet->header()->sectionSize(1), c.minimum);
        sheet->header()->resizeSection(2, 123);
        EXPECT_EQ(env.Profile().GetProfileInt(c.section, "Width2", 0), 123);
        EXPECT_EQ(sheet->accessibleName().toStdString(), sheet->Descriptor().title);
        for (int id :
             {ID_EDIT_COPY, ID_EDIT_PASTE, ID_EDIT_CLEAR, ID_EDIT_DELETE, ID_EDIT_INSERT, ID_PRIO_A}) {
            // With a CCmdUI the call asks for the command's state; with nullptr it would run the
            // command.
            CCmdUI ui(id);
            sheet->OnCmdMsg(id, &ui);
            EXPECT_FALSE(ui.IsEnabled()) << id;
        }
        CCmdUI edit(ID_EDIT_MEMORY);
        EXPECT_TRUE(sheet->OnCmdMsg(ID_EDIT_MEMORY, &edit));
        EXPECT_TRUE(edit.IsEnabled());
        std::string text = "x";
        // The text is passed by reference and changed in place. The DTMF sheet leaves "x" alone,
        // the other two put dashes there.
        sheet->GetEmptyCellText(text, 0, 1);
        EXPECT_EQ(text, c.empty);
    }
}

INSTANTIATE_TEST_SUITE_P(Editions, ListEditorSheets, ::testing::Values(kEditionLMR, kEditionPMR),
                         [](const auto& info) { return info.param == kEditionPMR ? "PMR" : "LMR"; });

} // namespace
