/*
 * Runs ApplyLiveFilter on edit states and checks the text, the selection and the returned flag,
 * which must be true exactly when the text changed.
 */
#include "editors/forms/TextFilter.h"

#include <gtest/gtest.h>

namespace {

struct FilterCase {
    const char* what;
    TextFilter filter;
    std::string text;
    int start, end;
    std::string kept;
    int keptStart, keptEnd;
};

// The edit's text after a key, the selection after it, and what the filter leaves.
TEST(TextFilterTest, FiltersAndTheCaretRule) {
    // After a change both selection ends go back by one and are then held between 0 and the new
    // length: AB%CDE with the caret at 6 gives 5, which is cut to 4, the end of AB%C. The literal
    // with \x7f is split in two because b is a hex digit and would join the escape.
    const FilterCase cases[] = {
        {"a fitting text stays", FreeTextFilter(12), "CH-1", 4, 4, "CH-1", 4, 4},
        {"13th symbol at the end", FreeTextFilter(12), "ABCDEFGHIJKLM", 13, 13, "ABCDEFGHIJKL", 12, 12},
        {"13th symbol in the middle", FreeTextFilter(12), "ABCXDEFGHIJKL", 4, 4, "ABCXDEFGHIJK", 3, 3},
        {"an escape counts as one", FreeTextFilter(3), "AB%CDE", 6, 6, "AB%C", 4, 4},
        {"%% counts as one", FreeTextFilter(2), "%%%A", 4, 4, "%%%A", 4, 4},
        {"a tab and a long text in one go", FreeTextFilter(3), "AB\tCD", 3, 3, "ABC", 2, 2},
        {"unprintable dropped", PrintableFilter(),
         "a\x7f"
         "b",
         2, 2, "ab", 1, 1},
        {"non-ASCII typed", PrintableFilter(), "a\xc3\xa9", 2, 2, "a", 1, 1},
        {"a letter in a digit edit", DigitFilter(), "12a3", 3, 3, "123", 2, 2},
        {"digits stay", DigitFilter(), "0123", 4, 4, "0123", 4, 4},
        {"a selection moves back too", DigitFilter(), "x12", 1, 3, "12", 0, 2},
        {"never before the start", DigitFilter(), "x", 0, 0, "", 0, 0},
        {"given characters", CharsFilter("ABCDEF0123456789*# "), "A*G", 3, 3, "A*", 2, 2},
    };
    for (const FilterCase& c : cases) {
        CEditState state{c.text, c.start, c.end};
        bool changed = ApplyLiveFilter(c.filter, state);
        EXPECT_EQ(changed, c.kept != c.text) << c.what;
        EXPECT_EQ(state.text, c.kept) << c.what;
        EXPECT_EQ(state.start, c.keptStart) << c.what;
        EXPECT_EQ(state.end, c.keptEnd) << c.what;
    }
}

TEST(TextFilterTest, NoFilterChangesNothing) {
    // FreeTextFilter would drop the tab, so its staying shows that no rule was applied.
    CEditState state{"\tx", 1, 1};
    EXPECT_FALSE(ApplyLiveFilter(TextFilter(), state));
    EXPECT_EQ(state.text, "\tx");
}

} // namespace
