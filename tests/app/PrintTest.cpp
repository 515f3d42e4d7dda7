/*
 * Checks how a print code becomes a list of sections and how the print manager turns these into
 * titled pages, first on a recording printer and then as a real PDF. The Print helper makes a
 * manager for one job from the list frame, the registry and the document root, and hands it the
 * model number from the document's hub. A test that needs a certain edition writes it to the
 * settings before Make. The PDF test reads its file back with pdfinfo, pdftotext and pdffonts, so
 * these programs must be installed.
 */
#include "app/ListFrame.h"
#include "app/PrintManager.h"
#include "app/QtPrinterDC.h"
#include "docview/EditorRegistry.h"
#include "model/ModelManager.h"
#include "model/NodeAccess.h"
#include "tests/support/RecordingPrinterDC.h"
#include "tests/support/ShellRig.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

using Sections = std::vector<int>;

TEST(PrintSections, CodesStandForTheirSectionsInOrder) {
    Sections commons = {41, 42, 43, 44, 45};
    Sections allLmr = commons, allPmr = commons;
    // Bank 3, for example, is section 3 for LMR and 16 + 3 = 19 for PMR.
    for (int bank = 1; bank <= 16; ++bank) allLmr.push_back(bank), allPmr.push_back(16 + bank);
    // Both editions share these sections after their banks. A setting section follows its table,
    // 51 after 33 and 52 after 35, while 34 has none. The tone sections that differ by edition
    // come last.
    for (Sections* all : {&allLmr, &allPmr}) all->insert(all->end(), {33, 51, 34, 35, 52});
    allLmr.insert(allLmr.end(), {36, 53, 54});
    allPmr.insert(allPmr.end(), {37, 38, 39, 40, 55});
    EXPECT_EQ(PrintSectionsOf(kPrintAll, kEditionLMR), allLmr);
    EXPECT_EQ(PrintSectionsOf(kPrintAll, kEditionPMR), allPmr);
    EXPECT_EQ(PrintSectionsOf(kPrintCommon, kEditionPMR), commons);
    EXPECT_EQ(PrintSectionsOf(kPrintDtmf, 0), (Sections{33, 51}));
    EXPECT_EQ(PrintSectionsOf(kPrintScanList, 0), (Sections{35, 52}));
    EXPECT_EQ(PrintSectionsOf(kPrint2Tone, 0), (Sections{36, 53, 54}));
    EXPECT_EQ(PrintSectionsOf(kPrint5Tone, 1), (Sections{37, 38, 39, 40, 55}));
    // A plain item number is no group code and stands for itself alone, as 34 and 19 do here.
    EXPECT_EQ(PrintSectionsOf(kItemCtone, 1), (Sections{34}));
    EXPECT_EQ(PrintSectionsOf(19, 1), (Sections{19}));
}

// A print routine that notes how it was called.
class NotingRoutine : public IPrintSettings {
public:
    explicit NotingRoutine(std::vector<std::string>& log) : log_(log) {}
    void PrintSettings(CPrinterDC& dc, CRect area) override {
        log_.push_back("area " + std::to_string(area.top) + ".." + std::to_string(area.bottom) + " em " +
                       std::to_string(dc.GetFont().em));
        // One cell at the top of the given area, one line high, so that the page shows a text that
        // came from the routine.
        CRect cell{area.left, area.top, area.left + 300, area.top + dc.GetLineStep()};
        dc.DrawCell(cell, "row", LVCFMT_LEFT);
    }

private:
    std::vector<std::string>& log_;
};

class PrintManagerTest : public ::testing::Test, protected CDocumentRig {
protected:
    void Make() { MakeList(); }
    void Print(CPrinterDC& dc, int code) {
        CPrintManager manager(dc, *list, registry, document->GetRoot());
        manager.Print(code, document->GetHub()->model->GetModel());
    }
};

TEST_F(PrintManagerTest, AllOfAPmrDocumentPrintsEverySectionOfTheEditionOnItsOwnPages) {
    // Has to be set before Make, so that the hub's model is PMR when Print reads it.
    env.Profile().WriteProfileInt("Model", "ModelVer", kEditionPMR);
    Make();
    CRecordingPrinterDC dc;
    Print(dc, kPrintAll);
    EXPECT_EQ(dc.documentName, "WK-T7ZR");
    EXPECT_EQ(dc.startDocs, 1);
    EXPECT_EQ(dc.endDocs, 1);
    // Five common pages, sixteen banks and ten tone and scan pages make 31. The bank titles run
    // from 1 to 16 although the PMR sections are 17 to 32.
    std::vector<std::string> titles = {"Key & Display Assign", "Set Mode", "Common 1", "Common 2", "Expert"};
    for (int bank = 1; bank <= 16; ++bank) titles.push_back("Memory Channel Bank " + std::to_string(bank));
    titles.insert(titles.end(),
                  {"DTMF Autodial", "DTMF Setting", "Continuous Tone", "Scan List", "Scan Setting",
                   "5Tone:RX Code", "5Tone:TX Code", "5Tone:Format", "5Tone:User Tone", "5Tone Setting"});
    EXPECT_EQ(dc.PageTitles(), titles);
    for (const auto& page : dc.pages) {
        const std::vector<std::string> texts = page.Texts();
        ASSERT_EQ(texts.size(), 3u) << "stand-ins print their header and footer only";
        EXPECT_EQ(texts[1], "WK-T7ZR Revision.1.0");
        EXPECT_EQ(texts[2], "Vorn Inc.");
    }
    EXPECT_TRUE(dc.strays.empty());
}

