// The memory channel sheets in list frame slots 1 and 2, on the shell tests' document rig.
#include "editors/ui/MchSheet.h"
#include "app/PrintManager.h"
#include "app/QtPrinterDC.h"
#include "docview/CommandIds.h"
#include "editors/forms/MchNodes.h"
#include "editors/ui/TemplateDialog.h"
#include "model/NodeAccess.h"
#include "program/Editors.h"
#include "tests/support/ShellRig.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QFile>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QMimeData>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

class MchSheetInShell : public ::testing::Test, protected CDocumentRig {
protected:
    void SetUp() override {
        RegisterEditors(registry);
        MakeList();
        QGuiApplication::clipboard()->clear();
    }
    CNode& Root() { return *GetActiveRoot(document->GetShellContext()); }
    CNode& Mch() { return NodeAtPath(Root(), "Mch"); }
    CNode& F(int n) { return MchFields(Mch(), n); }
    int Head(const char* name) { return GetChildInt(&Mch(), name); }
    void Banks(std::vector<int> sizes) {
        for (int b = 1; b <= 16; ++b)
            SetChildInt(&Mch(), "BnkSet" + std::to_string(b),
                        b <= static_cast<int>(sizes.size()) ? sizes[static_cast<size_t>(b - 1)] : 0);
    }
    void Use(int n, const std::string& name, const char* freq = "146.52") {
        SetChildInt(&F(n), "ChOn", 1);
        SetChildText(&F(n), "FreqRx", freq);
        SetChildText(&F(n), "FreqTx", freq);
        SetChildString(&F(n), "Text", name);
    }
    // Shows tree item n, as the navigation tree does.
    CT7ZRMchSheet& Show(int item) {
        list->ShowView(item);
        auto* sheet = dynamic_cast<CT7ZRMchSheet*>(list->GetActiveView());
        EXPECT_NE(sheet, nullptr);
        frame.shown = sheet;
        return *sheet;
    }
    CT7ZRMchSheet& Sheet(int view) { return dynamic_cast<CT7ZRMchSheet&>(*list->GetView(view)); }
    bool Run(CT7ZRMchSheet& sheet, int id) { return sheet.OnCmdMsg(id, nullptr); }
    CCmdUI State(CT7ZRMchSheet& sheet, int id) {
        CCmdUI ui(id);
        EXPECT_TRUE(sheet.OnCmdMsg(id, &ui));
        return ui;
    }
    std::string Name(int n) { return ChildOf(F(n), "Text").GetText(); }
};

TEST_F(MchSheetInShell, SlotsOneAndTwoHoldTheChannelSheetsOfTheirBanks) {
    Banks({2, 3});
    for (int n = 1; n <= 5; ++n) Use(n, "CH" + std::to_string(n));
    CT7ZRMchSheet& lmr = Show(2);
    EXPECT_EQ(&lmr, &Sheet(kViewMchLMR));
    EXPECT_EQ(list->GetCurrentItem(), 2);
    EXPECT_EQ(lmr.GetRowCount(), 4);
    EXPECT_EQ(lmr.GetRowBase(), 2);
    EXPECT_EQ(lmr.GetCellText(0, 0), "1");
    EXPECT_EQ(lmr.GetCellText(0, 3), "146.52000");
    EXPECT_EQ(lmr.GetCellText(0, 4), "<-----");
    EXPECT_EQ(lmr.GetCellText(2, 8), "CH5");
    EXPECT_EQ(lmr.GetCellText(3, 8), ""); // the append row
    EXPECT_EQ(lmr.Model().columnCount(), 21);
    EXPECT_EQ(lmr.Model().headerData(3, Qt::Horizontal, Qt::DisplayRole).toString(), "Rx Frequency");

    CT7ZRMchSheet& pmr = Show(17);
    EXPECT_EQ(&pmr, &Sheet(kViewMchPMR));
    EXPECT_EQ(list->GetCurrentItem(), 17);
    EXPECT_EQ(pmr.GetRowCount(), 3);
    EXPECT_EQ(pmr.Model().columnCount(), 31);
    EXPECT_EQ(pmr.Model().headerData(3, Qt::Horizontal, Qt::DisplayRole).toString(), "RX Frequency");
    EXPECT_EQ(pmr.GetCellText(1, 8), "CH2");
}

