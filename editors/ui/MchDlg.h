#pragma once
// The channel dialogs: one memory channel of the LMR or PMR edition, opened by the channel sheets.
#include "editors/forms/MchDlgForm.h"
#include "editors/ui/TemplateDialog.h"
#include "model/Shell.h"

class CT7ZRMchDlg : public CFormDialog {
    Q_OBJECT
public:
    // root is the document's tree; OK marks shell's document modified.
    CT7ZRMchDlg(int edition, CNode& root, int channel, int bank, const ShellContext& shell,
                QWidget* parent = nullptr);

    CT7ZRMchDlgForm& MchForm() { return form_; }

protected:
    bool OnOK() override;

private:
    CT7ZRMchDlgForm form_;
    ShellContext shell_;
};

class CT7ZRMchLMRDlg : public CT7ZRMchDlg {
    Q_OBJECT
public:
    CT7ZRMchLMRDlg(CNode& root, int channel, int bank, const ShellContext& shell, QWidget* parent = nullptr);
};

class CT7ZRMchPMRDlg : public CT7ZRMchDlg {
    Q_OBJECT
public:
    CT7ZRMchPMRDlg(CNode& root, int channel, int bank, const ShellContext& shell, QWidget* parent = nullptr);
};
