#pragma once
// What the print routines of the settings pages and setting dialogs draw: rows of framed cells from
// the area's top-left corner, one text line of the selected font per row, the first row blank, each
// column as wide as a number of letters "W".
#include "app/print/PrinterDC.h"

#include <span>
#include <string>
#include <vector>

using PrintRow = std::vector<std::string>;

// Draws the blank first row, then rows; a row with fewer texts than columns leaves the rest blank.
void PrintCellRows(CPrinterDC& dc, const CRect& area, std::span<const int> widthsInW,
                   const std::vector<PrintRow>& rows);

// Two string-table texts joined with one blank: a group's text and an item's ("TOT" "Beep").
std::string JoinedLabel(int groupText, int itemText);