TEST_F(MchSheetInShell, OnlyItsOwnUpdateRebuildsTheRows) {
    Banks({2});
    Use(1, "ONE");
    CT7ZRMchSheet& sheet = Show(1);
    ASSERT_EQ(sheet.GetRowCount(), 3);
    Banks({5});
    SetChildString(&F(1), "Text", "CHANGED");
    static_cast<CDocument&>(*document).UpdateAllViews(nullptr, nullptr);
    EXPECT_EQ(sheet.GetRowCount(), 3);
    EXPECT_EQ(sheet.GetCellText(0, 8), "ONE");
    Show(1);
    EXPECT_EQ(sheet.GetRowCount(), 6);
    EXPECT_EQ(sheet.GetCellText(0, 8), "CHANGED");
}

TEST_F(MchSheetInShell, TheShownSheetPushesItsPositionText) {
    Banks({2, 0});
    CT7ZRMchSheet& sheet = Show(1);
    sheet.SelectRow(1);
    EXPECT_EQ(frame.positionText, " - CH 2 (Left CH - 254)");
    sheet.SelectRow(2);
    EXPECT_EQ(frame.positionText, " - no CH (Left CH - 254)");
    Show(2);
    EXPECT_EQ(frame.positionText, " - no CH (Left CH - 254)");
}

TEST_F(MchSheetInShell, CopyPutsTheRecordOnTheClipboardUnderTheSheetsFormat) {
    Banks({16});
    Use(5, "FIVE");
    CT7ZRMchSheet& lmr = Show(1);
    lmr.SelectRow(4);
    EXPECT_FALSE(State(lmr, ID_EDIT_PASTE).IsEnabled());
    ASSERT_TRUE(Run(lmr, ID_EDIT_COPY));
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    ASSERT_TRUE(data->hasFormat("RD-T7ZRLMRClipboadData"));
    const QByteArray block = data->data("RD-T7ZRLMRClipboadData");
    ASSERT_EQ(block.size(), 356);
    EXPECT_EQ(std::string(block.constData()), "146.52000");
    EXPECT_EQ(std::string(block.constData() + 100), "FIVE");
    EXPECT_FALSE(document->IsModified()); // Copy changes nothing

    // The PMR sheet takes only its own format.
    CT7ZRMchSheet& pmr = Show(17);
    pmr.SelectRow(8);
    EXPECT_FALSE(State(pmr, ID_EDIT_PASTE).IsEnabled());
    Run(pmr, ID_EDIT_PASTE);
    EXPECT_EQ(GetChildInt(&F(9), "ChOn"), 0);

    CT7ZRMchSheet& again = Show(1);
    again.SelectRow(8);
    EXPECT_TRUE(State(again, ID_EDIT_PASTE).IsEnabled());
    Run(again, ID_EDIT_PASTE);
    EXPECT_EQ(Name(9), "FIVE");
    EXPECT_EQ(again.GetCellText(8, 8), "FIVE");
    EXPECT_TRUE(document->IsModified());
}

TEST_F(MchSheetInShell, AShortForeignBlockIsNotPasted) {
    Banks({16});
    CT7ZRMchSheet& sheet = Show(1);
    auto data = std::make_unique<QMimeData>();
    data->setData("RD-T7ZRLMRClipboadData", QByteArray(355, '1'));
    QGuiApplication::clipboard()->setMimeData(data.release());
    sheet.SelectRow(3);
    EXPECT_TRUE(State(sheet, ID_EDIT_PASTE).IsEnabled());
    Run(sheet, ID_EDIT_PASTE);
    EXPECT_EQ(GetChildInt(&F(4), "ChOn"), 0);
    EXPECT_FALSE(document->IsModified());
}

TEST_F(MchSheetInShell, DeleteAndInsertRebuildTheRowsAndAsk) {
    Banks({3, 1});
    for (int n = 1; n <= 4; ++n) Use(n, "CH" + std::to_string(n));
    SetChildInt(&Mch(), "PrioA", 4);
    SetChildInt(&Mch(), "PrioB", 3);
    CT7ZRMchSheet& sheet = Show(1);
    sheet.SelectRow(2);
    Run(sheet, ID_EDIT_DELETE);
    EXPECT_EQ(frame.prompt.Texts(), (std::vector<std::string>{"Can not delete priority CH!"}));
    EXPECT_FALSE(document->IsModified());

    sheet.SelectRow(1);
    frame.prompt.answers = {IDYES};
    Run(sheet, ID_EDIT_DELETE);
    EXPECT_EQ(frame.prompt.boxes.back().text, "Delete CH ?");
    EXPECT_EQ(frame.prompt.boxes.back().style, MB_YESNO | MB_ICONWARNING);
    EXPECT_EQ(sheet.GetRowCount(), 3);
    EXPECT_EQ(sheet.GetCellText(1, 8), "CH3");
    EXPECT_EQ(sheet.GetCellText(1, 1), "B");
    EXPECT_EQ(Head("PrioA"), 3);
    EXPECT_TRUE(document->IsModified());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    sheet.SelectRow(2); // the append row: a channel at the end of the bank
    Run(sheet, ID_EDIT_INSERT);
    EXPECT_EQ(sheet.GetRowCount(), 4);
    EXPECT_EQ(sheet.GetCellText(2, 0), "3");
    EXPECT_EQ(sheet.GetCellText(2, 3), "");
    EXPECT_EQ(Name(4), "CH4");
    EXPECT_EQ(Head("PrioA"), 4);
    EXPECT_EQ(Head("BnkSet2"), 1);
}

