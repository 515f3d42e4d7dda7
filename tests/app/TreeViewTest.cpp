/*
 * Checks the navigation tree at two levels: BuildNavigationTree, which turns edition, maker mode,
 * SmarTrunk banks, old selection and shown table into items, a caret and the tables to show, and
 * the CT7ZRTreeView widget, driven by key and mouse events. The builder cases compare item numbers
 * in insertion order, and the caret rules are a table run through one parameterised test. The
 * widget cases work on a document whose initial update fills the tree. They read the effects from
 * TreeHost, which records each request, so a case that looks at the tables shown later clears that
 * list first.
 */
#include "app/TreeView.h"
#include "docview/TreeItems.h"
#include "model/NodeAccess.h"
#include "tests/support/ShellRig.h"

#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace {

// One flag for each bank, index 0 for bank 1; the empty braces make all sixteen false.
std::array<bool, 16> NoSmarTrunk() {
    return {};
}

// The numbers of the items in insertion order.
std::vector<int> Numbers(const NavigationBuild& build) {
    std::vector<int> numbers;
    for (const NavigationItem& item : build.items) numbers.push_back(item.number);
    return numbers;
}

// The build's caret is an index into its items, not an item number; a negative one means no caret
// and gives -1.
int CaretNumber(const NavigationBuild& build) {
    return build.caret < 0 ? -1 : build.items[static_cast<size_t>(build.caret)].number;
}

TEST(NavigationTree, ItemsOfEachEditionAndModeInTheirOrder) {
    std::vector<int> lmr = {kItemRoot, kFolderCommon, 41, 42, 43, 44, 45, 46, kFolderMemory};
    for (int bank = 1; bank <= 16; ++bank) lmr.push_back(bank);
    lmr.insert(lmr.end(), {kFolderDtmf, 33, 51, 34, kFolderScanList, 35, 52});
    // Copied before the tone folders go in: up to here the editions have the same items but for
    // the bank numbers, and after it each gets its own folder.
    std::vector<int> pmr = lmr;
    // Nine entries stand before the banks, so bank 1 is entry 9. Adding 16 turns 1 to 16 into the
    // PMR numbers 17 to 32.
    for (int i = 0; i < 16; ++i) pmr[9 + static_cast<size_t>(i)] += 16;
    lmr.insert(lmr.end(), {kFolder2Tone, 36, 53, 54});
    pmr.insert(pmr.end(), {kFolder5Tone, 37, 38, 39, 40, 55});
    EXPECT_EQ(Numbers(BuildNavigationTree(0, false, NoSmarTrunk(), -1, 1)), lmr);
    EXPECT_EQ(Numbers(BuildNavigationTree(1, false, NoSmarTrunk(), -1, 17)), pmr);
    std::vector<int> maker = lmr;
    maker.insert(maker.begin() + 1, kItemMakerReserved);
    const NavigationBuild withMaker = BuildNavigationTree(0, true, NoSmarTrunk(), -1, 1);
    EXPECT_EQ(Numbers(withMaker), maker);
    EXPECT_EQ(withMaker.items[1].text, "Maker Reserved");
    EXPECT_EQ(withMaker.items[1].parent, 0) << "the root's first child";

    const NavigationBuild texts = BuildNavigationTree(1, false, NoSmarTrunk(), -1, 17);
    EXPECT_EQ(texts.items[0].text, "PMR");
    EXPECT_EQ(texts.items[2].text, "Key&Display");
    EXPECT_EQ(texts.items[7].text, "Character Editer");
    // This is item 17: the text counts the banks within the edition, while the number runs on from
    // the LMR banks.
    EXPECT_EQ(texts.items[9].text, "Bank 1");
    EXPECT_EQ(texts.items.back().text, "5Tone Setting");
}

TEST(NavigationTree, BankImagesFollowSmarTrunk) {
    std::array<bool, 16> smarTrunk{};
    // The array counts from 0 and the item numbers from 1, so index 2 marks bank 3.
    smarTrunk[2] = true;
    const NavigationBuild build = BuildNavigationTree(0, false, smarTrunk, -1, 1);
    for (const NavigationItem& item : build.items) {
        if (item.number >= 1 && item.number <= 16) {
            EXPECT_EQ(item.image, item.number == 3 ? kImageSmarTrunk : kImageTable) << item.number;
        }
        if (item.number >= kFolderCommon && item.number != kItemRoot) {
            // Folders are built closed; the open image comes with expanding them in the widget.
            EXPECT_EQ(item.image, kImageFolderClosed);
        }
    }
}

// The caret and the tables shown, over edition x selection x maker mode.
struct CaretCase {
    const char* what;
    int edition;
    bool maker;
    int selected;    // -1: nothing selected
    int currentList; // the table shown before
    int caret;       // the item that gets the caret
    // The tables asked for, in order and with repeats. With the root selected and table 4 shown,
    // it is 4 and then 1, the caret's own table.
    std::vector<int> shows;
};

