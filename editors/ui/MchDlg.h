#pragma once
// The channel dialogs: one memory channel of the LMR or PMR edition, opened by the channel sheets.
#include "editors/forms/MchDlgForm.h"
#include "editors/ui/TemplateDialog.h"
#include "model/Shell.h"

class CT7ZRMchDlg : public CFormDialog {
    Q_OBJECT
public:
    // A channel of shell's document; OK marks the document modified.
    CT7ZRMchDlg(int edition, const ShellContext& shell, int channel, int bank, QWidget* parent = nullptr);

    CT7ZRMchDlgForm& MchForm() { return form_; }

protected:
    bool OnOK() override;

private:
    CT7ZRMchDlgForm form_;
};

class CT7ZRMchLMRDlg : public CT7ZRMchDlg {
    Q_OBJECT
public:
    CT7ZRMchLMRDlg(const ShellContext& shell, int channel, int bank, QWidget* parent = nullptr);
};

class CT7ZRMchPMRDlg : public CT7ZRMchDlg {
    Q_OBJECT
public:
    CT7ZRMchPMRDlg(const ShellContext& shell, int channel, int bank, QWidget* parent = nullptr);
};