TEST_F(MchSheetInShell, InsertRefusesInFullBanks) {
    Banks({200, 56});
    CT7ZRMchSheet& sheet = Show(3);
    sheet.SelectRow(0);
    Run(sheet, ID_EDIT_INSERT);
    EXPECT_EQ(frame.prompt.Texts(), (std::vector<std::string>{"CH overflow\nYou do not insert more CH."}));
    EXPECT_EQ(frame.prompt.boxes.back().style, MB_OK | MB_ICONINFORMATION);
    EXPECT_EQ(Head("BnkSet3"), 0);
}

TEST_F(MchSheetInShell, PrioritiesAndEmergencyCannotPointAtTheAppendRow) {
    Banks({3});
    CT7ZRMchSheet& sheet = Show(1);
    sheet.SelectRow(3);
    for (int id : {ID_PRIO_A, ID_PRIO_B, ID_EMERGENCY}) {
        EXPECT_FALSE(State(sheet, id).IsEnabled()) << id;
        Run(sheet, id);
    }
    EXPECT_NE(Head("PrioA"), 4);
    EXPECT_NE(Head("Emr"), 4);
    sheet.SelectRow(2);
    EXPECT_TRUE(State(sheet, ID_PRIO_A).IsEnabled());
    Run(sheet, ID_PRIO_A);
    EXPECT_EQ(Head("PrioA"), 3);
    EXPECT_TRUE(State(sheet, ID_PRIO_A).IsChecked());
    EXPECT_EQ(sheet.GetCellText(2, 1).find('A'), 0u);
}

TEST_F(MchSheetInShell, TheContextMenuIs131) {
    Banks({3});
    CT7ZRMchSheet& sheet = Show(1);
    sheet.SelectRow(0);
    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(0, 0), sheet.mapToGlobal(QPoint(0, 0)));
    QCoreApplication::sendEvent(&sheet, &event);
    EXPECT_EQ(frame.menu, std::vector<int>(std::begin(kContextMenu131), std::end(kContextMenu131)));
}

TEST_F(MchSheetInShell, EditOpensTheEditionsDialogBusyGuardedAndReloadsTheRow) {
    Banks({3});
    CT7ZRMchSheet& sheet = Show(1);
    sheet.SelectRow(1);
    frame.modal.dialogHandlers.push_back([](QDialog& dialog) {
        auto& d = dynamic_cast<CTemplateDialog&>(dialog);
        d.Controls().Edit(21900)->setText("433.5");
        d.Controls().Edit(21902)->setText("PIER");
        return d.Press(IDOK);
    });
    Run(sheet, ID_EDIT_MEMORY);
    EXPECT_EQ(frame.modal.dialogs, (std::vector<std::string>{"Edit Memory CH"}));
    EXPECT_EQ(sheet.GetCellText(1, 3), "433.50000");
    EXPECT_EQ(sheet.GetCellText(1, 8), "PIER");
    EXPECT_TRUE(document->IsModified());
    EXPECT_EQ(g_busy, 0);

    // Left without a frequency, the channel becomes the template again.
    frame.modal.dialogHandlers.push_back([](QDialog& dialog) {
        auto& d = dynamic_cast<CTemplateDialog&>(dialog);
        d.Controls().Edit(21900)->clear();
        return d.Press(IDOK);
    });
    Run(sheet, ID_EDIT_MEMORY);
    EXPECT_EQ(GetChildInt(&F(2), "ChOn"), 0);
    EXPECT_EQ(Name(2), "");
    EXPECT_EQ(sheet.GetCellText(1, 3), "");

    SetBusy(1);
    Run(sheet, ID_EDIT_MEMORY);
    EXPECT_EQ(frame.modal.dialogs.size(), 2u);
    SetBusy(0);
    sheet.SelectRow(3); // the append row edits nothing
    Run(sheet, ID_EDIT_MEMORY);
    EXPECT_EQ(frame.modal.dialogs.size(), 2u);

    // The PMR sheet opens the PMR dialog.
    CT7ZRMchSheet& pmr = Show(17);
    pmr.SelectRow(0);
    frame.modal.dialogHandlers.push_back([](QDialog& dialog) {
        auto& d = dynamic_cast<CTemplateDialog&>(dialog);
        EXPECT_EQ(d.Controls().Template().id, 29023);
        return d.Press(IDCANCEL);
    });
    Run(pmr, ID_EDIT_MEMORY);
    EXPECT_EQ(frame.modal.dialogs.size(), 3u);
}

} // namespace

