#pragma once
// A table sheet whose rows come from its form's row texts and are edited one row at a time in the
// row's dialog: no cell is edited in place and no row command is offered. Every table sheet but the
// two channel sheets is one:
//
//     class T7ZRCtoneSheet : public CRowDialogSheet {
//     public:
//         explicit T7ZRCtoneSheet(CViewContext& context)
//             : CRowDialogSheet(context, CtoneSheetDescriptor(), &CtoneRowTexts) {}
//         void UpdateStatusText() override { ShowStatusText(CtoneStatusText(GetSelectedRow())); }
//     protected:
//         std::unique_ptr<CTemplateDialog> MakeDialog(int row) override {
//             return std::make_unique<CT7ZRCtoneDlg>(Shell(), row + 1, this);
//         }
//     };
#include "editors/ui/ListSheet.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class CNode;
class CTemplateDialog;

class CRowDialogSheet : public CListSheet {
public:
    // The cells of row (0-based), column 0 first.
    using RowTexts = std::function<std::vector<std::string>(CNode& root, int row)>;
    CRowDialogSheet(CViewContext& context, const SheetDescriptor& descriptor, RowTexts rowTexts);

    // "---" (nothing of the program asks for it).
    void GetEmptyCellText(std::string& text, int row, int column) override;
    void LoadRow(int row) override;
    // The selected row's dialog; on OK the row is loaded again (the dialog has marked the document).
    void EditItem() override;

protected:
    // The row dialog of row (0-based).
    virtual std::unique_ptr<CTemplateDialog> MakeDialog(int row) = 0;

private:
    RowTexts rowTexts_;
};
