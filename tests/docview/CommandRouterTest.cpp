/*
 * Checks how a command id finds its handler along an ordered route of targets: sheet, document,
 * frame, application. Each target fills its own command map, Execute runs a handler and Query
 * reports the enabled and checked state. The handlers write to one shared log, so the tests can
 * tell which target ran and in what order. The state is decided first, and a disabled command does
 * not run.
 */
#include "docview/CommandRouter.h"
#include "docview/CommandIds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A target whose commands note their name when they run.
class Target : public CCmdTarget {
public:
    // Keeps a reference to the log, so the log must outlive the target.
    explicit Target(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}
    CCommandMap& Map() { return Commands(); }
    // The returned handler captures this, so the target must stay alive and in place for as long
    // as its map may be run.
    std::function<void()> Note(const std::string& what) {
        return [this, what] { log_.push_back(name_ + ":" + what); };
    }

private:
    std::string name_;
    std::vector<std::string>& log_;
};

class RouterTest : public ::testing::Test {
protected:
    // Must stay declared before the targets, since members are initialised in order of declaration
    // and each target binds to this log.
    std::vector<std::string> log;
    Target sheet{"sheet", log}, document{"document", log}, frame{"frame", log}, app{"app", log};
    CCmdTarget* shown = &sheet;
    int afterCommands = 0;
    // The route is produced by a function that reads shown when called, so a change of sheet takes
    // effect without telling the router. A null entry is passed over.
    CCommandRouter router{[this] { return std::vector<CCmdTarget*>{shown, &document, &frame, &app}; }};
    void SetUp() override {
        router.SetAfterCommand([this] { ++afterCommands; });
    }
};

TEST_F(RouterTest, TheFirstTargetOnTheRouteThatKnowsACommandRunsIt) {
    sheet.Map().On(ID_EDIT_COPY, sheet.Note("copy"));
    document.Map().On(ID_EDIT_COPY, document.Note("copy")).On(ID_FILE_SAVE, document.Note("save"));
    frame.Map().On(ID_FILE_SAVE, frame.Note("save")).On(ID_COMMON_SETTING, frame.Note("common"));
    app.Map().On(ID_APP_ABOUT, app.Note("about"));

    for (int id : {ID_EDIT_COPY, ID_FILE_SAVE, ID_COMMON_SETTING, ID_APP_ABOUT})
        EXPECT_TRUE(router.Execute(id));
    EXPECT_EQ(log, (std::vector<std::string>{"sheet:copy", "document:save", "frame:common", "app:about"}));
    // One call of the after-command hook is expected for each of the four commands that ran.
    EXPECT_EQ(afterCommands, 4);

    // With another sheet shown (here none at all), the document's handler is next.
    shown = nullptr;
    log.clear();
    EXPECT_TRUE(router.Execute(ID_EDIT_COPY));
    EXPECT_EQ(log, (std::vector<std::string>{"document:copy"}));
}

TEST_F(RouterTest, StatesComeFromTheSameRouteAndUnknownCommandsAreDisabled) {
    bool canPaste = false;
    // canPaste is captured by reference, so the second Query sees the new value without a new
    // registration.
    sheet.Map().On(ID_EDIT_PASTE, sheet.Note("paste"), [&](CCmdUI& ui) { ui.Enable(canPaste); });
    frame.Map().On(ID_MODEL_LMR, frame.Note("lmr"), [](CCmdUI& ui) { ui.SetCheck(true); });
    app.Map().On(ID_APP_ABOUT, app.Note("about"));

    EXPECT_FALSE(router.Query(ID_EDIT_PASTE).IsEnabled());
    EXPECT_FALSE(router.Execute(ID_EDIT_PASTE)) << "a disabled command does not run";
    canPaste = true;
    EXPECT_TRUE(router.Query(ID_EDIT_PASTE).IsEnabled());
    EXPECT_TRUE(router.Query(ID_MODEL_LMR).IsChecked());
    EXPECT_TRUE(router.Query(ID_APP_ABOUT).IsEnabled()) << "a handler without an update is enabled";
    EXPECT_FALSE(router.Query(ID_EDIT_UNDO).IsEnabled()) << "nobody handles it";
    EXPECT_FALSE(router.Execute(ID_EDIT_UNDO));
    // The two Execute calls above were refused, and neither they nor the queries may call the
    // hook.
    EXPECT_EQ(afterCommands, 0);
}

// The sheet has an update but no handler. Its update settles the state, so the document's own
// update, which would disable the command, has no effect while the document's handler still does
// the work. Once the sheet disables the command, that handler is no longer reached.
TEST_F(RouterTest, AnUpdateAloneDecidesTheStateButLeavesTheCommandToTheNextTarget) {
    bool enabled = true;
    sheet.Map().OnUpdate(ID_FILE_SAVE, [&](CCmdUI& ui) { ui.Enable(enabled); });
    document.Map().On(ID_FILE_SAVE, document.Note("save"), [](CCmdUI& ui) { ui.Enable(false); });
    EXPECT_TRUE(router.Execute(ID_FILE_SAVE));
    EXPECT_EQ(log, (std::vector<std::string>{"document:save"}));
    enabled = false;
    EXPECT_FALSE(router.Execute(ID_FILE_SAVE));
}

TEST_F(RouterTest, RangesPassTheirId) {
    std::vector<int> ports;
    // The ids from ID_COM1 to ID_COM4 must be consecutive, as the port is worked out from the
    // distance: ID_COM1 + 2 gives 2 + 1 = 3. Both ends belong to the range, and the id after
    // ID_COM4 has no handler and is disabled.
    document.Map().OnRange(
        ID_COM1, ID_COM4, [&](int id) { ports.push_back(id - ID_COM1 + 1); },
        [](CCmdUI& ui) { ui.SetCheck(ui.GetId() == ID_COM1 + 2); });
    for (int id = ID_COM1; id <= ID_COM4; ++id) EXPECT_TRUE(router.Execute(id));
    EXPECT_EQ(ports, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_TRUE(router.Query(ID_COM1 + 2).IsChecked());
    EXPECT_FALSE(router.Query(ID_COM1 + 1).IsChecked());
    EXPECT_FALSE(router.Query(ID_COM4 + 1).IsEnabled());
}

TEST_F(RouterTest, ABlockedRouterRunsNothingAndShowsEverythingDisabled) {
    app.Map().On(ID_APP_ABOUT, app.Note("about"));
    {
        // The block lasts as long as this object, so the inner scope ends it before the last
        // Execute.
        CRouterBlock block(router);
        EXPECT_FALSE(router.Query(ID_APP_ABOUT).IsEnabled());
        EXPECT_FALSE(router.Execute(ID_APP_ABOUT));
    }
    EXPECT_TRUE(router.Execute(ID_APP_ABOUT));
    // One entry shows that the refused command was dropped and not kept to run after the block.
    EXPECT_EQ(log.size(), 1u);
}

} // namespace