class NavigationCaret : public ::testing::TestWithParam<CaretCase> {};

TEST_P(NavigationCaret, CarriesTheSelectionOverByNumber) {
    const CaretCase& c = GetParam();
    const NavigationBuild build =
        BuildNavigationTree(c.edition, c.maker, NoSmarTrunk(), c.selected, c.currentList);
    EXPECT_EQ(CaretNumber(build), c.caret);
    EXPECT_EQ(build.shows, c.shows);
}

// Banks move by 16 between editions: LMR 5 becomes PMR 21, and 21 comes back as 5. A selected tone
// item that the other edition lacks hands the caret to that edition's tone folder, and a shown
// tone table changes likewise, 36 to 37 and 37 or 39 to 36. Caret and table are carried
// separately: with 55 selected and table 3 shown, the caret goes to kFolder2Tone while table 3
// stays. The root, or the maker item without its mode, gives the caret to item 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, NavigationCaret,
    ::testing::Values(
        CaretCase{"nothing selected LMR", 0, false, -1, 1, 1, {1, 1}},
        CaretCase{"nothing selected PMR", 1, false, -1, 17, 17, {17, 17}},
        CaretCase{"LMR bank 5 to PMR", 1, false, 5, 5, 21, {21, 21}},
        CaretCase{"PMR bank 5 to LMR", 0, false, 21, 21, 5, {5, 5}},
        CaretCase{"same edition, bank 9", 0, true, 9, 9, 9, {9, 9}},
        CaretCase{"2-tone RX to PMR", 1, false, 36, 36, kFolder5Tone, {37, 37}},
        CaretCase{"5-tone RX back to LMR", 0, false, kFolder5Tone, 37, kFolder2Tone, {36, 36}},
        CaretCase{"5-tone format to LMR", 0, false, 39, 39, kFolder2Tone, {36, 36}},
        CaretCase{"5-tone setting to LMR", 0, false, 55, 3, kFolder2Tone, {3, 3}},
        CaretCase{"2-tone TX code to PMR", 1, false, 53, 36, kFolder5Tone, {37, 37}},
        CaretCase{"2Tone folder to PMR", 1, false, kFolder2Tone, 5, kFolder5Tone, {21, 21}},
        CaretCase{"a page stays selected", 1, false, 43, 2, 43, {18, 18}},
        CaretCase{"a folder stays selected", 0, false, kFolderScanList, 35, kFolderScanList, {35}},
        CaretCase{"the root is never the caret", 0, false, kItemRoot, 4, 1, {4, 1}},
        CaretCase{"maker item with the mode on", 0, true, kItemMakerReserved, 2, kItemMakerReserved, {2, 2}},
        CaretCase{"maker item without the mode", 0, false, kItemMakerReserved, 34, 1, {1}},
        CaretCase{"continuous tone in PMR", 1, true, 34, 34, 34, {34}},
        CaretCase{"a table shown, a setting selected", 0, false, 52, 33, 52, {33}}),
    [](const ::testing::TestParamInfo<CaretCase>& info) {
        // GoogleTest does not take blanks or hyphens in these names, so "2-tone RX to PMR" becomes
        // "2_tone_RX_to_PMR". Names must also differ from each other, so two labels must not
        // differ in punctuation alone.
        std::string name = info.param.what;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

// The widget on a real document, with a host that notes what the tree asks.
class TreeHost : public INavigationHost {
public:
    // Besides noting the request, makes the table the current one, so that GetCurrentList answers
    // the tree as a host that really switched would.
    void ShowList(int item) override {
        shown.push_back(item);
        current = item;
    }
    int GetCurrentList() const override { return current; }
    void RefreshList() override { ++refreshes; }
    void SetModelLabel(const QString& text) override { label = text.toStdString(); }
    int OpenCommonSetting(int page) override {
        pages.push_back(page);
        return 1;
    }
    void OpenSettingDialog(int item) override { dialogs.push_back(item); }
    void FocusListFrame() override { ++listFocus; }

    std::vector<int> shown, pages, dialogs;
    int current = 1, refreshes = 0, listFocus = 0;
    std::string label;
};

class TreeViewTest : public ::testing::Test, protected CDocumentRig {
protected:
    void SetUp() override {
        tree = std::make_unique<CT7ZRTreeView>(MakeDocument(), nav);
        // The mouse cases ask for the rectangles of rows, so the widget needs a size and has to be
        // shown.
        tree->resize(200, 500);
        tree->show();
        document->SendInitialUpdate();
    }
    // Ends the tree while the host and the rig's document, which it was built on, still exist.
    void TearDown() override { tree.reset(); }
    // Selecting opens nothing by itself; the cases follow it with a key or a click.
    void Select(int number) { tree->setCurrentItem(tree->FindItem(number)); }
    TreeHost nav;
    std::unique_ptr<CT7ZRTreeView> tree;
};

TEST_F(TreeViewTest, TheInitialUpdateBuildsTheTreeAndShowsBankOne) {
    EXPECT_EQ(nav.label, "LMR");
    EXPECT_EQ(nav.shown, (std::vector<int>{1})); // once: showing it twice loads its rows twice
    EXPECT_EQ(CT7ZRTreeView::NumberOf(tree->currentItem()), 1);
    EXPECT_TRUE(tree->FindItem(kFolderMemory)->isExpanded());
    EXPECT_EQ(tree->ImageOf(tree->FindItem(kFolderMemory)), kImageFolderOpen);
    EXPECT_EQ(tree->ImageOf(tree->FindItem(kFolderCommon)), kImageFolderClosed);
}

TEST_F(TreeViewTest, EnterAndDoubleClickOpenWhatAnItemStandsFor) {
    // Forgets the bank shown by the initial update, so that the list holds only what this case
    // opens.
    nav.shown.clear();
    const std::pair<int, const char*> cases[] = {
        {7, "table"},   {35, "table"}, {46, "page 5"}, {41, "page 0"}, {47, "none: not in the tree"},
        {51, "dialog"}, {54, "dialog"}};
    for (auto [number, what] : cases) {
        // Item 47 is not in the tree and is skipped. For the pages, the host gets the item number
        // less 41: 46 opens page 5 and 41 opens page 0.
        if (!tree->FindItem(number)) continue;
        Select(number);
        QTest::keyClick(tree.get(), Qt::Key_Return);
    }
    EXPECT_EQ(nav.shown, (std::vector<int>{7, 35}));
    EXPECT_EQ(nav.pages, (std::vector<int>{5, 0}));
    EXPECT_EQ(nav.dialogs, (std::vector<int>{51, 54}));

    // A double click on a leaf opens it; on a folder it only expands or collapses.
    QTreeWidgetItem* scan = tree->FindItem(kItemScanSetting);
    // A row inside a collapsed folder has no rectangle to click, so the folder is opened and the
    // row scrolled into view first.
    scan->parent()->setExpanded(true);
    tree->scrollToItem(scan);
    Select(kItemScanSetting);
    const QRect rect = tree->visualItemRect(scan);
    ASSERT_EQ(tree->itemAt(rect.center()), scan);
    // An item view takes a double click as such only on the row pressed last, so a plain click
    // goes before it.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, rect.center());
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, rect.center());
    EXPECT_EQ(nav.dialogs.back(), 52);
    QTreeWidgetItem* common = tree->FindItem(kFolderCommon);
    common->setExpanded(false);
    tree->scrollToItem(common);
    Select(kFolderCommon);
    QTest::keyClick(tree.get(), Qt::Key_Return);
    EXPECT_FALSE(common->isExpanded()) << "Enter on a folder does nothing";
    const QPoint at = tree->visualItemRect(common).center();
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, at);
    EXPECT_TRUE(common->isExpanded());
    EXPECT_EQ(tree->ImageOf(common), kImageFolderOpen);
    // Still the two pages from the loop above: neither Enter nor the double click on the folder
    // opened one.
    EXPECT_EQ(nav.pages.size(), 2u);
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, at);
    EXPECT_FALSE(common->isExpanded());
    EXPECT_EQ(tree->ImageOf(common), kImageFolderClosed);
}

