#pragma once
// The print layout of the settings pages and setting dialogs: rows of framed cells from the area's
// top-left corner, each one text line of the selected font high, the first row blank (" " in every
// cell), the cells' widths counted in widths of the letter "W".
//
//     CSettingRows rows(dc, area, {15, 18}); // a label cell of 15 "W"s, a value cell of 18
//     rows.Row({"Stop Timer", "1.500"});
#include "docview/print/PrintSettings.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class CNode;

// Two string-table texts joined with one blank: a group's text and an item's ("TOT" "Beep").
std::string JoinedLabel(int groupText, int itemText);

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

// A setting dialog whose print rows are a label and a value each, read from the tree by its form.
using LabelValueRows = std::vector<std::pair<std::string, std::string>>;

// Its print routine: the rows in a label cell of 15 "W"s and a value cell of 18.
class CLabelValuePrint : public IPrintSettings {
public:
    using RowsOf = std::function<LabelValueRows(CNode& root)>;
    CLabelValuePrint(CNode& root, RowsOf rowsOf) : root_(root), rowsOf_(std::move(rowsOf)) {}
    void PrintSettings(CPrinterDC& dc, CRect area) override;

private:
    CNode& root_;
    RowsOf rowsOf_;
};
