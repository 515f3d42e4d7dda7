// What reaches the windows while a transfer waits on the interface thread.
#include "clone/ui/TransferEvents.h"
#include "clone/ui/CloneProgressDlg.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace {

class TransferEventsTest : public ::testing::Test {
protected:
    void SetUp() override {
        edit = new QLineEdit;
        main.setCentralWidget(edit);
        save = new QAction(&main);
        save->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
        main.addAction(save);
        QObject::connect(save, &QAction::triggered, [this] { ++saves; });
        main.resize(400, 200);
        main.show();
        main.activateWindow();
        edit->setFocus();
        QApplication::processEvents();
    }
    // Input as the window system hands it in, while the pump runs: typed into the main window, and a
    // key with a window of its own (a posted one arrives the same way).
    void TypeDuringThePump(QWindow* window, QWidget* widget, Qt::Key key) {
        QTimer::singleShot(0, [=] { QTest::keyClick(window, key); });
        QCoreApplication::postEvent(widget, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier));
        QCoreApplication::postEvent(widget, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier));
        PumpTransferEvents();
    }
    QMainWindow main;
    QLineEdit* edit = nullptr;
    QAction* save = nullptr;
    int saves = 0;
};

// During identify and the result beep no dialog is up: input goes nowhere, and is not kept either.
TEST_F(TransferEventsTest, InputForOtherWindowsIsDroppedNotKept) {
    ASSERT_TRUE(main.isEnabled());
    TypeDuringThePump(main.windowHandle(), edit, Qt::Key_A);
    QTimer::singleShot(0, [this] { QTest::keyClick(main.windowHandle(), Qt::Key_S, Qt::ControlModifier); });
    PumpTransferEvents();
    QApplication::processEvents();
    EXPECT_EQ(edit->text(), "");
    EXPECT_EQ(saves, 0) << "a shortcut must not run a command in the middle of a transfer";

    // Out of the pump the same input arrives: only the pump drops it.
    QTest::keyClick(main.windowHandle(), Qt::Key_A);
    QTest::keyClick(main.windowHandle(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(edit->text(), "a");
    EXPECT_EQ(saves, 1);
}

// A close kept from a window during a transfer is refused, so that whoever asked (the window
// manager, or the application closing all its windows to quit) knows the window stays; a close taken
// as done would have the application try again for ever.
TEST_F(TransferEventsTest, ACloseKeptFromAWindowIsRefused) {
    EXPECT_FALSE(TransferEventsPumping());
    bool closed = true;
    bool pumping = false;
    QTimer::singleShot(0, [&] {
        pumping = TransferEventsPumping();
        closed = main.windowHandle()->close();
    });
    PumpTransferEvents();
    EXPECT_TRUE(pumping);
    EXPECT_FALSE(closed);
    EXPECT_TRUE(main.isVisible());
    EXPECT_FALSE(TransferEventsPumping());
}

TEST_F(TransferEventsTest, TheProgressDialogTakesEscapeWhateverWayItComes) {
    CCloneProgressDlg dialog;
    ASSERT_TRUE(dialog.Create());
    TypeDuringThePump(dialog.windowHandle(), &dialog, Qt::Key_Escape);
    EXPECT_EQ(dialog.CheckCancel(), 1);
    // And a click on Cancel, pressed and released while the engine waits.
    QTimer::singleShot(
        0, [&] { QTest::mouseClick(static_cast<QWidget*>(dialog.CancelButton()), Qt::LeftButton); });
    PumpTransferEvents();
    EXPECT_EQ(dialog.CheckCancel(), 1);
    EXPECT_EQ(edit->text(), "");
}

} // namespace
