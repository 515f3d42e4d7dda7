#include "editors/ui/ListEditorSheets.h"
#include "EditorTestSupport.h"
#include "app/CommandIds.h"
#include "editors/ui/ListEditorDialogs.h"
#include "model/ModelManager.h"
#include "model/NodeAccess.h"
#include "model/StringTable.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

class ListEditorSheets : public ::testing::TestWithParam<int> {
protected:
    ListEditorSheets() { document.GetHub()->model->SetModel(GetParam(), 1); }
    // Removes the sheet while the document, frame and context it was built on still exist.
    void TearDown() override { sheet.reset(); }

    // Builds a sheet of the given type and makes it the current one, replacing an earlier one, so
    // a test can go through several sheets in turn. The caller gets the concrete type, while the
    // fixture's helpers work through the base pointer.
    template <class Sheet> Sheet& Make() {
        auto made = std::make_unique<Sheet>(context);
        Sheet& s = *made;
        sheet = std::move(made);
        // The assignment above has just deleted any earlier sheet, so the frame must be pointed at
        // the new one before the sheet is used.
        frame.shown = sheet.get();
        sheet->resize(700, 400);
        sheet->show();
        // Qt gives a widget the keyboard focus only in the active window, and tests check
        // hasFocus() after a dialog has closed.
        QApplication::setActiveWindow(sheet.get());
        sheet->setFocus();
        sheet->OnInitialUpdate();
        sheet->ReloadAllRows();
        return s;
    }
    Texts Row(int row) {
        Texts texts;
        for (int c = 0; c < sheet->GetColumnCount(); ++c) texts.push_back(sheet->GetCellText(row, c));
        return texts;
    }
    Texts Titles() {
        Texts titles;
        for (const ColumnDescriptor& c : sheet->Descriptor().columns) titles.push_back(c.title);
        return titles;
    }
    void Enter(int row) {
        sheet->SelectRow(row);
        QTest::keyClick(sheet.get(), Qt::Key_Return);
    }
    CNode& Node(const std::string& path) { return NodeAtPath(document.GetRoot(), path); }
    bool Lmr() const { return GetParam() == kEditionLMR; }
    // The texts of the cells of a printed sheet, page by page, without the header and footer.
    std::vector<Texts> PrintedCells() {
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

    // The order of these members matters: document takes the profile from env, context refers to
    // document and frame, and the sheet is built on context.
    CTestEnvironment env;
    CFakeDocumentHost host;
    CShowingFrame frame;
    CT7ZRDoc document{host, env.Profile(), CloneRsIoServices{&env.Profile()}};
    CViewContext context{document, frame, document.GetShellContext()};
    std::unique_ptr<CListSheet> sheet;
};

TEST_P(ListEditorSheets, TheDtmfSheetNamesEntriesSevenAndEightInLmr) {
    // The tree keeps the star and hash keys as letters: the stored "12E4F" appears as "12*4#",
    // with E for * and F for #. AD2 is row 1, since rows count from 0.
    SetChildString(&Node("DTMFAutoD.DTMFDial.AD2"), "Code", "12E4F");
    SetChildString(&Node("DTMFAutoD.DTMFDial.AD2"), "Text", "Depot");
    Make<CT7ZRDtmfSheet>();
    EXPECT_EQ(Titles(), (Texts{"Autodial", "Code", "Text"}));
    EXPECT_EQ(sheet->GetRowCount(), 8);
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
    // With 8 rows the last index is 7, so 8 selects no row and the position text goes back to
    // blanks.
    sheet->SelectRow(8);
    EXPECT_EQ(frame.positionText, "     ");
    EXPECT_EQ(sheet->GetRowCommandFlag(), 0);
    EXPECT_EQ(sheet->Descriptor().contextMenu, kSheetMenuOthers);
    EXPECT_STREQ(sheet->Descriptor().profileSection, "Column_DtmfSheet");
}

TEST_P(ListEditorSheets, EnterOnADtmfRowOpensItsDialogUnlessTheBusyFlagIsHeld) {
    Make<CT7ZRDtmfSheet>();
    // Although written first, this script runs only inside Enter(3), after the Text of AD4 has
    // been emptied below; that is why it expects an empty field.
    frame.modal.dialogHandlers.push_back(Script([](CTemplateDialog& d) {
        EXPECT_EQ(d.Controls().Edit(kDtmfTextEdit)->text(), "");
        d.Controls().Edit(kDtmfCodeEdit)->setText("*12#");
        d.Controls().Edit(kDtmfTextEdit)->setText("Gate");
        return d.Press(IDOK);
    }));
    SetChildString(&Node("DTMFAutoD.DTMFDial.AD4"), "Text", "");
    Enter(3);
    EXPECT_EQ(frame.modal.dialogs, (Texts{"Edit DTMF Autodial"}));
    EXPECT_EQ(Row(3), (Texts{"4", "*12#", "Gate"}));
    EXPECT_TRUE(document.IsModified());
    // The sheet must have released the busy flag once its dialog closed, or later edits would be
    // refused.
    EXPECT_EQ(g_busy, 0);
    EXPECT_TRUE(sheet->hasFocus());

    // While the flag is held, neither the Return key nor the edit command may open a dialog, so
    // the count stays at 1. The refused attempts must also leave the flag set, because it belongs
    // to whoever holds it.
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
    // The stored numbers show up as tone names: 2023 as "023N", 3754 as "754i" and 0 as "67.0".
    // Tone1 has equal RX and TX values, so its TX cell shows an arrow instead of repeating the
    // name.
    SetChildInt(&Node("ContTon.Tone1"), "CTonRx", 2023);
    SetChildInt(&Node("ContTon.Tone1"), "CTonTx", 2023);
    SetChildInt(&Node("ContTon.Tone3"), "CTonRx", 0);
    SetChildInt(&Node("ContTon.Tone3"), "CTonTx", 3754);
    Make<T7ZRCtoneSheet>();
    EXPECT_EQ(Titles(), (Texts{"No.", "RX", "TX"}));
    EXPECT_EQ(sheet->GetRowCount(), 9);
    EXPECT_EQ(sheet->Descriptor().columns[0].format, LVCFMT_RIGHT);
    EXPECT_EQ(Row(0), (Texts{"1", "023N", "<-----"}));
    EXPECT_EQ(Row(2), (Texts{"3", "67.0", "754i"}));
    EXPECT_EQ(Row(8), (Texts{"9", "OFF", "<-----"}));
    sheet->SelectRow(2);
    EXPECT_EQ(frame.positionText, " - No.3");

    frame.modal.dialogHandlers.push_back(Script([](CTemplateDialog& d) {
        CDialogControls& c = d.Controls();
        // Waits with the event loop running until the TX combo shows its value, so the script does
        // not depend on that text being there as soon as the dialog opens.
        EXPECT_TRUE(QTest::qWaitFor([&] { return c.Combo(kCtoneTxCombo)->currentText() == "754i"; }));
        // Typed without a suffix, the code is taken as the N form: the row reads "131N"
        // afterwards, while TX stays as it was.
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
    // The tree is changed behind the sheet's back, so the rows are reloaded to show it. With the
    // selector on Bank, the stored MODE3(R.Sel) is displayed as "Scan OFF".
    SetChildText(&Node("CommonSet.KeyDisp"), "RotSel", "Bank");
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
    // The script changed only the text, yet OK also stored the mode the dialog was showing, so
    // Scan OFF (0) has replaced the rotary mode in the tree.
    EXPECT_EQ(GetChildInt(&list5, "Mode"), 0);
    EXPECT_TRUE(document.IsModified());
}

TEST_P(ListEditorSheets, EachSheetPrintsAllItsRowsUnderItsHeadersOnOnePage) {
    struct Case {
        std::function<void()> make;
        size_t rows;
    };
    // Each case builds its sheet only when its turn comes, because Make replaces the one before.
    // The numbers are the row counts without the header row.
    const Case cases[] = {
        {[this] { Make<CT7ZRDtmfSheet>(); }, 8},
        {[this] { Make<T7ZRCtoneSheet>(); }, 9},
        {[this] { Make<T7ZRScanListSheet>(); }, 10},
    };
    for (const Case& c : cases) {
        c.make();
        SCOPED_TRACE(sheet->Descriptor().title);
        std::vector<Texts> pages = PrintedCells();
        ASSERT_EQ(pages.size(), 1u); // every column fits one page
        const size_t columns = sheet->Descriptor().columns.size();
        // The expected order is the column titles first, then the cells row by row from left to
        // right, as the sheet itself reports them.
        Texts expected = Titles();
        for (size_t row = 0; row < c.rows; ++row)
            for (const std::string& cell : Row(static_cast<int>(row))) expected.push_back(cell);
        // The header counts as one more row: 3 columns and 8 rows of the DTMF sheet make 27 texts,
        // 5 columns and 10 rows of the scan list make 55. Empty cells count too, so they must be
        // recorded as well.
        ASSERT_EQ(pages[0].size(), columns * (c.rows + 1));
        EXPECT_EQ(pages[0], expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Editions, ListEditorSheets, ::testing::Values(kEditionLMR, kEditionPMR),
                         [](const auto& info) { return info.param == kEditionPMR ? "PMR" : "LMR"; });

} // namespace
