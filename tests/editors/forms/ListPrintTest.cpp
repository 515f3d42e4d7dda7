#include "editors/forms/ListPrint.h"

#include <gtest/gtest.h>

namespace {

using Ranges = std::vector<std::pair<int, int>>;

TEST(ListPrintTest, RowsPerPage) {
    struct Case {
        int rows, step, body, perPage;
    } cases[] = {
        {10, 50, 1000, 10},                       // all fit: 11 lines of 50 in 1000
        {30, 50, 1000, 19},                       // 20 lines reach the body: 19 rows
        {30, 50, 1010, 20},                       // 21 lines pass it: 20 rows, the last one past the body
        {30, -50, -1000, 19},                     // upward steps count by their size
        {30, 50, 40, 1},                          // not even one line: still one row
        {0, 50, 1000, 0},     {19, 50, 1000, 19}, // 19 rows and the header line: 20 lines, reaching the body
        {18, 50, 1000, 18},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RowsPerPage(c.rows, c.step, c.body), c.perPage) << c.rows << " " << c.step << " " << c.body;
}

TEST(ListPrintTest, PagesOfRows) {
    EXPECT_EQ(PageRows(30, 30, 10), (Ranges{{0, 10}, {10, 20}, {20, 30}}));
    EXPECT_EQ(PageRows(30, 29, 10), (Ranges{{0, 10}, {10, 20}, {20, 29}})); // the last row is not printed
    EXPECT_EQ(PageRows(30, 29, 29), (Ranges{{0, 29}, {29, 29}}));           // a page of headers alone
    EXPECT_EQ(PageRows(25, 25, 10), (Ranges{{0, 10}, {10, 20}, {20, 25}}));
    EXPECT_EQ(PageRows(5, 4, 19), (Ranges{{0, 4}}));
    EXPECT_EQ(PageRows(0, 0, 10), (Ranges{}));
}

TEST(ListPrintTest, ColumnGroups) {
    struct Case {
        std::vector<int> widths;
        int area;
        Ranges groups;
    } cases[] = {
        {{10, 20, 20, 20}, 1000, {{0, 4}}},       // everything fits
        {{10, 20, 20, 20}, 70, {{0, 3}, {3, 4}}}, // 10 + 10 + 20 + 20 = 60, + 20 reaches 70
        {{10, 20, 20, 20}, 61, {{0, 3}, {3, 4}}},
        {{10, 20, 20, 20}, 60, {{0, 2}, {2, 4}}},         // reaching the width ends the group
        {{10, 50, 50, 50}, 40, {{0, 2}, {2, 3}, {3, 4}}}, // one column after column 0 at least
        {{100, 20, 20}, 50, {{0, 2}, {2, 3}}},            // column 0 alone too wide
        {{10}, 100, {{0, 1}}},
        {{}, 100, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(ColumnGroups(c.widths, c.area), c.groups) << c.area;
}

} // namespace
