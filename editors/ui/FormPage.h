#pragma once
// A page of the Common Setting sheet over a form of the shell's document (app/CommonPropSheet.h says
// how the sheet runs its pages): its controls are built from the page's template, filled from the
// tree when the page is first shown, and read back and stored after OK, and only when it was shown.
//
//     class CT7ZRCommon2PropPage : public CFormPage {
//     public:
//         explicit CT7ZRCommon2PropPage(const ShellContext& shell)
//             : CFormPage(Common2Template(), form_, shell) {
//             RefreshOnChange(kC2ManDownOn);
//         }
//     private:
//         CT7ZRCommon2Form form_;
//     };
#include "app/CommonPropSheet.h"
#include "editors/ui/TemplateDialog.h"

#include <string>
#include <utility>
#include <vector>

class CFormPage : public CPropertyPage, public CFormBinding {
    Q_OBJECT
public:
    CFormPage(const CDialogTemplate& dialog, CForm& form, const ShellContext& shell,
              CDialogControls::CustomFactory custom = {});

    CDialogControls& Controls() { return content_->Controls(); }
    // Live filters of edits, and names for controls that the template's labels do not name alone.
    void SetTextFilters(const std::vector<std::pair<int, TextFilter>>& filters);
    void SetAccessibleNames(const std::vector<std::pair<int, std::string>>& names);

    void OnInitDialog() override;
    void StoreSettings() override;

protected:
    CDialogControls& BoundControls() override { return Controls(); }

private:
    CTemplatePage* content_;
};
