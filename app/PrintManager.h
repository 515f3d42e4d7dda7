#pragma once
// Printing by sections: one job per print command, each section on its own pages of the default
// printer, without a dialog. Sections are tree item numbers (docview/TreeItems.h): tables 1-40 are
// printed by their sheet's PrintList, pages and setting dialogs (41-45, 47, 51-55) by their
// registered IPrintSettings between the header and footer; 56-61 are groups of those.
#include "docview/print/PrinterDC.h"

#include <vector>

class CEditorRegistry;
class CNode;
class CT7ZRListFrame;

// The numbers a section code prints, in order, for the given edition (0 LMR, 1 PMR).
std::vector<int> PrintSectionsOf(int code, int edition);

class CPrintManager {
public:
    CPrintManager(CPrinterDC& dc, CT7ZRListFrame& list, const CEditorRegistry& registry, CNode& root);

    // One job, document "WK-T7ZR": every section of code. A printer that cannot start the job
    // prints nothing and says nothing.
    void Print(int code, int edition);
    // One section of a document of edition on page (the printable area).
    void PrintSection(CRect page, int number, int edition);

private:
    CPrinterDC& dc_;
    CT7ZRListFrame& list_;
    const CEditorRegistry& registry_;
    CNode& root_;
};
