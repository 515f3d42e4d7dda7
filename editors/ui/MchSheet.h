#pragma once
// The memory channel sheets: one bank of channels of the LMR or PMR edition, in list frame slot 1
// (LMR, tree items 1-16) or 2 (PMR, 17-32).
#include "editors/forms/MchSheetForm.h"
#include "editors/ui/ListSheet.h"

class CNode;

class CT7ZRMchSheet : public CListSheet {
    Q_OBJECT
public:
    CT7ZRMchSheet(CViewContext& context, int edition);

    const CT7ZRMchSheetForm& Form() const { return form_; }

    // Only the sheet's own update rebuilds its rows (the list frame's, after it set the bank, and
    // Delete's and Insert's); every other update leaves them as they are.
    void OnUpdate(CView* sender, CView* hint) override;
    std::string GetPrintTitle() const override;

    void LoadRow(int row) override;
    // The channel dialog for the selected row, while it holds the busy flag.
    void EditItem() override;
    void CopyRow() override;
    void ResetRow(int row) override;
    void ClearRow() override;
    void PasteRow() override;
    void DeleteRow() override;
    void InsertRow() override;
    void UpdateStatusText() override;
    int GetPrintRowCount() const override { return form_.PrintRowCount(); }
    // Not the append row: it would name the next bank's first channel.
    bool CanPointAt(int row) const override { return form_.IsChannelRow(row); }

private:
    CNode& Mch() const;
    void MarkModified();

    CT7ZRMchSheetForm form_;
};

class CT7ZRMchLMRSheet : public CT7ZRMchSheet {
    Q_OBJECT
public:
    explicit CT7ZRMchLMRSheet(CViewContext& context);
};

class CT7ZRMchPMRSheet : public CT7ZRMchSheet {
    Q_OBJECT
public:
    explicit CT7ZRMchPMRSheet(CViewContext& context);
};
