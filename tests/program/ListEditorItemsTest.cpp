// The DTMF, continuous tone and scan list editors where the program puts them: the sheets of tree
// items 33-35, the setting dialogs of 51 and 52, and their print sections, on paper and in a PDF.
#include "app/PrintManager.h"
#include "app/QtPrinterDC.h"
#include "app/SettingDialogs.h"
#include "editors/ui/ListEditorDialogs.h"
#include "editors/ui/ListEditorSheets.h"
#include "model/ModelManager.h"
#include "model/NodeAccess.h"
#include "program/Editors.h"
#include "tests/editors/forms/PrintRows.h"
#include "tests/support/ShellRig.h"

#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

class ListEditorItems : public ::testing::TestWithParam<int>, protected CDocumentRig {
protected:
    void SetUp() override {
        env.Profile().WriteProfileInt("Model", "ModelVer", GetParam());
        RegisterEditors(registry);
        MakeList();
        ASSERT_EQ(document->GetHub()->model->GetModel(), GetParam());
    }
    CNode& Root() { return document->GetRoot(); }
    CNode& Node(const char* path) { return NodeAtPath(Root(), path); }
    bool Lmr() const { return GetParam() == kEditionLMR; }
};

TEST_P(ListEditorItems, TheListFrameShowsTheRealSheets) {
    const std::pair<int, const char*> items[] = {
        {kItemDtmf, "DTMF Autodial"}, {kItemCtone, "Continuous Tone"}, {kItemScanList, "Scan List"}};
    for (auto [item, title] : items) {
        list->ShowView(item);
        auto* sheet = dynamic_cast<CListSheet*>(list->GetActiveView());
        ASSERT_NE(sheet, nullptr) << item;
        EXPECT_STREQ(sheet->Descriptor().title, title);
        EXPECT_EQ(sheet->GetPrintTitle(), title);
    }
    EXPECT_NE(dynamic_cast<CT7ZRDtmfSheet*>(list->GetView(kViewDtmf)), nullptr);
    EXPECT_NE(dynamic_cast<T7ZRCtoneSheet*>(list->GetView(kViewCtone)), nullptr);
    EXPECT_NE(dynamic_cast<T7ZRScanListSheet*>(list->GetView(kViewScanList)), nullptr);
}

TEST_P(ListEditorItems, TheSettingDialogsOpenBusyGuardedStoreMarkAndReloadTheList) {
    CSettingDialogs dialogs(registry, Context(), nullptr);
    frame.modal.dialogHandlers.push_back([](QDialog& dialog) {
        auto& d = dynamic_cast<CTemplateDialog&>(dialog);
        EXPECT_EQ(d.font().family(), "Arial");
        EXPECT_EQ(d.Controls().Edit(kDtmfTimerEdit)->text(), "0.100"); // loaded before it runs
        d.Controls().Edit(kDtmfTimerEdit)->setText("0.156");
        return d.Press(IDOK);
    });
    dialogs.OpenSettingDialog(kItemDtmfSetting);
    EXPECT_EQ(GetChildInt(&Node("DTMFAutoD.DTMFCom"), "DTMFTim"), 15);
    EXPECT_TRUE(document->IsModified());

    document->SetModifiedFlag(false);
    frame.modal.dialogHandlers.push_back([this](QDialog& dialog) {
        auto& d = dynamic_cast<CTemplateDialog&>(dialog);
        EXPECT_EQ(d.Controls().Control(kScanAutoChCall)->isHidden(), Lmr());
        d.Controls().Edit(kScanStopTimerEdit)->setText("2.5");
        return d.Press(IDOK);
    });
    dialogs.OpenSettingDialog(kItemScanSetting);
    EXPECT_EQ(GetChildInt(&Node("ScanList.ScanCom"), "StopTim"), 25);
    EXPECT_TRUE(document->IsModified());
    EXPECT_EQ(frame.modal.dialogs, (Texts{"DTMF Setting", "Scan Setting"}));
    EXPECT_EQ(frame.refreshes, 2);
    EXPECT_EQ(g_busy, 0);

    SetBusy(1);
    dialogs.OpenSettingDialog(kItemDtmfSetting);
    dialogs.OpenSettingDialog(kItemScanSetting);
    EXPECT_EQ(frame.modal.dialogs.size(), 2u);
    SetBusy(0);
}

