#pragma once
// The five tables of the 2-tone and 5-tone signalling (list frame views 6-10): sheets whose rows
// come from the forms of editors/forms/ and are edited one row at a time in their row dialogs. No cell
// is edited in place and no row command is offered.
#include "editors/ui/ListSheet.h"

#include <memory>
#include <string>
#include <vector>

class CNode;
class CTemplateDialog;

class CToneSheet : public CListSheet {
public:
    using RowTexts = std::vector<std::string> (*)(CNode& root, int row);
    CToneSheet(CViewContext& context, const SheetDescriptor& descriptor, RowTexts rowTexts);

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

// View 6, tree item 36 (LMR): CH1..CH3 and the group entry.
class T7ZR2ToneRxSheet : public CToneSheet {
public:
    explicit T7ZR2ToneRxSheet(CViewContext& context);
    void UpdateStatusText() override;

protected:
    std::unique_ptr<CTemplateDialog> MakeDialog(int row) override;
};

// View 7, tree item 37 (PMR): CH1..CH8 and the group entry.
class T7ZR5ToneRxSheet : public CToneSheet {
public:
    explicit T7ZR5ToneRxSheet(CViewContext& context);
    void UpdateStatusText() override;

protected:
    std::unique_ptr<CTemplateDialog> MakeDialog(int row) override;
};

// View 8, tree item 38 (PMR): CH1..CH32, with the framework's position text.
class T7ZR5ToneTxSheet : public CToneSheet {
public:
    explicit T7ZR5ToneTxSheet(CViewContext& context);

protected:
    std::unique_ptr<CTemplateDialog> MakeDialog(int row) override;
};

// View 9, tree item 39 (PMR): the ten formats.
class T7ZR5ToneFormatSheet : public CToneSheet {
public:
    explicit T7ZR5ToneFormatSheet(CViewContext& context);
    void UpdateStatusText() override;

protected:
    std::unique_ptr<CTemplateDialog> MakeDialog(int row) override;
};

// View 10, tree item 40 (PMR): the fifteen user tones.
class T7ZR5ToneUserToneSheet : public CToneSheet {
public:
    explicit T7ZR5ToneUserToneSheet(CViewContext& context);
    void UpdateStatusText() override;

protected:
    std::unique_ptr<CTemplateDialog> MakeDialog(int row) override;
};