namespace {

class MchSheetPrint : public MchSheetInShell {
protected:
    void FullBank() {
        Banks({256});
        for (int n = 1; n <= 256; ++n) Use(n, "CH" + std::to_string(n), n % 2 ? "146.52" : "430.0275");
    }
    void Print(CPrinterDC& dc, int item) { CPrintManager(dc, *list, registry, Root()).Print(item, 0); }
    static QString Run(const char* program, const QStringList& arguments) {
        QProcess process;
        process.start(program, arguments);
        EXPECT_TRUE(process.waitForFinished(30000)) << program;
        return QString::fromUtf8(process.readAllStandardOutput());
    }
};

TEST_F(MchSheetPrint, ABankPrintsItsChannelsWithoutTheAppendRow) {
    Banks({0, 3});
    for (int n = 1; n <= 3; ++n) Use(n, "CH" + std::to_string(n));
    Show(5);
    CRecordingPrinterDC dc;
    Print(dc, 2);
    ASSERT_FALSE(dc.pages.empty());
    EXPECT_EQ(dc.PageTitles().front(), "Memory Channel Bank 2");
    EXPECT_EQ(list->GetCurrentItem(), 5); // the shown table is shown again
    std::vector<std::string> texts = dc.pages[0].Texts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "CH3"), 1);
    // Column 0 on every page: the header line and the three channels.
    size_t numbers = 0;
    for (const auto& page : dc.pages) {
        std::vector<std::string> t = page.Texts();
        numbers += static_cast<size_t>(std::count(t.begin(), t.end(), "CH"));
        EXPECT_EQ(std::count(t.begin(), t.end(), "4"), 0);
    }
    EXPECT_EQ(numbers, dc.pages.size());
}

TEST_F(MchSheetPrint, AFullBankToPdfReadsBack) {
    FullBank();
    CRecordingPrinterDC recorded;
    Print(recorded, 1);
    const QString pdf = env.File("bank.pdf");
    {
        auto dc = CQtPrinterFactory::CreatePdfPrinter(pdf);
        Print(*dc, 1);
    }
    ASSERT_TRUE(QFile::exists(pdf));
    if (const char* keep = std::getenv("T7ZR_KEEP_PDF")) QFile::copy(pdf, keep);
    const QString info = Run("pdfinfo", {pdf});
    EXPECT_TRUE(info.contains(QRegularExpression(QString("Pages:\\s+%1\\n").arg(recorded.pages.size()))))
        << info.toStdString();
    const QString body = Run("pdftotext", {"-layout", pdf, "-"});
    EXPECT_EQ(body.count("Memory Channel Bank 1"), static_cast<qsizetype>(recorded.pages.size()));
    for (const char* expected : {"WK-T7ZR Revision.1.0", "Vorn Inc.", "Rx Frequency", "Scrambler Code",
                                 "146.52000", "430.02750", "<-----", "CH256", "1_________"})
        EXPECT_TRUE(body.contains(expected)) << expected;
}

} // namespace

namespace {

TEST_F(MchSheetInShell, ColumnWidthsGoToTheirSectionOfTheSettingsFileAtOnce) {
    CT7ZRMchSheet& lmr = Show(1);
    lmr.header()->resizeSection(3, 123);
    CT7ZRMchSheet& pmr = Show(17);
    pmr.header()->resizeSection(30, 61);
    QSettings file(env.SettingsPath(), QSettings::IniFormat);
    EXPECT_EQ(file.value("Column_MchLMRSheet/Width3").toInt(), 123);
    EXPECT_EQ(file.value("Column_MchPMRSheet/Width30").toInt(), 61);
}

} // namespace
