#pragma once
// A table of the list frame as the shell sees it: reload, bank number, print.
//
// How an editor plugs in: a table sheet derives from a QWidget (the list-sheet framework: a
// QTreeView) and from CTableView, builds itself in its constructor from the CViewContext it is
// given, and is registered once in program/Editors.cpp:
//     registry.RegisterSheet(kViewDtmf, [](CViewContext& c) { return std::make_unique<CT7ZRDtmfSheet>(c); });
// The list frame creates every sheet once at start-up and owns it.
#include "docview/View.h"
#include "docview/print/PrinterDC.h"
#include "model/Shell.h"

#include <string>

class IProfile;
class QWidget;

// What a sheet's, page's or dialog's constructor gets: its document, the main frame, the per-user
// settings (a sheet keeps its column widths there), and the shell context (prompt and document) for
// the node helpers of model/NodeAccess.h.
struct CViewContext {
    CDocument& document;
    IShellFrame& frame;
    IProfile& profile;
    ShellContext shell;
};

class CTableView : public CView {
public:
    CTableView(CDocument& document, IShellFrame* frame) : CView(document, frame) {}

    // LoadRow of every row, redrawn; the selected row scrolled into view.
    virtual void ReloadAllRows() {}
    // ReloadAllRows when the document changed since the rows were last loaded: the list frame calls
    // it as it shows the table.
    virtual void ReloadIfStale() {}
    // The memory bank a channel sheet shows (1-16), set by the list frame before the sheet is shown.
    virtual void SetBankNumber(int bank) { bank_ = bank; }
    int GetBankNumber() const { return bank_; }
    // Prints the whole table into area (logical units of dc, a page body and its header and footer
    // still to be drawn); starts and ends its own pages. Without a print routine, one page with the
    // header and footer only.
    virtual void PrintList(CPrinterDC& dc, CRect area);
    // The top-left text of a printed page.
    virtual std::string GetPrintTitle() const { return {}; }

private:
    int bank_ = 1;
};
