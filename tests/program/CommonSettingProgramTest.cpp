// The program with its real editors, as a user meets it: the Common Setting sheet from the menu, and
// Print > All of each edition into a PDF read back with pdftotext: every section in order, and the
// rows of the common pages and of the DTMF, continuous tone and scan list sections.
#include "app/App.h"
#include "app/MainFrame.h"
#include "app/QtPrinterDC.h"
#include "docview/CommandIds.h"
#include "docview/CommonPropSheet.h"
#include "docview/EditorRegistry.h"
#include "editors/forms/Common1Form.h"
#include "editors/ui/TemplateDialog.h"
#include "model/ModelManager.h"
#include "model/NodeAccess.h"
#include "program/Editors.h"
#include "tests/support/ProgramRig.h"

#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <string>
#include <vector>

namespace {

// Every job into one PDF file.
class CPdfPrinters : public IPrinterFactory {
public:
    explicit CPdfPrinters(QString path) : path_(std::move(path)) {}
    std::unique_ptr<CPrinterDC> CreatePrinter() override {
        return CQtPrinterFactory::CreatePdfPrinter(path_);
    }

private:
    QString path_;
};

class CommonSettingProgram : public ::testing::TestWithParam<int>, protected CProgramRig {
protected:
    using CProgramRig::Run; // not the test's own
    CommonSettingProgram() : pdf(env.File("all.pdf")) {
        printing = &pdf;
        RegisterEditors(registry);
    }
    void Start() {
        env.Profile().WriteProfileInt("Model", "ModelVer", GetParam());
        CProgramRig::Start();
        if (HasFatalFailure()) return;
        ASSERT_EQ(Edition(), GetParam());
    }
    void TearDown() override { Stop(); }
    int Edition() { return app->GetDocument()->GetHub()->model->GetModel(); }
    CNode& Root() { return app->GetDocument()->GetRoot(); }
    CNode& Group(const char* name) { return NodeAtPath(Root(), std::string("CommonSet.") + name); }
    bool Lmr() const { return GetParam() == kEditionLMR; }
    // pdftotext of the PDF, one page (from 1) or all (0).
    QString PdfText(int page = 0) {
        QStringList arguments = {"-layout"};
        if (page) arguments << "-f" << QString::number(page) << "-l" << QString::number(page);
        QProcess text;
        text.start("pdftotext", arguments << env.File("all.pdf") << "-");
        EXPECT_TRUE(text.waitForFinished(30000));
        return QString::fromUtf8(text.readAllStandardOutput());
    }

