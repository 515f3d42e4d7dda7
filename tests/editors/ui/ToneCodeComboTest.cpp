/*
 * Checks how an editable tone combo reacts to typing, arrow keys, deferred texts and its drop-down
 * list. Each test starts from a fresh, focused combo with six entries: OFF at index 0, four tones
 * at 1 to 4 and USER at 5. Texts that the combo sets by timer arrive only once events are
 * processed, so QTRY_COMPARE waits for them, while the plain expectations look at the state right
 * after a key or call.
 */
#include "editors/ui/ToneCodeCombo.h"
#include "editors/forms/ToneCode.h"
#include "editors/ui/ComboAdapter.h"

#include <QApplication>
#include <QLineEdit>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace {

// A tone combo as the dialogs fill it: "OFF", then the 51 CTCSS tones and "USER".
class ToneCodeComboTest : public ::testing::Test {
protected:
    CToneCodeCombo combo;

    void SetUp() override {
        CComboAdapter list(combo);
        list.AddString("OFF");
        for (const char* tone : {"67.0", "69.3", "71.9", "74.4"}) list.AddString(tone);
        list.AddString("USER");
        combo.show();
        QApplication::setActiveWindow(&combo);
        combo.setFocus();
    }
    QString Text() const { return combo.currentText(); }
    QString Selected() const { return combo.lineEdit()->selectedText(); }
    void Type(const char* text) {
        combo.lineEdit()->clear();
        QTest::keyClicks(&combo, text);
    }
};

TEST_F(ToneCodeComboTest, TypingNeverCompletesAndEnterAddsNothing) {
    Type("6");
    EXPECT_EQ(Text(), "6");
    QTest::keyClick(&combo, Qt::Key_Return);
    EXPECT_EQ(combo.count(), 6);
    EXPECT_EQ(combo.completer(), nullptr);
    EXPECT_EQ(combo.SavedText(), "6");
}

TEST_F(ToneCodeComboTest, DownOnATypedCodeSelectsOffAndUpBringsTheCodeBackSelected) {
    Type("023N");
    QTest::keyClick(&combo, Qt::Key_Down);
    EXPECT_EQ(combo.currentIndex(), 0);
    EXPECT_EQ(Text(), "OFF");
    QTest::keyClick(&combo, Qt::Key_Up);
    EXPECT_EQ(Text(), "OFF"); // the code comes back with the timer
    QTRY_COMPARE(Text(), QString("023N"));
    EXPECT_EQ(Selected(), "023N");
    EXPECT_EQ(combo.currentIndex(), -1);
    // The letter decides the thousands: 023N gives 2023, and 754i in the next test gives 3754.
    EXPECT_EQ(combo.ParseToneCode(), 2023);
}

TEST_F(ToneCodeComboTest, UpOnATypedCodeIsDropped) {
    Type("754i");
    QTest::keyClick(&combo, Qt::Key_Up);
    EXPECT_EQ(Text(), "754i");
    EXPECT_EQ(combo.ParseToneCode(), 3754);
}

TEST_F(ToneCodeComboTest, UpFromOffAfterAnEntryWasShownGivesAnEmptyText) {
    combo.SetTextDeferred("69.3");
    QTRY_COMPARE(Text(), QString("69.3"));
    QTest::keyClick(&combo, Qt::Key_Up); // from the entry to the one above
    EXPECT_EQ(Text(), "67.0");
    QTest::keyClick(&combo, Qt::Key_Up);
    EXPECT_EQ(Text(), "OFF");
    QTest::keyClick(&combo, Qt::Key_Up);
    // No code was typed before the arrows, so there is none to bring back and OFF gives way to an
    // empty text.
    QTRY_COMPARE(Text(), QString(""));
    EXPECT_EQ(combo.SavedText(), "");
}

TEST_F(ToneCodeComboTest, ArrowsMoveFromTheEntryShownEvenWhenItWasTyped) {
    combo.setCurrentIndex(4);
    // Lower-case "user" still counts as entry 5, so Up lands on 74.4 at index 4. Moving from the
    // index set above would give 71.9.
    Type("user");
    QTest::keyClick(&combo, Qt::Key_Up);
    EXPECT_EQ(Text(), "74.4");
    Type("OFF");
    QTest::keyClick(&combo, Qt::Key_Down);
    EXPECT_EQ(Text(), "67.0");
}

TEST_F(ToneCodeComboTest, ADeferredTextShowsAfterTheTimerWithNoEntrySelected) {
    combo.setCurrentIndex(2);
    combo.SetTextDeferred("023N");
    // The old entry is dropped at once; only the new text waits for the timer.
    EXPECT_EQ(combo.currentIndex(), -1);
    EXPECT_EQ(Text(), "");
    QTRY_COMPARE(Text(), QString("023N"));
    EXPECT_EQ(combo.currentIndex(), -1);
    EXPECT_EQ(Selected(), "");
}

TEST_F(ToneCodeComboTest, ClosingTheListWithoutAChoiceRestoresTheTypedText) {
    Type("131");
    combo.showPopup();
    combo.hidePopup();
    // The restored text comes back selected, unlike a text set through SetTextDeferred.
    QTRY_COMPARE(Selected(), QString("131"));
    EXPECT_EQ(Text(), "131");
}

} // namespace
