#pragma once
// The five tables of the 2-tone and 5-tone signalling (list frame views 6-10): sheets whose rows
// come from the forms of editors/forms/ and are edited one row at a time in their row dialogs. No cell
// is edited in place and no row command is offered.
#include "editors/ui/RowDialogSheet.h"

#include <memory>

// View 6, tree item 36 (LMR): CH1..CH3 and the group entry.
class T7ZR2ToneRxSheet : public CRowDialogSheet {
public:
    explicit T7ZR2ToneRxSheet(CViewContext& context);
    void UpdateStatusText() override;

protected:
    std::unique_ptr<CTemplateDialog> MakeDialog(int row) override;
};

// View 7, tree item 37 (PMR): CH1..CH8 and the group entry.
class T7ZR5ToneRxSheet : public CRowDialogSheet {
public:
    explicit T7ZR5ToneRxSheet(CViewContext& context);
    void UpdateStatusText() override;

protected:
    std::unique_ptr<CTemplateDialog> MakeDialog(int row) override;
};

// View 8, tree item 38 (PMR): CH1..CH32, with the framework's position text.
class T7ZR5ToneTxSheet : public CRowDialogSheet {
public:
    explicit T7ZR5ToneTxSheet(CViewContext& context);

protected:
    std::unique_ptr<CTemplateDialog> MakeDialog(int row) override;
};

// View 9, tree item 39 (PMR): the ten formats.
class T7ZR5ToneFormatSheet : public CRowDialogSheet {
public:
    explicit T7ZR5ToneFormatSheet(CViewContext& context);
    void UpdateStatusText() override;

protected:
    std::unique_ptr<CTemplateDialog> MakeDialog(int row) override;
};

// View 10, tree item 40 (PMR): the fifteen user tones.
class T7ZR5ToneUserToneSheet : public CRowDialogSheet {
public:
    explicit T7ZR5ToneUserToneSheet(CViewContext& context);
    void UpdateStatusText() override;

protected:
    std::unique_ptr<CTemplateDialog> MakeDialog(int row) override;
};
