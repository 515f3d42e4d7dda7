// The Common Setting sheet from the keyboard: Ctrl+Tab and Ctrl+PageDown go to the next page,
// Ctrl+Shift+Tab and Ctrl+PageUp to the one before, from whichever control of the sheet has the focus.
#include "docview/CommonPropSheet.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// A page with the kinds of control the real pages have; it may refuse to be left.
class CControlsPage : public CPropertyPage {
public:
    explicit CControlsPage(const QString& tab) : CPropertyPage(tab) {
        auto* layout = new QVBoxLayout(this);
        edit = new QLineEdit(this);
        list = new QComboBox(this);
        list->addItems({"OFF", "ON", "Moni"});
        box = new QCheckBox(QStringLiteral("Beep"), this);
        for (QWidget* w :
             {static_cast<QWidget*>(edit), static_cast<QWidget*>(list), static_cast<QWidget*>(box)})
            layout->addWidget(w);
    }
    // Returning false keeps the sheet on this page; the refuse flag lets a test switch that on and
    // off.
    bool OnKillActive() override { return !refuse; }

    QLineEdit* edit;
    QComboBox* list;
    QCheckBox* box;
    bool refuse = false;
};

class CommonPropSheetKeys : public ::testing::Test {
protected:
    // EXPECT is used here because the ASSERT macros return from the function, which a constructor
    // does not allow.
    CommonPropSheetKeys() {
        // The doubled ampersand shows as one in a Qt tab label; a single one would mark a shortcut
        // letter.
        for (const char* tab : {"Key && Display Assign  ", "Set Mode", "Common 1", "Common 2"}) {
            auto page = std::make_unique<CControlsPage>(QString::fromLatin1(tab));
            // The plain pointer is taken before the page is moved into the sheet. The sheet owns
            // the page from then on, so these pointers are good while the sheet lives.
            pages.push_back(page.get());
            sheet.AddPage(std::move(page));
        }
        sheet.show();
        // A widget gets the keyboard focus just when its window is active, so Press would wait in
        // vain without this.
        QApplication::setActiveWindow(&sheet);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&sheet));
    }
    // Sends key to widget, which has the focus.
    void Press(QWidget* widget, QKeyCombination key) {
        widget->setFocus();
        // Focus may arrive later than the setFocus call, so the key is held back until the widget
        // really has it.
        EXPECT_TRUE(QTest::qWaitFor([&] { return widget->hasFocus(); })) << Describe(key);
        QTest::keyClick(widget, key.key(), key.keyboardModifiers());
    }
    static std::string Describe(QKeyCombination key) { return QKeySequence(key).toString().toStdString(); }

    CT7ZRCommonPropSheet sheet;
    std::vector<CControlsPage*> pages;
};

// A key combination and the number of pages it moves, 1 forward or -1 back.
struct KeyCase {
    QKeyCombination key;
    int step;
};
const KeyCase kKeys[] = {
    {Qt::CTRL | Qt::Key_Tab, 1},
    {Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab, -1}, // Ctrl+Shift+Tab, as the window system sends it
    {Qt::CTRL | Qt::Key_PageDown, 1},
    {Qt::CTRL | Qt::Key_PageUp, -1},
};

TEST_F(CommonPropSheetKeys, TheKeysSwitchPagesFromEveryControlAndWrapAround) {
    for (const KeyCase& k : kKeys) {
        for (int control = 0; control < 5; ++control) {
            // Pages 0 and 3 are the two ends, so each key is tried once inside the row and once
            // across its end.
            for (int from : {0, 3}) {
                sheet.SetActivePage(from);
                CControlsPage* page = pages[static_cast<size_t>(from)];
                // The list is built anew for each start page, because the first three controls
                // belong to that page. The tab bar and the push button belong to the sheet itself,
                // outside the pages.
                QWidget* targets[] = {page->edit, page->list, page->box, sheet.Tabs()->tabBar(),
                                      sheet.findChild<QPushButton*>()};
                Press(targets[control], k.key);
                // Adding 4 keeps the sum from going negative before the remainder is taken: from
                // page 0 with step -1, (0 - 1 + 4) % 4 = 3, and from page 3 with step 1, (3 + 1 +
                // 4) % 4 = 0.
                int expected = (from + k.step + 4) % 4;
                EXPECT_EQ(sheet.GetActiveIndex(), expected)
                    << Describe(k.key) << " from control " << control << " of page " << from;
                EXPECT_TRUE(pages[static_cast<size_t>(expected)]->IsShown());
            }
        }
    }
}

TEST_F(CommonPropSheetKeys, APageThatRefusesToBeLeftStaysShown) {
    // Page 1 has a neighbour on both sides, so staying there can't be put down to reaching an end.
    sheet.SetActivePage(1);
    pages[1]->refuse = true;
    for (const KeyCase& k : kKeys) {
        Press(pages[1]->edit, k.key);
        EXPECT_EQ(sheet.GetActiveIndex(), 1) << Describe(k.key);
    }
    // With the refusal lifted, the same key moves on to page 2, which shows that the refusal alone
    // held the page and that the earlier attempts left nothing behind.
    pages[1]->refuse = false;
    Press(pages[1]->edit, Qt::CTRL | Qt::Key_Tab);
    EXPECT_EQ(sheet.GetActiveIndex(), 2);
}

} // namespace
