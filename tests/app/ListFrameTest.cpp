/*
 * Builds the list frame on a test document and checks which sheet and bank an item number shows,
 * how registered sheets hear of a change, and what fills a slot without an editor. Sheets are
 * registered before Make is called, because the frame takes them from the registry while it is
 * built. After that the tests drive the frame by item number and read the result from its active
 * view, its current item or the log of the noting sheets.
 */
#include "app/ListFrame.h"
#include "docview/EditorRegistry.h"
#include "tests/support/ShellRig.h"
#include "tests/support/StandIns.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// A registered sheet that notes its updates and reloads.
class NotingSheet : public CTableView {
public:
    NotingSheet(CViewContext& context, std::vector<std::string>& log, std::string name)
        : CTableView(context.document, &context.frame), log_(log), name_(std::move(name)) {}
    QWidget* GetWidget() override { return &widget_; }
    // Only an update without a sender is noted. The hint is compared with this sheet, so "update
    // hinted" marks the sheet that was passed along as the shown one.
    void OnUpdate(CView* sender, CView* hint) override {
        if (!sender) log_.push_back(name_ + (hint == this ? " update hinted" : " update"));
    }
    void ReloadAllRows() override { log_.push_back(name_ + " reload"); }
    // Notes the call without asking whether anything is stale, so the entry proves the request,
    // not a reload of rows.
    void ReloadIfStale() override { log_.push_back(name_ + " reload if stale"); }

private:
    QWidget widget_;
    // Held by reference, so sheets given the same log write one sequence and the order between
    // them can be compared.
    std::vector<std::string>& log_;
    std::string name_;
};

class ListFrameTest : public ::testing::Test, protected CDocumentRig {
protected:
    void Make() { MakeList(); }
};

TEST_F(ListFrameTest, StartsOnTheLmrChannelSheetWithBankOneEverywhere) {
    Make();
    EXPECT_EQ(list->GetActiveView(), list->GetView(kViewMchLMR));
    EXPECT_EQ(list->GetCurrentItem(), 1);
    EXPECT_EQ(list->GetView(kViewMchPMR)->GetBankNumber(), 1);
    EXPECT_EQ(document->GetViews().size(), static_cast<size_t>(kListViewCount)) << "every sheet is a view";
    EXPECT_EQ(list->GetRootNode(), &document->GetRoot());
    list->SetModifiedFlag(true);
    EXPECT_TRUE(document->IsModified());
}

TEST_F(ListFrameTest, ShowViewPicksTheSheetAndBankOfEveryItemNumber) {
    Make();
    struct Case {
        int item, view, bank;
    };
    // Items 1 to 16 are the LMR banks; 17 to 32 are the PMR banks, counted from 1 again, so item
    // 21 is bank 21 - 16 = 5. Bank 0 marks a table without banks, and the bank check is skipped
    // for it.
    const Case cases[] = {{1, kViewMchLMR, 1},        {16, kViewMchLMR, 16},  {17, kViewMchPMR, 1},
                          {21, kViewMchPMR, 5},       {32, kViewMchPMR, 16},  {33, kViewDtmf, 0},
                          {34, kViewCtone, 0},        {35, kViewScanList, 0}, {36, kView2ToneRx, 0},
                          {37, kView5ToneRx, 0},      {38, kView5ToneTx, 0},  {39, kView5ToneFormat, 0},
                          {40, kView5ToneUserTone, 0}};
    for (const Case& c : cases) {
        list->ShowView(c.item);
        EXPECT_EQ(list->GetActiveView(), list->GetView(c.view)) << c.item;
        if (c.bank) {
            EXPECT_EQ(list->GetActiveView()->GetBankNumber(), c.bank) << c.item;
        }
        EXPECT_EQ(list->GetCurrentItem(), c.item);
    }
    // Both channel sheets keep their own banks.
    list->ShowView(21);
    list->ShowView(5);
    EXPECT_EQ(list->GetView(kViewMchLMR)->GetBankNumber(), 5);
    EXPECT_EQ(list->GetView(kViewMchPMR)->GetBankNumber(), 5);
    // Moves the LMR sheet to bank 3. The PMR sheet must still hold bank 5, which it got from item
    // 21.
    list->ShowView(3);
    EXPECT_EQ(list->GetView(kViewMchPMR)->GetBankNumber(), 5);
    // Numbers that name no table change nothing.
    for (int item : {0, 41, 47, 61, 304}) {
        list->ShowView(item);
        // Item 3 was the last one shown, so a refused number must not be stored as the current
        // item either.
        EXPECT_EQ(list->GetCurrentItem(), 3);
    }
}

