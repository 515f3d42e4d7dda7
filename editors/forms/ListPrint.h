#pragma once
// How a table sheet falls into printed pages: rows per page and column groups. Each page holds the
// column headers on its first line and column 0 at its left edge.
#include <span>
#include <utility>
#include <vector>

// Rows on one page of body height bodyHeight with lines lineStep high (either sign): one line more
// while the lines so far stay below the body, up to rows + 1 lines; all rows when they fit, else one
// row fewer than the lines counted (which then may reach a little past the body), at least one.
int RowsPerPage(int rows, int lineStep, int bodyHeight);

// The [first, end) rows of each page of rows rows, perPage on a page; the last page ends at
// printRows when that differs from rows (a sheet that does not print its last row), which can leave
// a page of headers alone.
std::vector<std::pair<int, int>> PageRows(int rows, int printRows, int perPage);

// The [first, end) columns of each page: the first group starts at column 0, each further one where
// the previous ended; a group takes columns while column 0's width plus theirs stays below
// areaWidth (column 0 thus counts twice in the first group), and always at least one column after
// column 0. widths are the columns' widths on paper.
std::vector<std::pair<int, int>> ColumnGroups(std::span<const int> widths, int areaWidth);
