#pragma once
// The DTMF autodial, continuous tone and scan list sheets (list frame views 3, 4 and 5): Enter, a
// double click and "Edit Memory..." open the selected row's dialog (editors/ui/ListEditorDialogs.h),
// and OK reloads the row. They print as the framework prints every sheet, titled by their descriptors.
#include "editors/ui/RowDialogSheet.h"

#include <memory>

// View 3, tree item 33: the eight autodial entries.
class CT7ZRDtmfSheet : public CRowDialogSheet {
public:
    // In the LMR edition entries 7 and 8 are named "Emergency" and "Log / ID" (the edition is asked
    // every time).
    explicit CT7ZRDtmfSheet(CViewContext& context);

    // Leaves the text as it is, as the framework does.
    void GetEmptyCellText(std::string& text, int row, int column) override;
    // Opens nothing while another operation holds the busy flag.
    void EditItem() override;
    void UpdateStatusText() override;

protected:
    std::unique_ptr<CTemplateDialog> MakeDialog(int row) override;
};

// View 4, tree item 34: the nine continuous tone pairs.
class T7ZRCtoneSheet : public CRowDialogSheet {
public:
    explicit T7ZRCtoneSheet(CViewContext& context);
    void UpdateStatusText() override;

protected:
    std::unique_ptr<CTemplateDialog> MakeDialog(int row) override;
};

// View 5, tree item 35: the ten scan lists.
class T7ZRScanListSheet : public CRowDialogSheet {
public:
    explicit T7ZRScanListSheet(CViewContext& context);
    void UpdateStatusText() override;

protected:
    std::unique_ptr<CTemplateDialog> MakeDialog(int row) override;
};
