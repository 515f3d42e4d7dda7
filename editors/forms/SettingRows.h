#pragma once
// How setting dialogs and pages print: rows of a label and a value, each row one line of framed
// cells from the top-left corner of the page's body, under a first row of two blank cells.
#include "app/print/PrintSettings.h"

#include <string>
#include <vector>

class CNode;

struct CSettingRow {
    std::string label;
    std::string value;
    bool operator==(const CSettingRow&) const = default;
};
using SettingRows = std::vector<CSettingRow>;

// Draws rows into area: row k (0 the blank one) from area.top + k line steps of the selected font, the
// label in a cell from the left edge 15 widths of "W" wide, the value in a cell 18 more wide after it.
void PrintSettingRows(CPrinterDC& dc, const CRect& area, const SettingRows& rows);

// The print routine of a setting dialog: the rows its form reads from the tree.
class CSettingRowsPrint : public IPrintSettings {
public:
    using RowsOf = SettingRows (*)(CNode& root);
    CSettingRowsPrint(CNode& root, RowsOf rowsOf) : root_(root), rowsOf_(rowsOf) {}
    void PrintSettings(CPrinterDC& dc, CRect area) override { PrintSettingRows(dc, area, rowsOf_(root_)); }

private:
    CNode& root_;
    RowsOf rowsOf_;
};
