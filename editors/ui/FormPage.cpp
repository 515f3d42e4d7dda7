/*
 * Wraps a template-built content widget as a sheet page: the constructor builds the controls,
 * OnInitDialog copies the form's values into them and StoreSettings copies them back.
 */
#include "editors/ui/FormPage.h"

CFormPage::CFormPage(const CDialogTemplate& dialog, CForm& form, const ShellContext& shell,
                     CDialogControls::CustomFactory custom)
    : CPropertyPage(QString::fromLatin1(dialog.caption)), CFormBinding(form, shell),
      content_(new CTemplatePage(dialog, this, std::move(custom))) {
    setMinimumSize(content_->size());
}

void CFormPage::SetTextFilters(const std::vector<std::pair<int, TextFilter>>& filters) {
    for (const auto& [id, filter] : filters) Controls().SetTextFilter(id, filter);
}

void CFormPage::SetAccessibleNames(const std::vector<std::pair<int, std::string>>& names) {
    for (const auto& [id, name] : names)
        Controls().Control(id)->setAccessibleName(QString::fromStdString(name));
}

void CFormPage::OnInitDialog() {
    LoadForm();
}

void CFormPage::StoreSettings() {
    // A page that was never shown never loaded its form, so its controls hold nothing worth
    // storing.
    if (IsShown()) StoreForm();
}
