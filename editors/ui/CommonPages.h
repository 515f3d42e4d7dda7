#pragma once
// The pages of the Common Setting sheet (the character editor: CharEditPage.h). Each is made with the
// shell's context each time the sheet opens (registered in program/Editors.cpp).
#include "editors/forms/Common1Form.h"
#include "editors/forms/Common2Form.h"
#include "editors/forms/ExpertForm.h"
#include "editors/forms/KeyDispForm.h"
#include "editors/forms/SetModeForm.h"
#include "editors/ui/TemplateDialog.h"
#include "model/Shell.h"

class CT7ZRKeyDispPropPage : public CFormPage {
    Q_OBJECT
public:
    explicit CT7ZRKeyDispPropPage(const ShellContext& shell);

private:
    CT7ZRKeyDispForm form_;
};

class CT7ZRSetModePropPage : public CFormPage {
    Q_OBJECT
public:
    explicit CT7ZRSetModePropPage(const ShellContext& shell);

private:
    CT7ZRSetModeForm form_;
};

class CT7ZRCommon1PropPage : public CFormPage {
    Q_OBJECT
public:
    explicit CT7ZRCommon1PropPage(const ShellContext& shell);

private:
    CT7ZRCommon1Form form_;
};

class CT7ZRCommon2PropPage : public CFormPage {
    Q_OBJECT
public:
    explicit CT7ZRCommon2PropPage(const ShellContext& shell);

private:
    CT7ZRCommon2Form form_;
};

class CT7ZRExpertPropPage : public CFormPage {
    Q_OBJECT
public:
    explicit CT7ZRExpertPropPage(const ShellContext& shell);

private:
    CT7ZRExpertForm form_;
};