TEST_F(PrintManagerTest, ARoutinePrintsBetweenHeaderAndFooterWithTheJobFont) {
    std::vector<std::string> log;
    // Only one of the five common sections gets a routine, so the log must hold exactly one entry
    // although five pages are printed.
    registry.RegisterPrintSettings(kItemCommon2, [&](CNode& root, int edition) {
        EXPECT_EQ(&root, &document->GetRoot());
        EXPECT_EQ(edition, kEditionLMR);
        return std::make_unique<NotingRoutine>(log);
    });
    Make();
    CRecordingPrinterDC dc;
    Print(dc, kPrintCommon);
    ASSERT_EQ(dc.pages.size(), 5u);
    const int line = 61;
    // Two lines of 61 + 5 are kept free at the top and at the bottom: 2 * 66 = 132, and 2870 - 132
    // = 2738. The expected entry is "area 132..2738 em 26".
    EXPECT_EQ(log, (std::vector<std::string>{"area " + std::to_string(2 * (line + 5)) + ".." +
                                             std::to_string(2870 - 2 * (line + 5)) + " em 26"}));
    // The common sections print in the order 41 to 45, so Common 2 is the fourth page, index 3.
    EXPECT_EQ(dc.pages[3].Texts(),
              (std::vector<std::string>{"Common 2", "WK-T7ZR Revision.1.0", "Vorn Inc.", "row"}));
}

TEST_F(PrintManagerTest, PrintingATableLeavesTheShownTableAsItWas) {
    Make();
    list->ShowView(5);
    CRecordingPrinterDC dc;
    // Item 3 and the shown item 5 use the same LMR sheet. A job that left this sheet on bank 3
    // would fail the bank check below, even with the current item unchanged.
    Print(dc, 3);
    Print(dc, kPrintScanList);
    // Both jobs went to the same recording printer, so their pages add up.
    EXPECT_EQ(dc.PageTitles(),
              (std::vector<std::string>{"Memory Channel Bank 3", "Scan List", "Scan Setting"}));
    EXPECT_EQ(list->GetCurrentItem(), 5);
    EXPECT_EQ(list->GetActiveView()->GetBankNumber(), 5);
}

TEST_F(PrintManagerTest, APrinterThatCannotStartPrintsNothing) {
    Make();
    CRecordingPrinterDC dc;
    dc.failStartDoc = true;
    Print(dc, kPrintAll);
    EXPECT_TRUE(dc.pages.empty());
    // EndDoc must not be called for a document that never started.
    EXPECT_EQ(dc.endDocs, 0);
    EXPECT_EQ(list->GetCurrentItem(), 1);
}

TEST_F(PrintManagerTest, StartingAPageSelectsTheJobFontAgain) {
    Make();
    CRecordingPrinterDC dc;
    ASSERT_TRUE(dc.StartDoc("x"));
    // Without the reselection at StartPage, a font chosen on one page would carry over to the
    // next.
    dc.SelectFont({"Arial", 99});
    dc.StartPage();
    EXPECT_EQ(dc.GetFont(), CPrinterDC::JobFont());
}

// The PDF back end: an A4 file titled "WK-T7ZR" whose text reads back.
TEST_F(PrintManagerTest, APdfJobIsAnA4FileTitledWkT7zr) {
    env.Profile().WriteProfileInt("Model", "ModelVer", kEditionLMR);
    Make();
    const QString pdf = env.File("job.pdf");
    auto dc = CQtPrinterFactory::CreatePdfPrinter(pdf);
    // The page height is the same 2870 from which the area of a print routine is worked out.
    EXPECT_EQ(dc->GetPageRect(), (CRect{0, 0, 2000, 2870}));
    Print(*dc, kPrint2Tone);
    // The printer is destroyed before the file is examined, so the file is read only once the
    // printer has let go of it.
    dc.reset();
    ASSERT_TRUE(QFile::exists(pdf));
    // Setting this variable to a path keeps a copy for a look by eye. QFile::copy does not
    // overwrite, so an existing file there stays as it is.
    if (const char* keep = std::getenv("T7ZR_KEEP_PDF")) QFile::copy(pdf, keep);

    QProcess info;
    info.start("pdfinfo", {pdf});
    // Also false when the program could not be started, so a missing tool fails the test here.
    ASSERT_TRUE(info.waitForFinished(30000));
    const QString meta = QString::fromUtf8(info.readAllStandardOutput());
    EXPECT_TRUE(meta.contains(QRegularExpression("Title:\\s+WK-T7ZR\\n"))) << meta.toStdString();
    // The 2-tone code stands for sections 36, 53 and 54, one page each.
    EXPECT_TRUE(meta.contains(QRegularExpression("Pages:\\s+3\\n"))) << meta.toStdString();
    // A4 is 210 x 297 mm, which at 72 points to the inch rounds to 595 x 842.
    EXPECT_TRUE(meta.contains(QRegularExpression("Page size:\\s+595 x 842 pts \\(A4\\)")))
        << meta.toStdString();

    QProcess text;
    text.start("pdftotext", {"-layout", pdf, "-"});
    ASSERT_TRUE(text.waitForFinished(30000));
    const QString body = QString::fromUtf8(text.readAllStandardOutput());
    for (const char* expected :
         {"2Tone:RX Code", "2Tone TX Code", "2Tone Setting", "WK-T7ZR Revision.1.0", "Vorn Inc."})
        EXPECT_TRUE(body.contains(expected)) << expected << "\n" << body.toStdString();
    QProcess fonts;
    fonts.start("pdffonts", {pdf});
    ASSERT_TRUE(fonts.waitForFinished(30000));
    // Depends on the fonts installed: it passes only where Liberation Sans is the face that Qt
    // picks for the job font.
    EXPECT_TRUE(QString::fromUtf8(fonts.readAllStandardOutput()).contains("LiberationSans"));
}

} // namespace
