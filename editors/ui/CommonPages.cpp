/*
 * Builds each page from a control template and the page's own form. Some pages then add live edit
 * filters, accessible names for lists or a refresh after a change; these need the finished
 * controls, so they stand in the constructor bodies.
 */
#include "editors/ui/CommonPages.h"

#include "model/NodeAccess.h"

#include <string>
#include <utility>
#include <vector>

namespace {
void SetFilters(CDialogControls& controls, const std::vector<std::pair<int, TextFilter>>& filters) {
    // Each id has to be an edit: SetTextFilter throws for another kind of control.
    for (const auto& [id, filter] : filters) controls.SetTextFilter(id, filter);
}

// Names for the lists that a column head and a row label name together.
void SetNames(CDialogControls& controls, const std::vector<std::pair<int, std::string>>& names) {
    for (const auto& [id, name] : names)
        controls.Control(id)->setAccessibleName(QString::fromStdString(name));
}
} // namespace

// The base is constructed before form_, so its constructor can bind the reference but must not use
// the form yet.
CT7ZRKeyDispPropPage::CT7ZRKeyDispPropPage(const ShellContext& shell)
    : CFormPage(KeyDispTemplate(), form_, shell), form_(GetActiveEdition(shell)) {
    SetFilters(Controls(), CT7ZRKeyDispForm::Filters());
    SetNames(Controls(), KeyListNames());
}

CT7ZRSetModePropPage::CT7ZRSetModePropPage(const ShellContext& shell)
    : CFormPage(SetModeTemplate(), form_, shell) {
    SetNames(Controls(), SetModeOfferNames());
}

CT7ZRCommon1PropPage::CT7ZRCommon1PropPage(const ShellContext& shell)
    : CFormPage(Common1Template(), form_, shell), form_(GetActiveEdition(shell)) {
    SetFilters(Controls(), CT7ZRCommon1Form::Filters());
}

CT7ZRCommon2PropPage::CT7ZRCommon2PropPage(const ShellContext& shell)
    : CFormPage(Common2Template(), form_, shell) {
    RefreshOnChange(kC2ManDownOn);
}

CT7ZRExpertPropPage::CT7ZRExpertPropPage(const ShellContext& shell)
    : CFormPage(ExpertTemplate(), form_, shell) {}
