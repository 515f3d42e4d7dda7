#pragma once
// Dialog templates: every dialog and property page of the editors is declared as one table.
//
// Declaring a dialog (Qt-free, next to its form in editors/forms/):
//
//     inline constexpr CControlTemplate kScanListControls[] = {
//         // id     kind                    x   y   cx  cy  string id  fixed text  style           limit
//         {20810, ControlKind::Label,       4,  4,  40,  8, 20830},
//         {20800, ControlKind::Edit,       48,  4,  80, 12, 0,         nullptr,    0,              12},
//         {20801, ControlKind::DropDownList, 48, 20, 60, 96},
//         {-1,    ControlKind::GroupBox,    2, 34, 130, 30, 20831},
//         {20802, ControlKind::RadioButton, 8, 44,  40,  8, 20832,     nullptr,    kGroupStart},
//         {20803, ControlKind::RadioButton, 50, 44, 40,  8, 20833},
//         {IDOK,  ControlKind::Button,     60, 70,  36, 14, 0,         "OK",       kDefaultButton},
//         {IDCANCEL, ControlKind::Button, 100, 70,  36, 14, 0,         "Cancel"},
//     };
//     inline constexpr CDialogTemplate kScanListTemplate{29013, "Edit Scan List", 181, 95, "Arial", 9,
//                                                         kScanListControls};
//
// and added to AllDialogTemplates() (DialogTemplates.cpp), so the layout test checks it. Positions and
// sizes are dialog units of the template's font; a drop-down list's cy is its dropped height. The
// table order is the tab order. Labels, group boxes, check boxes and radio buttons take their text
// from the string table by id (verbatim), or the fixed text when the string id is 0. A control's
// accessible name is the text of its label (the label right before it, group boxes and frames
// skipped) or its own caption, without the "&" mnemonics. Group boxes are siblings of what they
// frame. Ids are unique except -1 (frames and boxes that nothing addresses).
//
// Showing it: editors/ui/TemplateDialog.h.
#include "model/Shell.h"

#include <span>
#include <string>
#include <vector>

enum class ControlKind {
    Label, // static text
    Edit,  // single-line text edit
    CheckBox,
    RadioButton,  // a group runs from a kGroupStart button over the radio buttons that follow it
    GroupBox,     // frame with a caption, drawn behind the controls it frames
    EtchedFrame,  // frame without a caption
    DropDownList, // list to choose from, no typing
    ToneCombo,    // editable list of continuous tones (CToneCodeCombo)
    Button,       // push button; IDOK and IDCANCEL close the dialog
    Custom,       // a static area the view paints itself (created by the view's factory)
};

enum ControlStyle : unsigned {
    kGroupStart = 1u << 0,    // first radio button of a group
    kDefaultButton = 1u << 1, // the button Enter presses
    kUpperCase = 1u << 2,     // an edit that turns typed letters into capitals
    kSorted = 1u << 3,        // a list that keeps its entries sorted (ignoring case)
    kHidden = 1u << 4,        // not visible when the dialog opens
    kDisabled = 1u << 5,      // disabled when the dialog opens
};

struct CControlTemplate {
    int id;
    ControlKind kind;
    int x, y, cx, cy;
    int stringId = 0;           // text from the string table, or
    const char* text = nullptr; // a fixed text when stringId is 0
    unsigned style = 0;
    int limit = 0; // edits: the most characters accepted; 0 means no limit
};

struct CDialogTemplate {
    int id;
    const char* caption;
    int cx, cy;
    const char* face;
    int points;
    std::span<const CControlTemplate> controls;
};

// The height a drop-down list takes on the dialog while it is closed, in dialog units.
inline constexpr int kClosedComboHeight = 12;

// The control with that id (a programming error, std::logic_error, when there is none).
const CControlTemplate& FindControl(const CDialogTemplate& dialog, int id);
int ControlIndex(const CDialogTemplate& dialog, int id); // -1 when there is none

// The text of a control as the template gives it: string-table text or fixed text.
std::string ControlCaption(const CControlTemplate& control);
// "&File" -> "File", "Key && Display" -> "Key & Display".
std::string StripMnemonic(std::string_view text);

// Kinds the keyboard reaches (and the tab order holds).
bool IsFocusable(ControlKind kind);
bool IsFrame(ControlKind kind); // group boxes and etched frames
bool HasOwnCaption(ControlKind kind);

// The index of the control whose text names control index: itself when it has a caption of its own,
// else the label right before it (frames skipped), else the group box right before it that frames
// it, else -1.
int LabelIndex(const CDialogTemplate& dialog, int index);
std::string AccessibleName(const CDialogTemplate& dialog, int index);
// The group boxes that hold control index whole, the outermost first, leaving out the one whose title
// names it: where a screen reader says the control is.
std::vector<int> EnclosingGroups(const CDialogTemplate& dialog, int index);
// For a check box that qualifies the control before it on its row ("Long" after the "RPT" list): the
// index of the label that names that row; -1 for any other control.
int RowLabelIndex(const CDialogTemplate& dialog, int index);

// The radio buttons of the group that starts at firstId, in order.
std::vector<int> RadioGroup(const CDialogTemplate& dialog, int firstId);

// The rectangle a control takes on the dialog (closed height for drop-down lists), in dialog units.
struct CUnitRect {
    int x, y, cx, cy;
};
CUnitRect LaidOutRect(const CControlTemplate& control);

// Layout faults of a template, one text each: a control outside the dialog, two controls that overlap
// (unless one is a frame holding the other whole), a repeated id, a string id the table lacks.
std::vector<std::string> CheckTemplate(const CDialogTemplate& dialog);

// Every dialog and page template of the program (what the layout test runs over).
std::span<const CDialogTemplate* const> AllDialogTemplates();
