/*
 * Draws a whole table in one call, with the font measured once at the start, so it must already be
 * selected in dc.
 */
#include "editors/forms/SettingsPrint.h"

#include "model/StringTable.h"

void PrintCellRows(CPrinterDC& dc, const CRect& area, std::span<const int> widthsInW,
                   const std::vector<PrintRow>& rows) {
    const int w = dc.GetCharWidth('W');
    const int line = dc.GetLineStep();
    int top = area.top;
    // A null row means the blank one. With a "W" 20 units wide and area.left 0, widths 15 and 18
    // give cells 0 to 300 and 300 to 660.
    auto draw = [&](const PrintRow* row) {
        int left = area.left;
        for (size_t i = 0; i < widthsInW.size(); ++i) {
            const int right = left + widthsInW[i] * w;
            CRect cell{left, top, right, top + line};
            dc.DrawCell(cell, row && i < row->size() ? (*row)[i] : std::string(" "), LVCFMT_LEFT);
            left = right;
        }
        top += line;
    };
    draw(nullptr);
    for (const PrintRow& row : rows) draw(&row);
}

std::string JoinedLabel(int groupText, int itemText) {
    return LoadString(groupText) + " " + LoadString(itemText);
}
