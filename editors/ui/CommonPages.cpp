#include "editors/ui/CommonPages.h"

#include "model/NodeAccess.h"

CT7ZRKeyDispPropPage::CT7ZRKeyDispPropPage(const ShellContext& shell)
    : CFormPage(KeyDispTemplate(), form_, shell), form_(GetActiveEdition(shell)) {
    SetTextFilters(CT7ZRKeyDispForm::Filters());
    SetAccessibleNames(KeyListNames());
}

CT7ZRSetModePropPage::CT7ZRSetModePropPage(const ShellContext& shell)
    : CFormPage(SetModeTemplate(), form_, shell) {
    SetAccessibleNames(SetModeOfferNames());
}

CT7ZRCommon1PropPage::CT7ZRCommon1PropPage(const ShellContext& shell)
    : CFormPage(Common1Template(), form_, shell), form_(GetActiveEdition(shell)) {
    SetTextFilters(CT7ZRCommon1Form::Filters());
}

CT7ZRCommon2PropPage::CT7ZRCommon2PropPage(const ShellContext& shell)
    : CFormPage(Common2Template(), form_, shell) {
    RefreshOnChange(kC2ManDownOn);
}

CT7ZRExpertPropPage::CT7ZRExpertPropPage(const ShellContext& shell)
    : CFormPage(ExpertTemplate(), form_, shell) {}
