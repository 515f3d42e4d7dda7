#pragma once
// The dialogs of the 2-tone and 5-tone editors: the row dialogs of the five tone sheets and the setting
// dialogs of the tree items 53 (2Tone TX Code), 54 (2Tone Setting) and 55 (5Tone Setting). Each shows
// its form (editors/forms/) and on OK stores it and marks the document modified, also when nothing
// changed.
#include "editors/forms/FiveToneFormatForm.h"
#include "editors/forms/FiveToneRxForm.h"
#include "editors/forms/FiveToneSettingForm.h"
#include "editors/forms/FiveToneTxForm.h"
#include "editors/forms/FiveToneUserToneForm.h"
#include "editors/forms/TwoToneRxForm.h"
#include "editors/forms/TwoToneSettingForm.h"
#include "editors/forms/TwoToneTxCodeForm.h"
#include "editors/ui/TemplateDialog.h"

// Row number 1..4 (4 the group entry).
class CT7ZR2ToneRxCodeDlg : public CEditorDialog<CT7ZR2ToneRxCodeDlgForm> {
public:
    CT7ZR2ToneRxCodeDlg(const ShellContext& shell, int rowNumber, QWidget* parent = nullptr);
};

// Row number 1..9 (9 the group entry).
class CT7ZR5ToneRxCodeDlg : public CEditorDialog<CT7ZR5ToneRxCodeDlgForm> {
public:
    CT7ZR5ToneRxCodeDlg(const ShellContext& shell, int rowNumber, QWidget* parent = nullptr);
};

// Row number 1..32.
class CT7ZR5ToneTxCodeDlg : public CEditorDialog<CT7ZR5ToneTxCodeDlgForm> {
public:
    CT7ZR5ToneTxCodeDlg(const ShellContext& shell, int rowNumber, QWidget* parent = nullptr);
};

// Format index 0..9.
class CT7ZR5ToneFormatDlg : public CEditorDialog<CT7ZR5ToneFormatDlgForm> {
public:
    CT7ZR5ToneFormatDlg(const ShellContext& shell, int index, QWidget* parent = nullptr);
};

// User tone index 0..14.
class CT7ZR5ToneUserToneDlg : public CEditorDialog<CT7ZR5ToneUserToneDlgForm> {
public:
    CT7ZR5ToneUserToneDlg(const ShellContext& shell, int index, QWidget* parent = nullptr);
};

class CT7ZR2ToneTxCodeDlg : public CEditorDialog<CT7ZR2ToneTxCodeDlgForm> {
public:
    explicit CT7ZR2ToneTxCodeDlg(const ShellContext& shell, QWidget* parent = nullptr);
};

class CT7ZR2ToneSettingDlg : public CEditorDialog<CT7ZR2ToneSettingDlgForm> {
public:
    explicit CT7ZR2ToneSettingDlg(const ShellContext& shell, QWidget* parent = nullptr);
};

class CT7ZR5ToneSettingDlg : public CEditorDialog<CT7ZR5ToneSettingDlgForm> {
public:
    explicit CT7ZR5ToneSettingDlg(const ShellContext& shell, QWidget* parent = nullptr);
};
