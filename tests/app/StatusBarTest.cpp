/*
 * Checks the pane status bar in two ways, by the texts, widths, colours and flags that its records
 * and widgets report and by the pixels it draws, and then checks that the instance lock refuses a
 * second holder. The fixture cases use a bar in a bare window; the drawing case starts the program
 * through CProgramRig and grabs the panes as images. SetIndicators resets the pane records, so
 * SetUp sets flags and colours after it and ends with RefreshPanes. The lock case changes
 * XDG_RUNTIME_DIR for the whole process and puts it back at its end.
 */
#include "app/StatusBar.h"
#include "app/MainFrame.h"
#include "app/SingleInstance.h"
#include "tests/support/ProgramRig.h"

#include <QImage>
#include <QMainWindow>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

class StatusBarTest : public ::testing::Test {
protected:
    void SetUp() override {
        bar = new CPaneStatusBar(&window);
        window.setStatusBar(bar);
        bar->SetIndicators(
            {ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL, ID_INDICATOR_SPECIAL});
        // Pane 0 keeps what SetIndicators gave it; only the four indicators behind it get flags
        // and colours. The second text colour is the window's own background, in which a text
        // leaves nothing to see.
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
    // The window owns the bar once setStatusBar has taken it, so nothing is deleted here.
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
    // The whole flag word is compared, so a bit left over from the disabled state would fail here
    // too.
    EXPECT_EQ(bar->GetPane(1).flags, 0x100005u);

    bar->SetPaneText(0, QStringLiteral(" Cloning completed."));
    EXPECT_EQ(bar->PaneWidget(0)->accessibleName(), " Cloning completed.");
    EXPECT_EQ(bar->PaneWidget(4)->ShownText(), "      ") << "pane 5000 starts as six blanks";
}

TEST_F(StatusBarTest, PanesTakeTheWidthOfTheirTextAndRecordsResetWithTheIndicators) {
    EXPECT_EQ(bar->PaneWidget(2)->width(), bar->TextWidth("NUM") + CPaneStatusBar::PaneChrome());
    EXPECT_EQ(bar->PaneWidget(4)->width(), bar->TextWidth("      ") + CPaneStatusBar::PaneChrome());
    bar->SetBackColors(bar->GetPane(4), QColor(128, 0, 0), QColor(0, 0, 0));
    EXPECT_EQ(bar->GetPane(4).backDisabled, QColor(0, 0, 0));
    // Leaving out the last colour is not the same as keeping it: the black set just before has to
    // give way to the palette's window colour.
    bar->SetBackColors(bar->GetPane(4), QColor(128, 0, 0));
    EXPECT_EQ(bar->GetPane(4).backDisabled, bar->palette().color(QPalette::Window))
        << "no colour: the default";
    bar->SetIndicators({ID_SEPARATOR, ID_INDICATOR_NUM});
    EXPECT_EQ(bar->GetCount(), 2);
    EXPECT_EQ(bar->GetPane(1).textEnabled, bar->palette().color(QPalette::WindowText));
    EXPECT_EQ(bar->CommandToIndex(ID_INDICATOR_NUM), 1);
    EXPECT_EQ(bar->CommandToIndex(ID_INDICATOR_SPECIAL), -1);
}

// Where a pane's text is drawn: the box around every pixel that is neither the pane's background nor
// its frame (the outermost pixel all round).
QRect Ink(CStatusPaneWidget& pane, const QColor& background) {
    const QImage image = pane.grab().toImage();
    // A null rectangle joined with a pixel becomes that pixel, so the first hit sets the box. A
    // pane without ink returns an empty one, which callers rule out before they measure.
    QRect ink;
    for (int y = 1; y < image.height() - 1; ++y)
        for (int x = 1; x < image.width() - 1; ++x)
            if (image.pixelColor(x, y) != background) ink |= QRect(x, y, 1, 1);
    return ink;
}

// The main window's bar as it is drawn: a message stands level in a pane tall enough for it, at
// its left; an indicator's name has room on either side.
TEST(StatusBarDrawing, TextsShowWholeLevelInTheirPanesWithMargins) {
    CProgramRig rig;
    rig.Start({QStringLiteral("-Embedding")});
    CPaneStatusBar& bar = *rig.Frame().StatusBar();
    CStatusPaneWidget& message = *bar.PaneWidget(0);
    const QColor back = bar.GetPane(0).backEnabled;
    const QFontMetrics metrics(bar.GetPane(0).font);
    EXPECT_GE(message.height(), metrics.height() + 2);
    for (const char* text : {"Ready", " Cloning completed.", "Eyjy"}) {
        rig.Frame().SetMessageText(QString::fromLatin1(text));
        const QRect ink = Ink(message, back);
        ASSERT_FALSE(ink.isEmpty()) << text;
        // Where a centred line should stand: in a pane 22 high with a font 16 high it starts at 3
        // and ends at 18, and the check below allows 2 to 19. Left and width come from the ink
        // itself, so only the vertical position is tested.
        const QRect line(ink.left(), (message.height() - metrics.height()) / 2, ink.width(),
                         metrics.height());
        EXPECT_GE(ink.height(), metrics.tightBoundingRect(QString::fromLatin1(text)).height() - 1)
            << text << " is cut: " << ink.height() << " pixels of it show";
        EXPECT_TRUE(line.adjusted(0, -1, 0, 1).contains(ink))
            << text << ": its line stands from " << line.top() << " to " << line.bottom() << ", drawn from "
            << ink.top() << " to " << ink.bottom();
        // One blank's advance is part of the limit because the second text begins with a blank.
        EXPECT_LE(ink.left(), 1 + 3 + metrics.horizontalAdvance(QLatin1Char(' ')) + 2)
            << text << " at the left";
    }
    for (int pane = 1; pane <= 3; ++pane) {
        // An indicator that is off shows no text and would leave no ink to measure.
        bar.SetPaneStyle(pane, SBPS_NORMAL);
        CStatusPaneWidget& indicator = *bar.PaneWidget(pane);
        const QRect ink = Ink(indicator, bar.GetPane(pane).backEnabled);
        const std::string name = indicator.ShownText().toStdString();
        ASSERT_FALSE(ink.isEmpty()) << name;
        EXPECT_GE(ink.left(), 1 + 2) << name << " touches the frame on the left";
        // In a pane 40 wide, column 39 is the frame and the ink may end at 36, which leaves two
        // empty columns, as on the left.
        EXPECT_LE(ink.right(), indicator.width() - 2 - 2) << name << " touches the frame on the right";
        EXPECT_GE(ink.top(), 1) << name;
        EXPECT_LE(ink.bottom(), indicator.height() - 2) << name;
    }
}

// The single-instance lock: atomic and per user, in the runtime folder.
TEST(SingleInstance, ASecondHolderIsRefusedUntilTheFirstGoes) {
    // A folder of its own keeps the case apart from a copy of the program running on the same
    // machine.
    QTemporaryDir runtime;
    const QByteArray old = qgetenv("XDG_RUNTIME_DIR");
    ::setenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit().constData(), 1);
    EXPECT_EQ(CSingleInstance::LockPath(), runtime.path().toStdString() + "/WKT7ZR-APP-Exclusive-Mutex.lock");
    {
        // Both holders live only in this block; its end lets the lock go, which the last Acquire
        // depends on.
        CSingleInstance first;
        ASSERT_TRUE(first.Acquire());
        CSingleInstance second;
        EXPECT_FALSE(second.Acquire());
        EXPECT_EQ(second.GetError(), EWOULDBLOCK);
    }
    CSingleInstance later;
    EXPECT_TRUE(later.Acquire()) << "the lock goes with its holder";
    if (old.isEmpty())
        ::unsetenv("XDG_RUNTIME_DIR");
    else
        ::setenv("XDG_RUNTIME_DIR", old.constData(), 1);
}

} // namespace
