/*
 * Checks how a document hands updates to its views and how it derives its title. A view joins the
 * document when it is constructed and leaves it when it is destroyed, so scopes decide who is
 * listening. The views write to one shared log, and comparing the whole log at the end proves the
 * order of calls as well as their content.
 */
#include "docview/Document.h"
#include "docview/View.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A view that notes what it was told.
class NotingView : public CView {
public:
    NotingView(CDocument& document, std::vector<std::string>& log, std::string name)
        : CView(document), log_(log), name_(std::move(name)) {}
    QWidget* GetWidget() override { return nullptr; }
    void OnUpdate(CView* sender, CView* hint) override {
        log_.push_back(name_ + (sender ? " from sender" : "") + (hint == this ? " hinted" : ""));
    }

private:
    std::vector<std::string>& log_;
    std::string name_;
};

TEST(DocumentViews, UpdatesGoToEveryViewButTheSenderInOrderWithTheHint) {
    CDocument document;
    std::vector<std::string> log;
    NotingView a(document, log, "a"), b(document, log, "b");
    {
        NotingView c(document, log, "c");
        document.UpdateAllViews(nullptr, &b);
        document.UpdateAllViews(&a);
        EXPECT_EQ(document.GetViews().size(), 3u);
    }
    EXPECT_EQ(document.GetViews().size(), 2u) << "a view leaves its document when it goes";
    document.SendInitialUpdate();
    // The first update reaches all three views with b as the hint, the second skips its sender a,
    // and the initial update finds only a and b.
    EXPECT_EQ(log,
              (std::vector<std::string>{"a", "b hinted", "c", "b from sender", "c from sender", "a", "b"}));
}

TEST(DocumentViews, TitleIsUntitledOrTheFileName) {
    CDocument document;
    EXPECT_EQ(document.GetTitle(), "Untitled");
    document.SetPathName("/home/bench/radios/fleet 7.KDT");
    EXPECT_EQ(document.GetTitle(), "fleet 7.KDT");
}

} // namespace