TEST_F(ListFrameTest, RegisteredSheetsAreUpdatedWithTheShownSheetAsHintThenReloaded) {
    std::vector<std::string> log;
    registry.RegisterSheet(kViewDtmf,
                           [&](CViewContext& c) { return std::make_unique<NotingSheet>(c, log, "dtmf"); });
    registry.RegisterSheet(kViewCtone,
                           [&](CViewContext& c) { return std::make_unique<NotingSheet>(c, log, "ctone"); });
    Make();
    EXPECT_NE(dynamic_cast<NotingSheet*>(list->GetView(kViewDtmf)), nullptr);
    EXPECT_NE(dynamic_cast<CStandInView*>(list->GetView(kViewScanList)), nullptr)
        << "unregistered: a stand-in";

    // The shown sheet is brought up to date once, after the update (which only marks hidden sheets).
    list->ShowView(33);
    // Item 33 shows the DTMF sheet, which is therefore the hint. The hidden tone sheet gets the
    // update too, but no reload request.
    EXPECT_EQ(log, (std::vector<std::string>{"dtmf update hinted", "ctone update", "dtmf reload if stale"}));
    log.clear();
    list->ShowViewNoReload(34);
    // This call also ends in ReloadIfStale for the sheet it shows. ReloadAllRows would add "ctone
    // reload", which must not appear.
    EXPECT_EQ(log, (std::vector<std::string>{"dtmf update", "ctone update hinted", "ctone reload if stale"}));
    EXPECT_EQ(list->GetCurrentItem(), 34);
}

TEST_F(ListFrameTest, StandInsSayWhichEditorBelongsThere) {
    Make();
    auto text = [&](int index) {
        auto* label = qobject_cast<QLabel*>(list->GetView(index)->GetWidget());
        // A sheet whose widget is no label gives an empty string, so the comparison fails instead
        // of a null pointer being followed.
        return label ? label->text().toStdString() : std::string();
    };
    EXPECT_EQ(text(kViewMchPMR), "The PMR memory channel sheet belongs here.");
    EXPECT_EQ(text(kView5ToneUserTone), "The 5-tone user tone sheet belongs here.");
    list->ShowView(19);
    // Item 19 is the third PMR bank (19 - 16 = 3); the title counts banks within the sheet, not
    // items.
    EXPECT_EQ(list->GetActiveView()->GetPrintTitle(), "Memory Channel Bank 3");
    EXPECT_EQ(list->GetView(kViewScanList)->GetPrintTitle(), "Scan List");
}

TEST_F(ListFrameTest, ASlotWithoutItsSheetIsAProgrammingErrorAndNoTableAnEmptyPane) {
    MakeDocument();
    CEditorRegistry none;
    EXPECT_THROW(CT7ZRListFrame(Context(), none), std::logic_error);
    Make();
    auto* pane = dynamic_cast<QLabel*>(list->GetView(kViewNull)->GetWidget());
    ASSERT_NE(pane, nullptr);
    EXPECT_TRUE(pane->text().isEmpty());
    EXPECT_EQ(list->GetView(kViewNull)->GetPrintTitle(), "");
}

} // namespace
