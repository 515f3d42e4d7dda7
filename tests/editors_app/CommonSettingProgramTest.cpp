// The program with its real editors, as a user meets it: the Common Setting sheet from the menu, and
// Print > All of each edition into a PDF read back with pdftotext.
#include "AppTestSupport.h"
#include "app/App.h"
#include "app/CommandIds.h"
#include "app/CommonPropSheet.h"
#include "app/EditorRegistry.h"
#include "app/MainFrame.h"
#include "app/QtPrinterDC.h"
#include "editors/forms/Common1Form.h"
#include "editors/ui/TemplateDialog.h"
#include "model/ModelManager.h"
#include "model/NodeAccess.h"
#include "tests/support/RecordingBeeper.h"
#include "tests/support/ScaledClock.h"

#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Every job into one PDF file.
class CPdfPrinters : public IPrinterFactory {
public:
    // Each job gets its own printer object, but all of them write to the one path given here,
    // which is the file that PdfText and pdfinfo read back.
    explicit CPdfPrinters(QString path) : path_(std::move(path)) {}
    std::unique_ptr<CPrinterDC> CreatePrinter() override {
        return CQtPrinterFactory::CreatePdfPrinter(path_);
    }

private:
    QString path_;
};

// Runs the whole program once per edition, with GetParam() as the edition. The constructor only
// fills the registry; a test calls Start() itself, so it can prepare the environment before the
// program comes up. Dialogs are answered by handlers queued on modal, and print jobs end in
// all.pdf inside the test environment.
class CommonSettingProgram : public ::testing::TestWithParam<int> {
protected:
    CommonSettingProgram() : printers(env.File("all.pdf")) { RegisterEditors(registry); }
    void Start() {
        // The edition is read from the profile during start-up, so it has to be written before
        // InitInstance; the Edition() check below confirms that the program took it over.
        env.Profile().WriteProfileInt("Model", "ModelVer", GetParam());
        app = std::make_unique<CT7ZRApp>(
            AppServices{env.Profile(), prompt, modal, printers, registry, nullptr, &beeper, &clock});
        ASSERT_TRUE(app->InitInstance({}));
        ASSERT_EQ(Edition(), GetParam());
    }
    void TearDown() override {
        // app is still null if the test ended before Start() created it.
        if (app) app->ExitInstance();
    }
    int Edition() { return app->GetDocument()->GetHub()->model->GetModel(); }
    CNode& Root() { return app->GetDocument()->GetRoot(); }
    CNode& Group(const char* name) { return NodeAtPath(Root(), std::string("CommonSet.") + name); }
    bool Run(int id) { return app->GetMainFrame()->Router().Execute(id); }
    bool Lmr() const { return GetParam() == kEditionLMR; }
    // pdftotext of the PDF, one page (from 1) or all (0).
    QString PdfText(int page = 0) {
        // With -layout pdftotext keeps the columns of the page, so a label and its value stay on
        // one text line; the row patterns of the print test depend on that.
        QStringList arguments = {"-layout"};
        // Giving the same number as first and last page selects one page: PdfText(3) passes -f 3
        // -l 3. With 0 both options are left out and the whole document is converted.
        if (page) arguments << "-f" << QString::number(page) << "-l" << QString::number(page);
        QProcess text;
        // The final "-" sends the text to standard output instead of a file, where it is read
        // after the process has ended.
        text.start("pdftotext", arguments << env.File("all.pdf") << "-");
        EXPECT_TRUE(text.waitForFinished(30000));
        return QString::fromUtf8(text.readAllStandardOutput());
    }

    // env is declared first because the constructor takes the PDF path from it to build printers.
    // app is declared last, so it is destroyed before the services it was given.
    CTestEnvironment env;
    CScriptedPrompt prompt;
    CScriptedModal modal;
    CPdfPrinters printers;
    CEditorRegistry registry;
    CRecordingBeeper beeper;
    CScaledClock clock{20};
    std::unique_ptr<CT7ZRApp> app;
};

TEST_P(CommonSettingProgram, OkOnTheSheetStoresTheShownPagesMarksTheDocumentAndLeavesTheRest) {
    Start();
    // A mark on a page that the handler below leaves closed. If OK stored pages that were not
    // shown, this value could be overwritten.
    SetChildInt(&Group("Expert"), "FastScnTim", 9);
    // The handler is only queued here; it runs when the menu command further down opens the sheet.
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

    // The same edit again, but without accept() and with IDCANCEL as the answer. The stored
    // comment must stay "Bench 3" and not become "x".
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
    // Both secrets are read before printing so that the test can search the page for them. They
    // must not be empty, since QString::contains finds an empty string in any text and the checks
    // below would fail.
    std::string password, passcode;
    GetChildString(&Group("Common1"), "UsrPswd", password);
    GetChildString(&Group("Common1"), "DealerPscd", passcode);
    // These two values are looked up again in the PDF, Comment2 on page 3 and KeyP0Conv on page 1,
    // which shows that the print is made from the current document.
    SetChildString(&Group("Common1"), "Comment2", "Printed");
    SetChildText(&Group("KeyDisp"), "KeyP0Conv", "Moni(Audi)");
    Run(ID_FILE_PRINT);

    QProcess info;
    info.start("pdfinfo", {env.File("all.pdf")});
    ASSERT_TRUE(info.waitForFinished(30000));
    // Without a "Pages:" line captured(1) is empty and toInt() gives 0, so the lower bound below
    // fails. Counting one page for each common page and bank makes 21, which leaves at least 8
    // more in LMR and 10 in PMR.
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
        // The labels and values are escaped because some contain parentheses, such as "Moni(Audi)"
        // and "Clone Comment(2)", which would otherwise act as regex groups. The \s+ accepts
        // whatever gap the layout puts between the columns.
        return QRegularExpression(QRegularExpression::escape(label) + "\\s+" +
                                  QRegularExpression::escape(value));
    };
    const QString keys = PdfText(1);
    EXPECT_TRUE(keys.contains(row("Key Assign Conventional P0", "Moni(Audi)"))) << keys.toStdString();
    EXPECT_TRUE(keys.contains("Key Assign SmarTrunk P3"));
    // Comparing with !Lmr() checks both directions: the row must be there in PMR and must be
    // absent in LMR.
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

// The name generator ends each test name in /LMR or /PMR instead of an index, so a failure tells
// its edition.
INSTANTIATE_TEST_SUITE_P(Editions, CommonSettingProgram, ::testing::Values(kEditionLMR, kEditionPMR),
                         [](const auto& info) { return info.param == kEditionLMR ? "LMR" : "PMR"; });

} // namespace
