#include "editors/forms/SettingRows.h"

void PrintSettingRows(CPrinterDC& dc, const CRect& area, const SettingRows& rows) {
    const int line = dc.GetLineStep();
    const int w = dc.GetCharWidth('W');
    int top = area.top;
    auto row = [&](const std::string& label, const std::string& value) {
        CRect labelCell{area.left, top, area.left + 15 * w, top + line};
        CRect valueCell{area.left + 15 * w, top, area.left + 33 * w, top + line};
        dc.DrawCell(labelCell, label, LVCFMT_LEFT);
        dc.DrawCell(valueCell, value, LVCFMT_LEFT);
        top += line;
    };
    row(" ", " ");
    for (const CSettingRow& r : rows) row(r.label, r.value);
}
