#pragma once
// The DTMF autodial, continuous tone and scan list sheets (list frame views 3, 4 and 5). None edits a
// cell in place and none has row commands: Enter, a double click and "Edit Memory..." open the row's
// dialog (editors/ui/ListEditorDialogs.h), and OK reloads the row. They print as the framework prints
// every sheet, titled by their descriptors.
#include "editors/ui/ListSheet.h"

class CT7ZRDtmfSheet : public CListSheet {
    Q_OBJECT
public:
    explicit CT7ZRDtmfSheet(CViewContext& context);

    // In the LMR edition entries 7 and 8 are named "Emergency" and "Log / ID" (the edition is asked
    // every time).
    void LoadRow(int row) override;
    // Opens nothing while another operation holds the busy flag.
    void EditItem() override;
    void UpdateStatusText() override;
};

class T7ZRCtoneSheet : public CListSheet {
    Q_OBJECT
public:
    explicit T7ZRCtoneSheet(CViewContext& context);

    void LoadRow(int row) override;
    void EditItem() override;
    void UpdateStatusText() override;
};

class T7ZRScanListSheet : public CListSheet {
    Q_OBJECT
public:
    explicit T7ZRScanListSheet(CViewContext& context);

    void LoadRow(int row) override;
    void EditItem() override;
    void UpdateStatusText() override;
};