TEST_P(ListEditorItems, TheDtmfAndScanListGroupsPrintTheirSheetsAndSettings) {
    CNode& dtmf = Node("DTMFAutoD.DTMFCom");
    SetChildInt(&dtmf, "DTMFTim", 15);
    SetChildInt(&dtmf, "1stTim", 200);
    SetChildInt(&dtmf, "MarkTim", 7);
    CNode& scan = Node("ScanList.ScanCom");
    SetChildInt(&scan, "StopTim", 25);
    SetChildInt(&scan, "ResTim", 3);
    SetChildInt(&scan, "PwrOnScan", 1);
    SetChildInt(&scan, "AutChCal", 0);

    CRecordingPrinterDC dc;
    CPrintManager manager(dc, *list, registry, Root());
    manager.Print(kPrintDtmf, GetParam());
    manager.Print(kPrintScanList, GetParam());
    ASSERT_EQ(dc.pages.size(), 4u);
    EXPECT_EQ(dc.PageTitles(), (Texts{"DTMF Autodial", "DTMF Setting", "Scan List", "Scan Setting"}));
    EXPECT_EQ(print_test::RowsOf(dc, dc.pages[0]).texts.size(), 9u); // the headers and eight entries
    EXPECT_EQ(print_test::RowsOf(dc, dc.pages[0]).texts[7][0], Lmr() ? "Emergency" : "7");
    EXPECT_EQ(print_test::RowsOf(dc, dc.pages[2]).texts.size(), 11u);

    EXPECT_EQ(print_test::RowsOf(dc, dc.pages[1]).texts,
              (std::vector<Texts>{
                  {" ", " "}, {"DTMF Timer", "0.150"}, {"1st Timer", "2.000"}, {"[*][#] Timer", "0.070"}}));
    std::vector<Texts> scanRows = {
        {" ", " "}, {"Stop Timer", "2.500"}, {"Resume Timer", "0.300"}, {"Power ON Scan", "ON"}};
    if (!Lmr()) scanRows.push_back({"Auto CH Call", "OFF"});
    EXPECT_EQ(print_test::RowsOf(dc, dc.pages[3]).texts, scanRows);

    // The label cell is 15 widths of "W", the value cell 18 more, from the body's left edge, and each
    // row one line below the one before.
    const print_test::PrintedRows printed = print_test::RowsOf(dc, dc.pages[3]);
    for (size_t k = 0; k < printed.frames.size(); ++k) {
        const std::vector<CRect>& cells = printed.frames[k];
        ASSERT_EQ(cells.size(), 2u) << k;
        EXPECT_EQ(cells[0].left, dc.GetPageRect().left) << k;
        EXPECT_EQ(cells[0].Width(), 15 * printed.w) << k;
        EXPECT_EQ(cells[1].left, cells[0].right) << k;
        EXPECT_EQ(cells[1].Width(), 18 * printed.w) << k;
        if (k > 0) {
            EXPECT_EQ(cells[0].top, printed.frames[k - 1][0].bottom) << k;
        }
    }
}

TEST_P(ListEditorItems, SectionsFiftyOneAndFiftyTwoReadBackFromAPdf) {
    SetChildInt(&Node("DTMFAutoD.DTMFCom"), "MarkTim", 12);
    SetChildInt(&Node("ScanList.ScanCom"), "ResTim", 40);
    // One job of one section into a PDF file, read back.
    auto printed = [this](int section) {
        const QString pdf = env.File(QString("section%1.pdf").arg(section));
        {
            auto dc = CQtPrinterFactory::CreatePdfPrinter(pdf);
            CPrintManager(*dc, *list, registry, Root()).Print(section, GetParam());
        }
        EXPECT_TRUE(QFile::exists(pdf));
        QProcess text;
        text.start("pdftotext", {"-layout", pdf, "-"});
        EXPECT_TRUE(text.waitForFinished(30000));
        return QString::fromUtf8(text.readAllStandardOutput());
    };
    auto row = [](const char* label, const char* value) {
        return QRegularExpression(QRegularExpression::escape(label) + "\\s+" +
                                  QRegularExpression::escape(value));
    };
    auto titled = [](const char* title) {
        return QRegularExpression("^\\s*" + QRegularExpression::escape(title) +
                                      "\\s+WK-T7ZR Revision\\.1\\.0",
                                  QRegularExpression::MultilineOption);
    };
    const QString dtmf = printed(kItemDtmfSetting);
    EXPECT_TRUE(dtmf.contains(titled("DTMF Setting"))) << dtmf.toStdString();
    EXPECT_TRUE(dtmf.contains(row("[*][#] Timer", "0.120"))) << dtmf.toStdString();
    EXPECT_LT(dtmf.indexOf("DTMF Timer"), dtmf.indexOf("1st Timer"));
    EXPECT_LT(dtmf.indexOf("1st Timer"), dtmf.indexOf("[*][#] Timer"));
    EXPECT_TRUE(dtmf.contains("Vorn Inc."));

    const QString scan = printed(kItemScanSetting);
    EXPECT_TRUE(scan.contains(titled("Scan Setting"))) << scan.toStdString();
    EXPECT_TRUE(scan.contains(row("Resume Timer", "4.000"))) << scan.toStdString();
    EXPECT_LT(scan.indexOf("Stop Timer"), scan.indexOf("Resume Timer"));
    EXPECT_LT(scan.indexOf("Resume Timer"), scan.indexOf("Power ON Scan"));
    EXPECT_EQ(scan.contains("Auto CH Call"), !Lmr());
    EXPECT_TRUE(scan.contains("Vorn Inc."));
}

INSTANTIATE_TEST_SUITE_P(Editions, ListEditorItems, ::testing::Values(kEditionLMR, kEditionPMR),
                         [](const auto& info) { return info.param == kEditionPMR ? "PMR" : "LMR"; });

} // namespace
