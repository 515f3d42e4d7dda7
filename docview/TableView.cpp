/*
 * Supplies the fallback printout of a table: a single page without rows. The area is passed by
 * value, so the caller's rectangle stays as it was when PrintHeaderFooter shrinks it.
 */
#include "docview/TableView.h"

#include "model/StringTable.h"

void CTableView::PrintList(CPrinterDC& dc, CRect area) {
    dc.StartPage();
    dc.PrintHeaderFooter(area, GetPrintTitle(), kPrintHeaderRight, "", kPrintFooterRight, true);
    dc.EndPage();
}
