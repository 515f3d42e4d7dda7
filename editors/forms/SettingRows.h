#pragma once
// The print layout of the settings pages and setting dialogs: rows of framed cells from the area's
// top-left corner, each one text line of the selected font high, the first row blank (" " in every
// cell), the cells' widths counted in widths of the letter "W".
//
//     CSettingRows rows(dc, area, {15, 18}); // a label cell of 15 "W"s, a value cell of 18
//     rows.Row({"Stop Timer", "1.500"});
#include "app/print/PrinterDC.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

class CSettingRows {
public:
    CSettingRows(CPrinterDC& dc, CRect area, std::initializer_list<int> widthsInW);
    // One row of left-aligned cells, one text per cell (missing texts leave their cells empty).
    void Row(std::initializer_list<std::string_view> texts);
    // Where the next row starts.
    int Top() const { return top_; }

private:
    void DrawRow(const std::vector<std::string_view>& texts);

    CPrinterDC& dc_;
    CRect area_;
    std::vector<int> widths_;
    int line_;
    int top_;
};
