/*
 * Works out how a table sheet breaks into printed pages with plain arithmetic and no shared state:
 * a row count per page, half-open row ranges cut by such a count, and column ranges cut separately
 * by width.
 */
#include "editors/forms/ListPrint.h"

#include <algorithm>
#include <cstdlib>

int RowsPerPage(int rows, int lineStep, int bodyHeight) {
    int k = 1;
    long long height = lineStep;
    long long body = std::llabs(bodyHeight);
    while (std::llabs(height) < body && k < rows + 1) {
        height += lineStep;
        ++k;
    }
    if (std::llabs(height) < body) return rows;
    // One line goes to the column headers: 10 rows at step 20 on a body of 100 stop at k = 5,
    // which gives 4 rows.
    return std::max(1, k - 1);
}

std::vector<std::pair<int, int>> PageRows(int rows, int printRows, int perPage) {
    std::vector<std::pair<int, int>> pages;
    if (perPage < 1) return pages;
    for (int first = 0; first < rows; first += perPage) {
        int end = rows - first > perPage ? first + perPage : printRows != rows ? printRows : rows;
        pages.emplace_back(first, std::max(first, end));
    }
    return pages;
}

std::vector<std::pair<int, int>> ColumnGroups(std::span<const int> widths, int areaWidth) {
    std::vector<std::pair<int, int>> groups;
    int count = static_cast<int>(widths.size());
    for (int first = 0; first < count;) {
        long long sum = widths[0];
        int end = count;
        for (int j = first; j < count; ++j) {
            sum += widths[static_cast<size_t>(j)];
            if (sum >= areaWidth) {
                end = j;
                break;
            }
        }
        // Takes at least one new column, so the loop advances even when a column alone is wider
        // than the area.
        end = std::max(end, std::max(first, 1) + 1);
        end = std::min(end, count);
        if (end <= first) break; // a table of column 0 alone
        groups.emplace_back(first, end);
        first = end;
    }
    return groups;
}
