/*
 * Builds dialogs and property pages from templates and connects a form's values to their controls.
 * A dialog is initialised once, by DoModal or its first show, and ends through accept or reject,
 * which both lead to EndDialog. CFormBinding moves values from the tree to the form and on to the
 * controls when loading, and back in the opposite order when storing.
 */
#include "editors/ui/TemplateDialog.h"

#include "docview/Modal.h"
#include "model/NodeAccess.h"

#include <QAbstractButton>
#include <QApplication>

#include <stdexcept>

CTemplateDialog::CTemplateDialog(const CDialogTemplate& dialog, QWidget* parent,
                                 CDialogControls::CustomFactory custom)
    : QDialog(parent), controls_(dialog, *this, std::move(custom)) {
    setWindowTitle(QString::fromLatin1(dialog.caption));
    // A dialog narrower than its title bar needs grows to it, its controls kept in the middle. Besides
    // the title the bar holds the window's icon, three buttons and the margins around them: on X
    // about eight lines' height (measured under openbox's default theme, 112 pixels at 13-pixel lines).
    QFont titleFont = QApplication::font("QMdiSubWindowTitleBar");
    titleFont.setBold(true);
    const QFontMetrics title(titleFont);
    QSize size = controls_.ClientSize();
    // A title 200 pixels wide with 13-pixel lines needs 200 + 104 = 304. A client width of 260
    // then grows to 304 and the controls move right by 22.
    const int need = title.horizontalAdvance(windowTitle()) + 8 * title.height();
    if (need > size.width()) {
        const int shift = (need - size.width()) / 2;
        // Only direct children are moved; nested ones go along with their parents.
        for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            child->move(child->pos() + QPoint(shift, 0));
        size.setWidth(need);
    }
    setFixedSize(size);
    for (int id : {static_cast<int>(IDOK), static_cast<int>(IDCANCEL)}) {
        if (ControlIndex(dialog, id) < 0) continue;
        if (auto* button = qobject_cast<QAbstractButton*>(controls_.Control(id)))
            connect(button, &QAbstractButton::clicked, this,
                    id == IDOK ? &QDialog::accept : &QDialog::reject);
    }
}

void CTemplateDialog::InitDialog() {
    if (initialised_) return;
    // Set before the call, so a show event during OnInitDialog can't run it a second time.
    initialised_ = true;
    OnInitDialog();
}

int CTemplateDialog::DoModal(IModalRunner& runner) {
    InitDialog();
    result_ = 0;
    // Any result other than IDOK counts as cancelled.
    return runner.RunDialog(*this) == IDOK ? IDOK : IDCANCEL;
}

// Returns 0 when the click didn't end the dialog, for example because OnOK refused.
int CTemplateDialog::Press(int id) {
    result_ = 0;
    controls_.Button(id)->click();
    return result_;
}

void CTemplateDialog::accept() {
    if (OnOK()) EndDialog(IDOK);
}

void CTemplateDialog::reject() {
    OnCancel();
    EndDialog(IDCANCEL);
}

// Calls done directly, because QDialog's accept and reject are overridden to lead here.
void CTemplateDialog::EndDialog(int result) {
    result_ = result;
    done(result);
}

void CTemplateDialog::showEvent(QShowEvent* event) {
    InitDialog();
    QDialog::showEvent(event);
    // Opened from a list or a tree, the dialog comes to the front.
    raise();
    activateWindow();
}

CNode& CFormBinding::Root() const {
    CNode* root = GetActiveRoot(shell_);
    if (!root) throw std::logic_error("a form without a document");
    return *root;
}

void CFormBinding::MarkModified() const {
    SetDocumentModified(shell_, true);
}

void CFormBinding::UpdateData(bool saving) {
    controls_.Exchange(form_, saving);
}

void CFormBinding::ApplyRules() {
    controls_.ApplyRules(form_);
}

void CFormBinding::RefreshOnChange(int id) {
    controls_.OnChange(id, [this] {
        // The controls are read into the form first so that the rules see the new value. The tree
        // stays unchanged until StoreForm.
        UpdateData(true);
        ApplyRules();
    });
}

void CFormBinding::LoadForm() {
    form_.Load(Root());
    UpdateData(false);
    ApplyRules();
}

// Doesn't mark the document modified; that is the separate MarkModified.
void CFormBinding::StoreForm() {
    UpdateData(true);
    form_.Store(Root());
}

// The binding takes Controls(), so the dialog base has to be constructed before it.
CFormDialog::CFormDialog(const CDialogTemplate& dialog, CForm& form, const ShellContext& shell,
                         QWidget* parent, CDialogControls::CustomFactory custom)
    : CTemplateDialog(dialog, parent, std::move(custom)), CFormBinding(Controls(), form, shell) {}

CTemplatePage::CTemplatePage(const CDialogTemplate& dialog, QWidget* parent,
                             CDialogControls::CustomFactory custom)
    : CPropertyPage(QString::fromLatin1(dialog.caption), parent),
      controls_(dialog, *this, std::move(custom)) {
    setFixedSize(controls_.ClientSize());
}

CFormPage::CFormPage(const CDialogTemplate& dialog, CForm& form, const ShellContext& shell, QWidget* parent,
                     CDialogControls::CustomFactory custom)
    : CTemplatePage(dialog, parent, std::move(custom)), CFormBinding(Controls(), form, shell) {}
