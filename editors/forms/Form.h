#pragma once
// A form is what one dialog or property page edits, without Qt, so it is tested on a tree alone:
//
//     class CScanListForm : public CForm {
//     public:
//         int list = 1;                  // set by the caller before Load
//         std::string text;              // one member per control value: text of an edit,
//         int power = 0;                 // 0/1 of a check box, index of a radio group,
//         CComboList mode;               // entries and selection of a drop-down list
//
//         void Load(CNode& root) override;   // members from the tree (when the dialog opens)
//         void Store(CNode& root) override;  // members into the tree (OK)
//         void Exchange(IDataExchange& dx) override {
//             dx.Text(20800, text);
//             dx.Check(20804, power);
//             dx.List(20801, mode);
//         }
//         // Enable and visibility rules: plain functions of the members.
//         bool IsEnabled(int id) const override { return id != 20804 || text.size() > 0; }
//     };
//
// A page or setting dialog that prints has its print routine beside its form, over the printer
// interface and the tree (never the members or a window), registered in program/Editors.cpp:
//
//     class CScanSettingPrint : public IPrintSettings {          // docview/print/PrintSettings.h
//     public:
//         explicit CScanSettingPrint(CNode& root) : root_(root) {}
//         void PrintSettings(CPrinterDC& dc, CRect area) override {
//             CSettingRows rows(dc, area, {15, 18});             // editors/forms/SettingRows.h
//             rows.Row({"Stop Timer", ...});
//         }
//     private:
//         CNode& root_;
//     };
//
// The view (editors/ui/TemplateDialog.h, CFormDialog) loads the form, copies the members into the
// controls, applies the rules, runs the live filters and on OK reads the controls back and stores.
#include "editors/forms/ComboList.h"

#include <map>
#include <string>

class CNode;

// Moves members to controls (loading) or controls to members (saving), by control id.
class IDataExchange {
public:
    virtual ~IDataExchange() = default;
    // True while the controls are read into the members.
    virtual bool IsSaving() const = 0;
    // The text of an edit, a label, a tone combo (written through its deferred setter) or a drop-down
    // list (written by prefix selection, read as the selected entry's text).
    virtual void Text(int id, std::string& value) = 0;
    // A check box: 0 or 1.
    virtual void Check(int id, int& value) = 0;
    // A radio group from its first button: the index of the checked button, -1 for none.
    virtual void Radio(int firstId, int& index) = 0;
    // A drop-down list or tone combo: loading copies entries and selection, saving the selection.
    virtual void List(int id, CComboList& list) = 0;
};

class CForm {
public:
    virtual ~CForm() = default;
    virtual void Load(CNode& root) = 0;
    virtual void Store(CNode& root) = 0;
    virtual void Exchange(IDataExchange& dx) = 0;
    virtual bool IsEnabled(int /*id*/) const { return true; }
    virtual bool IsVisible(int /*id*/) const { return true; }
};

// An exchange over plain values by id, for tests and for forms that run without a view: what a
// loading exchange writes can be read back, and a saving exchange reads what was put there.
class CValueExchange : public IDataExchange {
public:
    explicit CValueExchange(bool saving) : saving_(saving) {}
    void SetSaving(bool saving) { saving_ = saving; }
    bool IsSaving() const override { return saving_; }
    void Text(int id, std::string& value) override;
    void Check(int id, int& value) override;
    void Radio(int firstId, int& index) override;
    void List(int id, CComboList& list) override;

    std::string& TextOf(int id) { return texts_[id]; }
    int& IntOf(int id) { return ints_[id]; }
    CComboList& ListOf(int id) { return lists_[id]; }

private:
    bool saving_;
    std::map<int, std::string> texts_;
    std::map<int, int> ints_;
    std::map<int, CComboList> lists_;
};