TEST_F(TreeViewTest, ArrowKeysMoveTheSelectionWithoutOpeningAnything) {
    nav.shown.clear();
    Select(3);
    QTest::keyClick(tree.get(), Qt::Key_Down);
    QTest::keyClick(tree.get(), Qt::Key_Down);
    EXPECT_EQ(CT7ZRTreeView::NumberOf(tree->currentItem()), 5);
    EXPECT_TRUE(nav.shown.empty());
    // Tab goes to the list through the host, where it is counted.
    QTest::keyClick(tree.get(), Qt::Key_Tab);
    EXPECT_EQ(nav.listFocus, 1);
}

TEST_F(TreeViewTest, SmarTrunkOnABankChangesOnlyThatBanksIcon) {
    // Writes to the document alone; the icons are brought up to date by the call that follows.
    SetChildInt(FindByPath(&document->GetRoot(), "Mch"), "SmTr3", 1);
    tree->RefreshBankIcons();
    for (int bank = 1; bank <= 16; ++bank)
        EXPECT_EQ(tree->ImageOf(tree->FindItem(bank)), bank == 3 ? kImageSmarTrunk : kImageTable) << bank;
    // Counted from the start of the fixture: the initial update asks for no refresh, and the
    // sixteen banks together cause just one.
    EXPECT_EQ(nav.refreshes, 1);
}

} // namespace
