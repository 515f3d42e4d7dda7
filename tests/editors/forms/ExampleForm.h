#pragma once
// A small dialog declared the way every editor dialog is: a template table and a form. It edits one
// scan list of the tree and serves the framework's tests (forms without Qt, views offscreen).
#include "docview/print/PrintSettings.h"
#include "editors/forms/DialogTemplate.h"
#include "editors/forms/Form.h"
#include "editors/forms/SettingRows.h"
#include "model/Node.h"
#include "model/NodeAccess.h"
#include "model/StringTable.h"

#include <string>

namespace example {

enum : int {
    kModeLabel = 100,
    kMode = 101,
    kTextBox = 102,
    kTextLabel = 103,
    kText = 104,
    kTextOn = 105,
    kPowerOff = 106,
    kPowerOn = 107,
};

inline constexpr CControlTemplate kControls[] = {
    {kModeLabel, ControlKind::Label, 8, 4, 28, 8, 0, "&Mode"},
    {kMode, ControlKind::DropDownList, 50, 4, 60, 176},
    {kTextBox, ControlKind::GroupBox, 4, 20, 173, 44, 0, "Text"},
    {kTextLabel, ControlKind::Label, 8, 32, 30, 8, IDS_CLONE_PROGRESS_CAPTION},
    {kText, ControlKind::Edit, 40, 30, 133, 12, 0, nullptr, 0, 30},
    {kTextOn, ControlKind::CheckBox, 8, 48, 60, 10, 0, "ON/OFF"},
    {-1, ControlKind::EtchedFrame, 4, 66, 173, 14},
    {kPowerOff, ControlKind::RadioButton, 8, 69, 40, 8, 0, "O&FF", kGroupStart},
    {kPowerOn, ControlKind::RadioButton, 50, 69, 40, 8, 0, "O&N"},
    {IDOK, ControlKind::Button, 89, 84, 40, 14, 0, "OK", kDefaultButton},
    {IDCANCEL, ControlKind::Button, 137, 84, 40, 14, 0, "Cancel"},
};
inline constexpr CDialogTemplate kTemplate{1, "Example", 181, 102, "Arial", 9, kControls};

// One scan list: its mode from the mode texts, its text, whether the text shows, power save.
class CExampleForm : public CForm {
public:
    int list = 1;
    CComboList mode;
    std::string text;
    int textOn = 0;
    int power = 0;

    void Load(CNode& root) override {
        CNode& node = Node(root);
        FillComboFromTextMap(&node, "Mode", mode);
        GetChildString(&node, "Text", text);
        textOn = GetChildInt(&node, "TextOn");
        power = GetChildInt(&node, "PwrSave");
    }
    void Store(CNode& root) override {
        CNode& node = Node(root);
        SetChildTextFromCombo(&node, "Mode", mode);
        SetChildString(&node, "Text", text);
        SetChildInt(&node, "TextOn", textOn);
        SetChildInt(&node, "PwrSave", power);
    }
    void Exchange(IDataExchange& dx) override {
        dx.List(kMode, mode);
        dx.Text(kText, text);
        dx.Check(kTextOn, textOn);
        dx.Radio(kPowerOff, power);
    }
    // A text that is not there cannot be shown.
    bool IsEnabled(int id) const override { return id != kTextOn || !text.empty(); }

private:
    CNode& Node(CNode& root) const {
        return NodeAtPath(root, "ScanList.ScanModeList.List" + std::to_string(list));
    }
};

// Its print routine: reads the tree, never a dialog.
class CExamplePrint : public IPrintSettings {
public:
    CExamplePrint(CNode& root, int list) : root_(root), list_(list) {}
    void PrintSettings(CPrinterDC& dc, CRect area) override {
        CNode& node = NodeAtPath(root_, "ScanList.ScanModeList.List" + std::to_string(list_));
        CSettingRows rows(dc, area, {15, 18});
        rows.Row({"Mode", GetChildText(&node, "Mode")});
        rows.Row({"Text", GetChildText(&node, "Text")});
    }

private:
    CNode& root_;
    int list_;
};

} // namespace example
