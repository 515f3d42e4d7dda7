// The settings file is outside input: every whole number the program reads from it, at the ends of
// the integers, beyond them, negative and not a number at all. The program starts and closes (the
// sanitizer build stops on any arithmetic that overflows), and what it made of each value is what its
// use can take.
#include "app/App.h"
#include "app/ListFrame.h"
#include "app/MainFrame.h"
#include "clone/core/CloneRsIoManager.h"
#include "editors/ui/ListSheet.h"
#include "model/Edition.h"
#include "model/ModelManager.h"
#include "program/Editors.h"
#include "tests/support/ProgramRig.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QToolBar>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

class SettingsLimits : public ::testing::Test, protected CProgramRig {
protected:
    void SetUp() override { RegisterEditors(registry); }
    void TearDown() override { Stop(); }
    QRect Desktop() const { return QGuiApplication::primaryScreen()->virtualGeometry(); }
    CT7ZRListFrame& List() { return *Frame().GetListFrame(); }
};

const char* const kValues[] = {"2147483647", "-2147483648", "99999999999999999999", "-99999999999999999999",
                               "-1",         "junk",        "0x7fffffff",           ""};

bool Within(int value, int low, int high) {
    return value >= low && value <= high;
}

} // namespace

TEST_F(SettingsLimits, EveryWholeNumberOfTheSettingsIsLimitedToItsUse) {
    using Check = std::function<void()>;
    struct Key {
        const char* section;
        const char* entry;
        Check check;
    };
    const Key keys[] = {
        {"Window Position", "Left",
         [this] {
             const QRect d = Desktop();
             EXPECT_TRUE(Within(Frame().NormalPlacement().left(), d.left(), d.right()));
         }},
        {"Window Position", "Top",
         [this] {
             const QRect d = Desktop();
             EXPECT_TRUE(Within(Frame().NormalPlacement().top(), d.top(), d.bottom()));
         }},
        {"Window Position", "Width",
         [this] {
             EXPECT_TRUE(Within(Frame().NormalPlacement().width(), 0, Desktop().width()));
             EXPECT_TRUE(Within(Frame().width(), 400, Desktop().width()));
         }},
        {"Window Position", "Height",
         [this] {
             EXPECT_TRUE(Within(Frame().NormalPlacement().height(), 0, Desktop().height()));
             EXPECT_TRUE(Within(Frame().height(), 200, Desktop().height()));
         }},
        {"Window Position", "CmdShow", [this] { EXPECT_FALSE(Frame().isMaximized()); }},
        {"Window Position", "SplitterV",
         [this] { EXPECT_TRUE(Within(Frame().ColumnWidth(), 0, Desktop().width())); }},
        {"Window Position", "SplitterH",
         [this] { EXPECT_TRUE(Within(Frame().CaptionHeight(), 0, Desktop().height())); }},
        {"ToolBarState-Bar0", "DockingArea",
         [this] { EXPECT_EQ(Frame().toolBarArea(Frame().ToolBar()), Qt::TopToolBarArea); }},
        {"ToolBarState-Bar0", "Visible", [] {}},
        {"ToolBarState-Bar1", "Visible", [] {}},
        {"Model", "ModelVer",
         [this] {
             EXPECT_TRUE(Within(app->GetDocument()->GetHub()->model->GetModel(), kEditionLMR, kEditionPMR));
         }},
        {"CommPort", "PortNumber",
         [this] { EXPECT_TRUE(Within(GetCloneRsIoManager(app->GetDocument()->GetHub())->GetPort(), 1, 4)); }},
        {"CommPort", "PortBaud",
         [this] {
             EXPECT_TRUE(Within(GetCloneRsIoManager(app->GetDocument()->GetHub())->GetSpeedMode(), 1, 2));
         }},
    };
    for (const char* value : kValues) {
        for (const Key& key : keys) {
            SCOPED_TRACE(std::string(key.section) + "/" + key.entry + "=" + value);
            env.Profile().WriteProfileString(key.section, key.entry, value);
            Start();
            key.check();
            Stop();
            env.Profile().Settings().remove(QString("%1/%2").arg(key.section, key.entry));
        }
    }
}

// Every column width of every sheet: limited to the column's range when the sheet is made, and to
// what a window can draw when the sheet is shown again (then without the column's own limits).
TEST_F(SettingsLimits, EveryColumnWidthIsLimitedToWhatCanBeDrawn) {
    std::vector<std::pair<std::string, int>> sections; // each sheet's settings section and columns
    Start();
    for (int view = kViewMchLMR; view <= kView5ToneUserTone; ++view) {
        const auto& sheet = dynamic_cast<const CListSheet&>(*List().GetView(view));
        sections.emplace_back(sheet.Descriptor().profileSection, sheet.GetColumnCount());
    }
    Stop();
    ASSERT_EQ(sections.size(), 10u);
    for (const char* value : kValues) {
        SCOPED_TRACE(std::string("Width=") + value);
        for (const auto& [section, columns] : sections)
            for (int i = 0; i < columns; ++i)
                env.Profile().WriteProfileString(section, "Width" + std::to_string(i), value);
        Start();
        for (int view = kViewMchLMR; view <= kView5ToneUserTone; ++view) {
            auto& sheet = dynamic_cast<CListSheet&>(*List().GetView(view));
            const SheetDescriptor& d = sheet.Descriptor();
            // The sheet shown at start has read its widths again already.
            const bool made = &sheet != List().GetActiveView();
            for (int i = 0; made && i < sheet.GetColumnCount(); ++i) {
                const ColumnDescriptor& c = d.columns[static_cast<size_t>(i)];
                EXPECT_TRUE(
                    Within(sheet.header()->sectionSize(i), c.minWidth, std::max(c.minWidth, c.maxWidth)))
                    << d.profileSection << " column " << i
                    << " when made: " << sheet.header()->sectionSize(i);
            }
            sheet.OnUpdate(nullptr, &sheet); // as the list frame shows it
            for (int i = 0; i < sheet.GetColumnCount(); ++i)
                EXPECT_TRUE(Within(sheet.header()->sectionSize(i), 0, 32767))
                    << d.profileSection << " column " << i << " shown: " << sheet.header()->sectionSize(i);
            EXPECT_TRUE(Within(sheet.header()->length(), 0, 32767 * sheet.GetColumnCount()));
        }
        Stop();
    }
}