    CPdfPrinters pdf;
};

TEST_P(CommonSettingProgram, OkOnTheSheetStoresTheShownPagesMarksTheDocumentAndLeavesTheRest) {
    Start();
    SetChildInt(&Group("Expert"), "FastScnTim", 9);
    modal.dialogHandlers.push_back([](QDialog& dialog) {
        auto& sheet = dynamic_cast<CT7ZRCommonPropSheet&>(dialog);
        EXPECT_EQ(sheet.GetActiveIndex(), 0);
        sheet.SetActivePage(kPageCommon1);
        auto& page = dynamic_cast<CFormPage&>(*sheet.GetPage(kPageCommon1));
        page.Controls().Edit(kC1Comment1)->setText("Bench 3");
        sheet.accept();
        return IDOK;
    });
    Run(ID_COMMON_SETTING);
    std::string comment;
    GetChildString(&Group("Common1"), "Comment1", comment);
    EXPECT_EQ(comment, "Bench 3");
    EXPECT_EQ(GetChildInt(&Group("Expert"), "FastScnTim"), 9) << "the expert page was never shown";
    EXPECT_TRUE(app->GetDocument()->IsModified());

    modal.dialogHandlers.push_back([](QDialog& dialog) {
        auto& sheet = dynamic_cast<CT7ZRCommonPropSheet&>(dialog);
        sheet.SetActivePage(kPageCommon1);
        dynamic_cast<CFormPage&>(*sheet.GetPage(kPageCommon1)).Controls().Edit(kC1Comment1)->setText("x");
        return IDCANCEL;
    });
    Run(ID_COMMON_SETTING);
    GetChildString(&Group("Common1"), "Comment1", comment);
    EXPECT_EQ(comment, "Bench 3") << "Cancel stores nothing";
}

TEST_P(CommonSettingProgram, PrintAllPutsTheCommonPagesFirstWithTheirRows) {
    Start();
    std::string password, passcode;
    GetChildString(&Group("Common1"), "UsrPswd", password);
    GetChildString(&Group("Common1"), "DealerPscd", passcode);
    SetChildString(&Group("Common1"), "Comment2", "Printed");
    SetChildText(&Group("KeyDisp"), "KeyP0Conv", "Moni(Audi)");
    Run(ID_FILE_PRINT);

    QProcess info;
    info.start("pdfinfo", {env.File("all.pdf")});
    ASSERT_TRUE(info.waitForFinished(30000));
    const int pages = QRegularExpression("Pages:\\s+(\\d+)")
                          .match(QString::fromUtf8(info.readAllStandardOutput()))
                          .captured(1)
                          .toInt();
    // The five common pages, then the sixteen banks and the rest of the edition's sections.
    ASSERT_GE(pages, Lmr() ? 29 : 31);
    const char* titles[] = {"Key & Display Assign", "Set Mode", "Common 1", "Common 2", "Expert"};
    for (int page = 1; page <= 5; ++page)
        EXPECT_TRUE(PdfText(page).trimmed().startsWith(titles[page - 1])) << PdfText(page).toStdString();
    EXPECT_TRUE(PdfText(6).trimmed().startsWith("Memory Channel Bank 1"));

    // Each page's rows: a label and its value on one line.
    auto row = [](const QString& label, const QString& value) {
        return QRegularExpression(QRegularExpression::escape(label) + "\\s+" +
                                  QRegularExpression::escape(value));
    };
    const QString keys = PdfText(1);
    EXPECT_TRUE(keys.contains(row("Key Assign Conventional P0", "Moni(Audi)"))) << keys.toStdString();
    EXPECT_TRUE(keys.contains("Key Assign SmarTrunk P3"));
    EXPECT_EQ(keys.contains("MR/Code Display"), !Lmr());
    EXPECT_TRUE(keys.contains("Rotary Selector"));
    const QString setMode = PdfText(2);
    for (const char* label : {"Backlight", "LCD Contrast", "SQL Level", "VOX Delay"})
        EXPECT_TRUE(setMode.contains(label)) << label;
    const QString common1 = PdfText(3);
    EXPECT_TRUE(common1.contains(row("User Password", "****"))) << common1.toStdString();
    EXPECT_FALSE(common1.contains(QString::fromStdString(password))) << "the password is not printed";
    EXPECT_FALSE(common1.contains(QString::fromStdString(passcode)));
    EXPECT_FALSE(common1.contains("Dealer Passcode")) << "maker reserved keeps the dealer rows closed";
    EXPECT_EQ(common1.contains("Inactive Timer"), !Lmr());
    EXPECT_TRUE(common1.contains(Lmr() ? "TOT ID Out (DTMF)" : "TOT ID Out"));
    EXPECT_TRUE(common1.contains(row("Clone Comment(2)", "Printed")));
    const QString common2 = PdfText(4);
    EXPECT_TRUE(common2.contains("Scrambler Synchronous Capture"));
    EXPECT_TRUE(common2.contains("Man Down Timer"));
    const QString expert = PdfText(5);
    EXPECT_LT(expert.indexOf("User CTCSS Freq(Hz)"), expert.indexOf("Emergency SW ON Timer"));
    EXPECT_TRUE(expert.contains("PWR Save Start Timer (2nd)"));
}

TEST_P(CommonSettingProgram, PrintAllPrintsEverySectionInOrderWithTheListEditorsRows) {
    Start();
    CNode& dtmf7 = NodeAtPath(Root(), "DTMFAutoD.DTMFDial.AD7");
    SetChildString(&dtmf7, "Code", "12E4F");
    SetChildString(&dtmf7, "Text", "Help");
    SetChildInt(&NodeAtPath(Root(), "DTMFAutoD.DTMFCom"), "1stTim", 15);
    CNode& tone3 = NodeAtPath(Root(), "ContTon.Tone3");
    SetChildInt(&tone3, "CTonRx", 2023);
    SetChildInt(&tone3, "CTonTx", 3754);
    SetChildText(&Group("KeyDisp"), "RotSel", "Bank");
    CNode& list5 = NodeAtPath(Root(), "ScanList.ScanModeList.List5");
    SetChildText(&list5, "Mode", "MODE3(R.Sel)");
    SetChildString(&list5, "Text", "Harbour");
    SetChildInt(&list5, "PwrSave", 0);
    CNode& scan = NodeAtPath(Root(), "ScanList.ScanCom");
    SetChildInt(&scan, "StopTim", 25);
    SetChildInt(&scan, "AutChCal", 1);
    Run(ID_FILE_PRINT);

    // Each page's title, a table that takes more than one page named once.
    const QStringList pages = PdfText().split('\f', Qt::SkipEmptyParts);
    const QRegularExpression header("^\\s*(\\S.*?)\\s+WK-T7ZR Revision\\.1\\.0\\s*$",
                                    QRegularExpression::MultilineOption);
    std::vector<std::string> titles;
    std::map<std::string, QString> firstPage;
    for (const QString& page : pages) {
        const std::string title = header.match(page).captured(1).toStdString();
        if (titles.empty() || titles.back() != title) titles.push_back(title);
        firstPage.emplace(title, page);
    }
    std::vector<std::string> expected = {"Key & Display Assign", "Set Mode", "Common 1", "Common 2",
                                         "Expert"};
    for (int bank = 1; bank <= 16; ++bank) expected.push_back("Memory Channel Bank " + std::to_string(bank));
    for (const char* title :
         {"DTMF Autodial", "DTMF Setting", "Continuous Tone", "Scan List", "Scan Setting"})
        expected.push_back(title);
    if (Lmr())
        expected.insert(expected.end(), {"2Tone Rx Code CH", "2Tone TX Code", "2Tone Setting"});
    else
        expected.insert(expected.end(), {"5Tone RX Code CH", "5Tone TX Code CH", "5Tone Format",
                                         "5Tone User Tone", "5Tone Setting"});
    EXPECT_EQ(titles, expected);

    // The cells of one printed row, left to right on one line.
    auto row = [](std::initializer_list<const char*> cells) {
        QStringList parts;
        for (const char* cell : cells) parts << QRegularExpression::escape(cell);
        return QRegularExpression("^\\s*" + parts.join("\\s+") + "\\s*$",
                                  QRegularExpression::MultilineOption);
    };
    auto expectRows = [&](const std::string& title, std::initializer_list<QRegularExpression> rows) {
        const QString& page = firstPage[title];
        int at = 0;
        for (const QRegularExpression& r : rows) {
            const QRegularExpressionMatch m = r.match(page, at);
            EXPECT_TRUE(m.hasMatch()) << title << ": " << r.pattern().toStdString() << "\n"
                                      << page.toStdString();
            if (m.hasMatch()) at = static_cast<int>(m.capturedEnd());
        }
    };
    expectRows("DTMF Autodial", {row({"Autodial", "Code", "Text"}), row({"1", "DTMF1"}), row({"6", "DTMF6"}),
                                 Lmr() ? row({"Emergency", "12*4#", "Help"}) : row({"7", "12*4#", "Help"}),
                                 Lmr() ? row({"Log / ID", "DTMF8"}) : row({"8", "DTMF8"})});
    expectRows("DTMF Setting",
               {row({"DTMF Timer", "0.100"}), row({"1st Timer", "0.150"}), row({"[*][#] Timer", "0.100"})});
    expectRows("Continuous Tone", {row({"No.", "RX", "TX"}), row({"1", "OFF", "<-----"}),
                                   row({"3", "023N", "754i"}), row({"9", "OFF", "<-----"})});
    expectRows("Scan List",
               {row({"List", "Mode", "Text", "Text ON/OFF", "PWR Save"}),
                row({"4", "MODE1", "SCAN4", "ON", "ON"}), row({"5", "Scan OFF", "Harbour", "ON", "OFF"}),
                row({"10", "MODE1", "SCAN10", "ON", "ON"})});
    expectRows("Scan Setting",
               {row({"Stop Timer", "2.500"}), row({"Resume Timer", "3.000"}), row({"Power ON Scan", "OFF"})});
    EXPECT_EQ(firstPage["Scan Setting"].contains(row({"Auto CH Call", "ON"})), !Lmr());
}

INSTANTIATE_TEST_SUITE_P(Editions, CommonSettingProgram, ::testing::Values(kEditionLMR, kEditionPMR),
                         [](const auto& info) { return info.param == kEditionLMR ? "LMR" : "PMR"; });

} // namespace
