#pragma once
// The widgets of one dialog template (editors/forms/DialogTemplate.h), built into a dialog or page:
// placed from their dialog-unit rectangles in the template's font, in the table's tab order, each
// addressable by its id, labels and captions from the string table, accessible names from the labels,
// accessible descriptions from the titles of the group boxes around them (and the row a box qualifies),
// group boxes behind the controls they frame (siblings, so disabling one never disables the others).
#include "clone/ui/DialogUnits.h"
#include "editors/forms/DialogTemplate.h"
#include "editors/forms/Form.h"
#include "editors/forms/TextFilter.h"
#include "editors/ui/ComboAdapter.h"

#include <functional>
#include <string>
#include <vector>

class QAbstractButton;
class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QStyle;
class QWidget;
class CToneCodeCombo;

class CDialogControls {
public:
    // Makes the widget of a Custom control (a plain framed area when there is no factory).
    using CustomFactory = std::function<QWidget*(const CControlTemplate&, QWidget& parent)>;

    CDialogControls(const CDialogTemplate& dialog, QWidget& owner, CustomFactory custom = {});
    CDialogControls(const CDialogControls&) = delete;
    CDialogControls& operator=(const CDialogControls&) = delete;

    const CDialogTemplate& Template() const { return dialog_; }
    const CDialogUnits& Units() const { return units_; }
    // The dialog's client size.
    QSize ClientSize() const;

    // The widget of a control; a wrong id or kind is a programming error (std::logic_error).
    QWidget* Control(int id) const;
    QLineEdit* Edit(int id) const;
    QComboBox* Combo(int id) const; // drop-down lists and tone combos
    CToneCodeCombo* ToneCombo(int id) const;
    QAbstractButton* Button(int id) const; // buttons, check boxes, radio buttons
    QLabel* Label(int id) const;
    // A drop-down list through the lists' interface, sorted when the template says so.
    CComboAdapter Adapter(int id) const;

    void Enable(int id, bool enabled);
    void Show(int id, bool visible);
    std::string GetText(int id) const;
    void SetText(int id, const std::string& text);

    // Runs filter on every change of edit id, with the caret rule of TextFilter.h; when the edit's text
    // already breaks it, it is mended at once.
    void SetTextFilter(int id, TextFilter filter);
    // Calls handler on every change of the control: an edit's text (after its filter), a click on a
    // box or button, an entry chosen or a text typed in a list. Changes made by the program to boxes
    // and lists do not count, as with the controls' own notifications, nor does Exchange's loading.
    void OnChange(int id, std::function<void()> handler);

    // Members to controls (saving false) or controls to members (saving true).
    void Exchange(CForm& form, bool saving);
    // Enables and shows every control with an id as the form's rules say (a template's hidden or
    // disabled style stays).
    void ApplyRules(const CForm& form);

private:
    struct Entry {
        const CControlTemplate* control;
        QWidget* widget;
        TextFilter filter;
        std::vector<std::function<void()>> handlers;
        QButtonGroup* group = nullptr; // radio buttons
        std::vector<int> boxes;        // the group boxes around it, the outermost first
        int rowLabel = -1;             // the label of the row it qualifies, if any
    };
    friend class CControlExchange;

    Entry& EntryOf(int id);
    const Entry& EntryOf(int id) const;
    QWidget* Build(const CControlTemplate& control, QWidget& owner, const CustomFactory& custom);
    QStyle* ButtonStyle(QWidget& owner);
    void LevelLabels();
    void Connect(size_t index);
    void EditChanged(size_t index);
    void Notify(size_t index);
    // Where it is, as its accessible description: the titles of the boxes around it, and the row it
    // qualifies.
    void TellWhere(Entry& entry);

    const CDialogTemplate& dialog_;
    QWidget& owner_;
    CDialogUnits units_;
    std::vector<Entry> entries_;
    QStyle* buttonStyle_ = nullptr; // owned by the owner widget
    bool filtering_ = false;
    bool loading_ = false;
};
