// The 2-tone and 5-tone setting dialogs and their print routines where the program puts them: tree
// items 53 (2Tone TX Code), 54 (2Tone Setting) and 55 (5Tone Setting).
#include "app/PrintManager.h"
#include "app/QtPrinterDC.h"
#include "app/SettingDialogs.h"
#include "editors/ui/TemplateDialog.h"
#include "editors/ui/ToneSheets.h"
#include "model/ModelManager.h"
#include "model/NodeAccess.h"
#include "program/Editors.h"
#include "tests/support/ShellRig.h"

#include <QAbstractButton>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Texts = std::vector<std::string>;

class ToneItems : public ::testing::Test, protected CDocumentRig {
protected:
    void Make(int edition) {
        env.Profile().WriteProfileInt("Model", "ModelVer", edition);
        RegisterEditors(registry); // before the list frame makes its sheets
        MakeList();
    }
    CNode& Node(const std::string& path) {
        return NodeAtPath(*GetActiveRoot(document->GetShellContext()), path);
    }
    CRecordingPrinterDC Print(int code) {
        CRecordingPrinterDC dc;
        CPrintManager(dc, *list, registry, *GetActiveRoot(document->GetShellContext()))
            .Print(code, document->GetHub()->model->GetModel());
        EXPECT_TRUE(dc.strays.empty());
        return dc;
    }
};

TEST_F(ToneItems, SettingDialogsOpenBusyGuardedStoreAndMarkTheDocument) {
    Make(kEditionLMR);
    SetChildInt(&Node("2ToneCodeCH.RXCodeCom"), "GroupTim", 35);
    CSettingDialogs dialogs(registry, Context(), nullptr);
    frame.modal.dialogHandlers.push_back([](QDialog& dialog) {
        auto& d = dynamic_cast<CTemplateDialog&>(dialog);
        EXPECT_EQ(d.Controls().Edit(21806)->text(), "3.500"); // loaded before it runs
        d.Controls().Edit(21805)->setText("2.60");
        return d.Press(IDOK);
    });
    dialogs.OpenSettingDialog(kItem2ToneSetting);
    EXPECT_EQ(frame.modal.dialogs, (Texts{"2Tone Setting"}));
    EXPECT_EQ(GetChildInt(&Node("2ToneCodeCH.RXCodeCom"), "NoTonTim"), 30);
    EXPECT_TRUE(document->IsModified());
    EXPECT_EQ(frame.refreshes, 1);
    EXPECT_EQ(g_busy, 0);

    frame.modal.dialogHandlers.push_back([](QDialog& dialog) {
        auto& d = dynamic_cast<CTemplateDialog&>(dialog);
        d.Controls().Button(21712)->click();
        EXPECT_FALSE(d.Controls().Control(21703)->isEnabled());
        return d.Press(IDOK);
    });
    dialogs.OpenSettingDialog(kItem2ToneTxCode);
    EXPECT_EQ(frame.modal.dialogs, (Texts{"2Tone Setting", "TX Code"}));
    EXPECT_EQ(GetChildText(&Node("2ToneCodeCH.TXCode"), "CodeType"), "Group");

    SetBusy(1);
    dialogs.OpenSettingDialog(kItem2ToneSetting);
    dialogs.OpenSettingDialog(kItem2ToneTxCode);
    SetBusy(0);
    EXPECT_EQ(frame.modal.dialogs.size(), 2u) << "nothing runs while busy";
    EXPECT_EQ(frame.refreshes, 4);
}

TEST_F(ToneItems, CancelStoresNothing) {
    Make(kEditionPMR);
    CSettingDialogs dialogs(registry, Context(), nullptr);
    frame.modal.dialogHandlers.push_back([](QDialog& dialog) {
        auto& d = dynamic_cast<CTemplateDialog&>(dialog);
        d.Controls().Edit(21601)->setText("2.0");
        return d.Press(IDCANCEL);
    });
    const int before = GetChildInt(&Node("5ToneCodeCH.TxCodeCom"), "LngTonTim");
    dialogs.OpenSettingDialog(kItem5ToneSetting);
    EXPECT_EQ(frame.modal.dialogs, (Texts{"5Tone Setting"}));
    EXPECT_EQ(GetChildInt(&Node("5ToneCodeCH.TxCodeCom"), "LngTonTim"), before);
    EXPECT_FALSE(document->IsModified());
}

TEST_F(ToneItems, TheTwoToneGroupPrintsItsSettingSectionsWithTheirRows) {
    Make(kEditionLMR);
    CNode& code = Node("2ToneCodeCH.TXCode");
    SetChildInt(&code, "CodeType", 1);
    SetChildInt(&code, "1stTonFreq", 1000);
    SetChildInt(&code, "1stTonPeriod", 12);
    CRecordingPrinterDC dc = Print(kPrint2Tone);
    // The sheet's columns take two pages (column 0 on each), then one page per setting dialog.
    ASSERT_EQ(dc.PageTitles(),
              (Texts{"2Tone Rx Code CH", "2Tone Rx Code CH", "2Tone TX Code", "2Tone Setting"}));
    // Title, header right, footer, then the rows.
    Texts tx = dc.pages[2].Texts();
    EXPECT_EQ(Texts(tx.begin() + 3, tx.end()), (Texts{" ", " ", "Code Type", "Group", "1st Tone Frequency",
                                                      "1000.0", "1st Tone Period", "1.200"}));
    Texts setting = dc.pages[3].Texts();
    EXPECT_EQ(setting.size(), 3u + 10u);
    EXPECT_EQ(setting[5], "Notone Timer");

    SetChildInt(&code, "CodeType", 0);
    EXPECT_EQ(Print(kItem2ToneTxCode).pages.at(0).Texts().size(), 3u + 12u) << "the second tone too";
}

