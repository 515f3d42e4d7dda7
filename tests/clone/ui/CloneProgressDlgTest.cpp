/*
 * Checks that the progress dialog disables its owner while it lives, gives it back on destruction,
 * and turns Cancel, Escape and closing into a flag that CheckCancel takes. The fixture shows a
 * main window first, because Create without a parent is expected to find it as the owner. Keys are
 * posted, not sent, so they arrive only when a call such as CheckCancel processes events. Further
 * tests hold the layout against dialog units and check the unit conversion itself.
 */
#include "clone/ui/CloneProgressDlg.h"
#include "clone/ui/DialogUnits.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace {

class ProgressDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The main window takes ownership of the button, so nothing here deletes it.
        main.setCentralWidget(new QPushButton("central"));
        main.menuBar()->addMenu("File");
        main.resize(500, 300);
        main.show();
    }
    // A key as the window system would hand it in: queued, and delivered when events are processed.
    static void PostKey(QWidget* target, int key) {
        // The event queue owns posted events and deletes them after delivery, so they must come
        // from the heap.
        QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier));
        QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier));
    }
    QMainWindow main;
};

// The inner scope ends the dialog's life before the last two checks, which prove that its
// destruction enables the owner again.
TEST_F(ProgressDialogTest, DisablesTheMainWindowButStaysUsableItself) {
    {
        CCloneProgressDlg dialog;
        ASSERT_TRUE(dialog.Create());
        EXPECT_EQ(dialog.Owner(), &main);
        EXPECT_TRUE(dialog.OwnerDisabled());
        EXPECT_FALSE(main.isEnabled());
        EXPECT_FALSE(main.centralWidget()->isEnabled());
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_TRUE(dialog.isEnabled());
        EXPECT_TRUE(dialog.CancelButton()->isVisible());
        EXPECT_TRUE(dialog.CancelButton()->isEnabled());
        EXPECT_EQ(dialog.windowTitle(), "Cloning");
    }
    EXPECT_TRUE(main.isEnabled());
    EXPECT_TRUE(main.centralWidget()->isEnabled());
}

TEST_F(ProgressDialogTest, CancelButtonSetsTheFlagOnceWhileTheMainWindowIsDisabled) {
    CCloneProgressDlg dialog;
    ASSERT_TRUE(dialog.Create());
    QTest::mouseClick(dialog.CancelButton(), Qt::LeftButton);
    EXPECT_EQ(dialog.CheckCancel(), 1);
    EXPECT_EQ(dialog.CheckCancel(), 0) << "taking the flag clears it";
    EXPECT_TRUE(dialog.isVisible()) << "Cancel leaves the dialog open";
}

TEST_F(ProgressDialogTest, EscapeReachesTheFlagThroughCheckCancelAndEnterDoesNothing) {
    CCloneProgressDlg dialog;
    ASSERT_TRUE(dialog.Create());
    // This CheckCancel drains the Return key before Escape is posted, so the 1 further down can
    // come from Escape alone.
    PostKey(&dialog, Qt::Key_Return);
    EXPECT_EQ(dialog.CheckCancel(), 0);
    EXPECT_TRUE(dialog.isVisible());
    PostKey(&dialog, Qt::Key_Escape);
    EXPECT_EQ(dialog.CheckCancel(), 1);
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(ProgressDialogTest, ClosingTheWindowOnlyAsksToCancel) {
    CCloneProgressDlg dialog;
    ASSERT_TRUE(dialog.Create());
    // The close request is turned into a cancel request: the dialog stays up until its creator
    // destroys it.
    dialog.close();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.CheckCancel(), 1);
}

TEST_F(ProgressDialogTest, SetPercentShowsThePositionAndLetsTimersRun) {
    CCloneProgressDlg dialog;
    ASSERT_TRUE(dialog.Create());
    bool fired = false;
    // A zero timer fires only when events are processed, so the flag shows that SetPercent itself
    // runs the event loop.
    QTimer::singleShot(0, [&] { fired = true; });
    // SetPercent returns the position before the call: 0 on the way to 40, then 40 on the way to
    // 100. The 250 is limited to the maximum, so it returns 100 and the bar stays at 100.
    EXPECT_EQ(dialog.SetPercent(40), 0);
    EXPECT_TRUE(fired);
    EXPECT_EQ(dialog.ProgressBar()->value(), 40);
    EXPECT_EQ(dialog.SetPercent(100), 40);
    EXPECT_EQ(dialog.SetPercent(250), 100);
    EXPECT_EQ(dialog.ProgressBar()->value(), 100);
}

