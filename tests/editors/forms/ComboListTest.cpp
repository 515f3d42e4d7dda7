/*
 * Fixes the list behaviour that the forms rely on: searching, selecting by text and sorted
 * insertion. Searches return an index or -1, and the selection is likewise an index with -1 for
 * none. Inserting into a sorted list therefore has to move the selection along with its entry.
 */
#include "editors/forms/ComboList.h"

#include <gtest/gtest.h>

namespace {

CComboList Filled(std::initializer_list<const char*> entries, bool sorted = false) {
    CComboList list(sorted);
    for (const char* e : entries) list.AddString(e);
    return list;
}

TEST(ComboListTest, SearchesStartAfterTheGivenEntryAndWrapIgnoringCase) {
    // OFF and off are equal to the search, so the start index decides which is found: after 0 it
    // is entry 3, after 3 it wraps to entry 0. The start entry itself is tried last, which is how
    // a search for 6 after entry 1 still finds 67.0. Empty text is a prefix of the first entry but
    // equals none, and a start past the end, here 7, begins at the top.
    CComboList list = Filled({"OFF", "67.0", "USER", "off"});
    struct Case {
        int start;
        const char* text;
        int exact, prefix;
    } cases[] = {
        {-1, "off", 0, 0}, {0, "off", 3, 3}, {3, "OFF", 0, 0},  {-1, "user", 2, 2}, {-1, "67", -1, 1},
        {-1, "U", -1, 2},  {1, "6", -1, 1},  {-1, "x", -1, -1}, {-1, "", -1, 0},    {7, "USER", 2, 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FindStringExact(list, c.start, c.text), c.exact) << c.start << " " << c.text;
        EXPECT_EQ(FindStringPrefix(list, c.start, c.text), c.prefix) << c.start << " " << c.text;
    }
    EXPECT_EQ(FindStringExact(CComboList(), -1, "x"), -1);
}

TEST(ComboListTest, WritingATextSelectsByPrefixAndAMissKeepsTheSelection) {
    CComboList list = Filled({"Wide", "Narrow"});
    EXPECT_EQ(list.GetCurSel(), -1); // nothing is selected by filling
    EXPECT_EQ(SelectString(list, -1, "nar"), 1);
    EXPECT_EQ(SelectedText(list), "Narrow");
    EXPECT_EQ(SelectString(list, -1, "Medium"), -1);
    EXPECT_EQ(list.GetCurSel(), 1);
    // An index past the end clears the selection instead of keeping the old one, unlike a failed
    // search by text.
    list.SetCurSel(5);
    EXPECT_EQ(list.GetCurSel(), -1);
    EXPECT_EQ(SelectedText(list), "");
}

TEST(ComboListTest, ASortedListInsertsInOrderIgnoringCaseAndKeepsItsSelection) {
    CComboList list = Filled({"ON", "off", "Auto"}, true);
    // Ignoring case puts off before ON; a comparison by character code would put it last.
    EXPECT_EQ(list.GetEntries(), (std::vector<std::string>{"Auto", "off", "ON"}));
    list.SetCurSel(1);
    // ALL goes in ahead of Auto and moves off from index 1 to 2, so an unchanged index would now
    // select Auto.
    list.AddString("ALL");
    EXPECT_EQ(SelectedText(list), "off");
    list.ResetContent();
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_EQ(list.GetCurSel(), -1);
}

} // namespace