TEST_F(ToneItems, TheFiveToneSettingPrintsToPdf) {
    Make(kEditionPMR);
    CNode& rx = Node("5ToneCodeCH.RxCodeCom");
    for (int n = 1; n <= 7; ++n)
        SetChildInt(&rx, "CompDigit" + std::to_string(n), n == 1 || n == 2 || n == 7);
    SetChildInt(&rx, "LnkATim", 5);
    SetChildString(&Node("5ToneCodeCH.TxCodeCom"), "SpcTonLnk2", "F");
    const QString pdf = env.File("5tone.pdf");
    {
        auto dc = CQtPrinterFactory::CreatePdfPrinter(pdf);
        CPrintManager(*dc, *list, registry, *GetActiveRoot(document->GetShellContext()))
            .Print(kItem5ToneSetting, 1);
    }
    ASSERT_TRUE(QFile::exists(pdf));
    QProcess text;
    text.start("pdftotext", {"-layout", pdf, "-"});
    ASSERT_TRUE(text.waitForFinished(30000));
    const QString body = QString::fromUtf8(text.readAllStandardOutput());
    const QRegularExpression rows[] = {
        QRegularExpression("5Tone Setting +WK-T7ZR Revision.1.0"),
        QRegularExpression("Link A Timer +0\\.050"),
        QRegularExpression("Compare Digit +12____7"),
        QRegularExpression("Special Tone Link 2 +F"),
        QRegularExpression("PTT Call at Inaudible +(ON|OFF)"),
        QRegularExpression("Vorn Inc\\."),
    };
    for (const QRegularExpression& row : rows)
        EXPECT_TRUE(body.contains(row)) << row.pattern().toStdString() << "\n" << body.toStdString();
}

TEST_F(ToneItems, TheListFrameShowsTheToneSheetsForTheirTreeItems) {
    Make(kEditionPMR);
    const std::pair<int, const char*> items[] = {
        {kItem2ToneRx, "2Tone Rx Code CH"},      {kItem5ToneRx, "5Tone RX Code CH"},
        {kItem5ToneTx, "5Tone TX Code CH"},      {kItem5ToneFormat, "5Tone Format"},
        {kItem5ToneUserTone, "5Tone User Tone"},
    };
    for (auto [item, title] : items) {
        list->ShowView(item);
        auto* sheet = dynamic_cast<CRowDialogSheet*>(list->GetActiveView());
        ASSERT_NE(sheet, nullptr) << item;
        EXPECT_EQ(sheet->GetPrintTitle(), title);
    }
    // The shown sheet's row dialog runs through the frame's modal seam and marks the document.
    auto* sheet = dynamic_cast<CRowDialogSheet*>(list->GetActiveView());
    sheet->SelectRow(10);
    frame.modal.dialogHandlers.push_back([](QDialog& dialog) {
        auto& d = dynamic_cast<CTemplateDialog&>(dialog);
        d.Controls().Edit(22803)->setText("1000");
        d.Controls().Button(22806)->click();
        return d.Press(IDOK);
    });
    sheet->EditItem();
    EXPECT_EQ(frame.modal.dialogs, (Texts{"Edit User Tone"}));
    EXPECT_EQ(sheet->GetCellText(10, 2), "970");
    EXPECT_TRUE(document->IsModified());
}

TEST_F(ToneItems, TheToneGroupsPrintTheirSheetsAndSettings) {
    Make(kEditionPMR);
    EXPECT_EQ(Print(kPrint5Tone).PageTitles(),
              (Texts{"5Tone RX Code CH", "5Tone RX Code CH", "5Tone TX Code CH", "5Tone Format",
                     "5Tone User Tone", "5Tone Setting"}));
    // Column 0 and the group row on both pages of the 2-tone sheet; its columns split where they fill
    // the page's width.
    CRecordingPrinterDC lmr = Print(kItem2ToneRx);
    ASSERT_EQ(lmr.pages.size(), 2u);
    Texts first = lmr.pages[0].Texts(), second = lmr.pages[1].Texts();
    EXPECT_EQ(Texts(first.begin() + 3, first.begin() + 13),
              (Texts{"CH", "1st", "2nd", "Group Call", "Text", "Bell", "ANS", "Beep", "Auto TX", "1"}));
    EXPECT_EQ(Texts(second.begin() + 3, second.begin() + 7), (Texts{"CH", "Stun", "Scan", "1"}));
    EXPECT_NE(std::find(first.begin(), first.end(), "G"), first.end());
    EXPECT_EQ(second.back(), GetChildText(&Node("2ToneCodeCH.RXCodeCH.CHG"), "Scan"));
}

} // namespace
