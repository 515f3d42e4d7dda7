/*
 * Draws rows of framed cells downwards from the top-left corner of an area. The constructor
 * measures the font and draws the blank row, and each later row moves top_ down by one line.
 */
#include "editors/forms/SettingRows.h"

#include "model/StringTable.h"

CSettingRows::CSettingRows(CPrinterDC& dc, CRect area, std::initializer_list<int> widthsInW)
    : dc_(dc), area_(area), line_(dc.GetLineStep()), top_(area.top) {
    // Letter width and line height are read once, so the print font must be selected in dc before
    // construction.
    int w = dc.GetCharWidth('W');
    for (int n : widthsInW) widths_.push_back(n * w);
    DrawRow(std::vector<std::string_view>(widths_.size(), " "));
}

void CSettingRows::Row(std::initializer_list<std::string_view> texts) {
    DrawRow(std::vector<std::string_view>(texts));
}

// The column count rules the loop: texts beyond the last column are not drawn.
void CSettingRows::DrawRow(const std::vector<std::string_view>& texts) {
    int x = area_.left;
    for (size_t i = 0; i < widths_.size(); ++i) {
        CRect cell{x, top_, x + widths_[i], top_ + line_};
        dc_.DrawCell(cell, i < texts.size() ? texts[i] : std::string_view(), LVCFMT_LEFT);
        x += widths_[i];
    }
    top_ += line_;
}

void CLabelValuePrint::PrintSettings(CPrinterDC& dc, CRect area) {
    CSettingRows rows(dc, area, {15, 18});
    for (const auto& [label, value] : rowsOf_(root_)) rows.Row({label, value});
}

std::string JoinedLabel(int groupText, int itemText) {
    return LoadString(groupText) + " " + LoadString(itemText);
}
