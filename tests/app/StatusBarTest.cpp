/*
 * Checks the pane status bar on a real, shown main window, then the lock that keeps the program to
 * one instance per user. The fixture sets the indicators, adjusts the pane records through
 * references and refreshes the bar, so tests start from text panes with known colours. Changes go
 * through the bar's setters and are read back from the pane widgets or from the records.
 */
#include "app/StatusBar.h"
#include "app/SingleInstance.h"

#include <QMainWindow>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

class StatusBarTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The window owns the bar once it is set as its status bar, so the raw pointer lasts as
        // long as the fixture's window.
        bar = new CPaneStatusBar(&window);
        window.setStatusBar(bar);
        bar->SetIndicators(
            {ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL, ID_INDICATOR_SPECIAL});
        // Pane 0 is the message pane and keeps its defaults; only the four indicator panes get
        // flags and colours. The refresh comes after these edits to the records.
        for (int pane = 1; pane <= 4; ++pane) {
            CStatusPane& record = bar->GetPane(pane);
            CPaneStatusBar::SetPaneFlags(record, kPaneKindText | kPaneFormatCenter | kPaneFormatVCenter);
            bar->SetTextColors(record, QColor(0, 0, 0), bar->palette().color(QPalette::Window));
        }
        bar->RefreshPanes();
        window.resize(500, 300);
        window.show();
    }
    QMainWindow window;
    CPaneStatusBar* bar = nullptr;
};

TEST_F(StatusBarTest, AnIndicatorThatIsOffShowsNothingAndOneThatIsOnShowsItsName) {
    EXPECT_EQ(bar->PaneWidget(0)->ShownText(), "Ready");
    EXPECT_EQ(bar->PaneWidget(0)->accessibleName(), "Ready");
    bar->SetPaneStyle(1, SBPS_DISABLED);
    EXPECT_EQ(bar->PaneWidget(1)->ShownText(), "");
    EXPECT_EQ(bar->PaneWidget(1)->accessibleName(), "");
    bar->SetPaneStyle(1, SBPS_NORMAL);
    EXPECT_EQ(bar->PaneWidget(1)->ShownText(), "CAP");
    EXPECT_EQ(bar->PaneWidget(1)->accessibleName(), "CAP");
    // The whole flag word is compared after switching off and on, so a style bit left over from
    // the disabled state would fail here.
    EXPECT_EQ(bar->GetPane(1).flags, 0x100005u);

    bar->SetPaneText(0, QStringLiteral(" Cloning completed."));
    EXPECT_EQ(bar->PaneWidget(0)->accessibleName(), " Cloning completed.");
    EXPECT_EQ(bar->PaneWidget(4)->ShownText(), "      ") << "pane 5000 starts as six blanks";
}

TEST_F(StatusBarTest, PanesTakeTheWidthOfTheirTextAndRecordsResetWithTheIndicators) {
    // A pane is its text's width plus 4 pixels.
    EXPECT_EQ(bar->PaneWidget(2)->width(), bar->TextWidth("NUM") + 4);
    EXPECT_EQ(bar->PaneWidget(4)->width(), bar->TextWidth("      ") + 4);
    bar->SetBackColors(bar->GetPane(4), QColor(128, 0, 0), QColor(0, 0, 0));
    EXPECT_EQ(bar->GetPane(4).backDisabled, QColor(0, 0, 0));
    bar->SetBackColors(bar->GetPane(4), QColor(128, 0, 0));
    EXPECT_EQ(bar->GetPane(4).backDisabled, bar->palette().color(QPalette::Window))
        << "no colour: the default";
    bar->SetIndicators({ID_SEPARATOR, ID_INDICATOR_NUM});
    EXPECT_EQ(bar->GetCount(), 2);
    // Pane 1 had black set explicitly in SetUp; the new indicator list gives it a fresh record
    // with the palette's colour.
    EXPECT_EQ(bar->GetPane(1).textEnabled, bar->palette().color(QPalette::WindowText));
    EXPECT_EQ(bar->CommandToIndex(ID_INDICATOR_NUM), 1);
    EXPECT_EQ(bar->CommandToIndex(ID_INDICATOR_SPECIAL), -1);
}

// The single-instance lock: atomic and per user, in the runtime folder.
TEST(SingleInstance, ASecondHolderIsRefusedUntilTheFirstGoes) {
    // A runtime folder of its own keeps the test apart from a lock held by a running program.
    QTemporaryDir runtime;
    const QByteArray old = qgetenv("XDG_RUNTIME_DIR");
    ::setenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit().constData(), 1);
    EXPECT_EQ(CSingleInstance::LockPath(), runtime.path().toStdString() + "/WKT7ZR-APP-Exclusive-Mutex.lock");
    {
        CSingleInstance first;
        ASSERT_TRUE(first.Acquire());
        CSingleInstance second;
        EXPECT_FALSE(second.Acquire());
        // The second holder lives in the same process and is refused at once with this error
        // instead of waiting.
        EXPECT_EQ(second.GetError(), EWOULDBLOCK);
    }
    CSingleInstance later;
    EXPECT_TRUE(later.Acquire()) << "the lock goes with its holder";
    // An empty old value is treated as if the variable had not been set.
    if (old.isEmpty())
        ::unsetenv("XDG_RUNTIME_DIR");
    else
        ::setenv("XDG_RUNTIME_DIR", old.constData(), 1);
}

} // namespace
