#pragma once
// The row dialogs of the DTMF autodial, continuous tone and scan list sheets, and the DTMF Setting and
// Scan Setting dialogs (tree items 51 and 52). Each shows its form (editors/forms/) and on OK stores
// it and marks the document modified, also when nothing changed.
#include "editors/forms/CtoneForm.h"
#include "editors/forms/DtmfForm.h"
#include "editors/forms/ScanListForm.h"
#include "editors/ui/TemplateDialog.h"

// Entry 1..8.
class CT7ZRDtmfAutodialDlg : public CEditorDialog<CT7ZRDtmfAutodialDlgForm> {
public:
    CT7ZRDtmfAutodialDlg(const ShellContext& shell, int entry, QWidget* parent = nullptr);
};

class CT7ZRDtmfSettingDlg : public CEditorDialog<CT7ZRDtmfSettingDlgForm> {
public:
    explicit CT7ZRDtmfSettingDlg(const ShellContext& shell, QWidget* parent = nullptr);
};

// Tone pair 1..9.
class CT7ZRCtoneDlg : public CEditorDialog<CT7ZRCtoneDlgForm> {
public:
    CT7ZRCtoneDlg(const ShellContext& shell, int tone, QWidget* parent = nullptr);
};

// List 1..10.
class CT7ZRScanListDlg : public CEditorDialog<CT7ZRScanListDlgForm> {
public:
    CT7ZRScanListDlg(const ShellContext& shell, int list, QWidget* parent = nullptr);
};

// Of the edition of shell's document.
class CT7ZRScanSettingDlg : public CEditorDialog<CT7ZRScanSettingDlgForm> {
public:
    explicit CT7ZRScanSettingDlg(const ShellContext& shell, QWidget* parent = nullptr);
};
