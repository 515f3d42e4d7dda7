#pragma once
// Dialogs and pages built from a dialog template (editors/forms/DialogTemplate.h says how a template
// and a form are declared). A dialog that edits a form is usually just:
//
//     class CScanListDlg : public CFormDialog {
//     public:
//         CScanListDlg(const ShellContext& shell, int list, QWidget* parent = nullptr)
//             : CFormDialog(kScanListTemplate, form_, shell, parent) {
//             form_.list = list;
//             Controls().SetTextFilter(20800, FreeTextFilter(12)); // live filters
//             RefreshOnChange(20804);                              // rules that follow a control
//         }
//     protected:
//         bool OnOK() override {                                   // optional: more than Store
//             if (!CFormDialog::OnOK()) return false;
//             MarkModified();
//             return true;
//         }
//     private:
//         CScanListForm form_;
//     };
//
// and is shown through the shell's modal seam, which tests script instead of blocking in exec():
//
//     CScanListDlg dialog(Shell(), 3, this);
//     if (dialog.DoModal(GetFrame()->Modal()) == IDOK) ReloadRow(2);
//
#include "docview/CommonPropSheet.h"
#include "editors/ui/DialogControls.h"
#include "model/Shell.h"

#include <QDialog>

#include <utility>

class CNode;
class IModalRunner;

class CTemplateDialog : public QDialog {
    Q_OBJECT
public:
    explicit CTemplateDialog(const CDialogTemplate& dialog, QWidget* parent = nullptr,
                             CDialogControls::CustomFactory custom = {});

    CDialogControls& Controls() { return controls_; }
    const CDialogControls& Controls() const { return controls_; }

    // Opens the dialog (OnInitDialog) and runs it modally through runner: IDOK or IDCANCEL.
    int DoModal(IModalRunner& runner);
    // Runs OnInitDialog once; DoModal and showing the dialog call it, a test may call it to drive
    // the dialog unshown.
    void InitDialog();
    // Clicks button id as the user would; gives the dialog's result when that closed it, else 0.
    int Press(int id);
    int Result() const { return result_; }

    void accept() override; // OK, Enter on the default button
    void reject() override; // Cancel, Escape, closing the window

protected:
    // Fills the controls when the dialog opens.
    virtual void OnInitDialog() {}
    // OK: true closes the dialog with IDOK, false keeps it open.
    virtual bool OnOK() { return true; }
    virtual void OnCancel() {}
    void showEvent(QShowEvent* event) override;

private:
    void EndDialog(int result);

    CDialogControls controls_;
    bool initialised_ = false;
    int result_ = 0;
};

// A form bound to the controls of a dialog or page and to the shell's document.
class CFormBinding {
public:
    CFormBinding(CDialogControls& controls, CForm& form, const ShellContext& shell)
        : controls_(controls), form_(form), shell_(shell) {}

    CForm& Form() const { return form_; }
    const ShellContext& Shell() const { return shell_; }
    // The document's tree (a programming error, std::logic_error, without one).
    CNode& Root() const;
    void MarkModified() const;
    // Members to controls (false) or controls to members (true).
    void UpdateData(bool saving);
    void ApplyRules();
    // On every change of control id, the controls are read into the members and the rules applied.
    void RefreshOnChange(int id);
    // Opening: the form from the tree, the members into the controls, the rules.
    void LoadForm();
    // OK: the controls into the members, the form into the tree.
    void StoreForm();

private:
    CDialogControls& controls_;
    CForm& form_;
    ShellContext shell_;
};

// A dialog over a form: opening loads the form, OK stores it.
class CFormDialog : public CTemplateDialog, public CFormBinding {
    Q_OBJECT
public:
    CFormDialog(const CDialogTemplate& dialog, CForm& form, const ShellContext& shell,
                QWidget* parent = nullptr, CDialogControls::CustomFactory custom = {});

protected:
    void OnInitDialog() override { LoadForm(); }
    bool OnOK() override {
        StoreForm();
        return true;
    }
};

// A dialog of an editor, which owns its form: OK stores the form and marks the document modified,
// also when nothing changed.
template <class FormT> class CEditorDialog : public CFormDialog {
public:
    template <class... FormArgs>
    CEditorDialog(const CDialogTemplate& dialog, const ShellContext& shell, QWidget* parent,
                  FormArgs&&... args)
        : CFormDialog(dialog, form_, shell, parent), form_(std::forward<FormArgs>(args)...) {}

    // The form with its type (Form() gives it as a CForm).
    FormT& GetForm() { return form_; }

protected:
    bool OnOK() override {
        if (!CFormDialog::OnOK()) return false;
        MarkModified();
        return true;
    }

private:
    FormT form_;
};

// A page of the common-setting sheet (docview/CommonPropSheet.h) built from a template; its tab text is
// the template's caption.
class CTemplatePage : public CPropertyPage {
    Q_OBJECT
public:
    explicit CTemplatePage(const CDialogTemplate& dialog, QWidget* parent = nullptr,
                           CDialogControls::CustomFactory custom = {});
    CDialogControls& Controls() { return controls_; }

private:
    CDialogControls controls_;
};

// A page over a form: its first showing loads the form; StoreSettings stores it, and does nothing for
// a page that was never shown.
class CFormPage : public CTemplatePage, public CFormBinding {
    Q_OBJECT
public:
    CFormPage(const CDialogTemplate& dialog, CForm& form, const ShellContext& shell,
              QWidget* parent = nullptr, CDialogControls::CustomFactory custom = {});
    void OnInitDialog() override { LoadForm(); }
    void StoreSettings() override {
        if (IsShown()) StoreForm();
    }
};