TEST_F(ProgressDialogTest, AnAlreadyDisabledOwnerIsLeftAsItWas) {
    // With the owner disabled beforehand the dialog has nothing to undo, so its end must not
    // enable the window.
    main.setEnabled(false);
    {
        CCloneProgressDlg dialog;
        ASSERT_TRUE(dialog.Create());
        EXPECT_FALSE(dialog.OwnerDisabled());
    }
    EXPECT_FALSE(main.isEnabled());
    main.setEnabled(true);
}

TEST_F(ProgressDialogTest, GivenParentIsTheOwner) {
    QWidget other;
    other.show();
    {
        CCloneProgressDlg dialog;
        ASSERT_TRUE(dialog.Create(&other));
        EXPECT_FALSE(other.isEnabled());
        // Only the owner is disabled; an explicit parent takes the place of the main window.
        EXPECT_TRUE(main.isEnabled());
    }
    EXPECT_TRUE(other.isEnabled());
}

TEST_F(ProgressDialogTest, LayoutFollowsTheTemplateInDialogUnits) {
    CCloneProgressDlg dialog;
    // The expected pixels are computed from the same template font, so the test holds whichever
    // face the system substitutes for Arial.
    CDialogUnits units(CDialogUnits::TemplateFont("Arial", 9));
    EXPECT_EQ(dialog.size(), units.Size(167, 34));
    EXPECT_EQ(dialog.ProgressBar()->geometry(), units.Rect(5, 6, 156, 10));
    EXPECT_EQ(dialog.CancelButton()->geometry(), units.Rect(58, 19, 50, 12));
    EXPECT_EQ(dialog.ProgressBar()->minimum(), 0);
    EXPECT_EQ(dialog.ProgressBar()->maximum(), 100);
}

TEST_F(ProgressDialogTest, EngineSideInterface) {
    {
        std::unique_ptr<IProgressDialog> progress = CQtProgressDialog::Create();
        ASSERT_TRUE(progress);
        EXPECT_FALSE(main.isEnabled());
        progress->SetPercent(10);
        EXPECT_FALSE(progress->CheckCancel());
        // The cast relies on Create returning a CQtProgressDialog behind the interface; the widget
        // is needed as the target of the key.
        auto& dialog = static_cast<CQtProgressDialog&>(*progress).Dialog();
        PostKey(&dialog, Qt::Key_Escape);
        EXPECT_TRUE(progress->CheckCancel());
    }
    EXPECT_TRUE(main.isEnabled());
}

} // namespace

namespace {

TEST(DialogUnitsTest, ConvertWithTheTemplateFont) {
    QFont font = CDialogUnits::TemplateFont("Arial", 9);
    EXPECT_EQ(font.pointSize(), 9);
    CDialogUnits units(font);
    QFontMetrics metrics(font);
    EXPECT_EQ(units.BaseY(), metrics.height());
    // Four horizontal units are one average character, eight vertical units one line.
    EXPECT_EQ(units.X(4), units.BaseX());
    EXPECT_EQ(units.Y(8), units.BaseY());
    // Checks that the product is formed before the division by 4. With a base of 7, 400 * 7 / 4 is
    // 700, whereas dividing first would give 400.
    EXPECT_EQ(units.X(400), 100 * units.BaseX());
    std::printf("base units %d x %d\n", units.BaseX(), units.BaseY());
    // The wider face needs more pixels for the same units.
    CDialogUnits larger(CDialogUnits::TemplateFont("Arial", 18));
    EXPECT_GT(larger.X(100), units.X(100));
    EXPECT_GT(larger.Y(100), units.Y(100));
}

} // namespace
