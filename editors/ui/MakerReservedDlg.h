#pragma once
// The Maker Reserved dialog (tree item 47 in maker-reserved mode).
#include "editors/forms/MakerReservedForm.h"
#include "editors/ui/TemplateDialog.h"
#include "model/Shell.h"

class CT7ZRMakerReservedDlg : public CFormDialog {
    Q_OBJECT
public:
    explicit CT7ZRMakerReservedDlg(const ShellContext& shell, QWidget* parent = nullptr);

protected:
    // Stores and marks the document modified, so that the changes are not lost on exit unasked.
    bool OnOK() override;

private:
    CT7ZRMakerReservedForm form_;
};
