/*
 * Looks up controls in a dialog's table and works out from their order and rectangles what names,
 * groups and frames them. Functions pass controls around as indices into dialog.controls, with -1
 * for none; ControlIndex turns an id into such an index. LabelIndex is the base of the naming, and
 * AccessibleName, EnclosingGroups and RowLabelIndex build on it. Geometry goes through
 * LaidOutRect, so a drop-down list counts with its closed height. CheckTemplate applies the same
 * rectangles and frame rules to a whole table. No state is kept between calls.
 */
#include "editors/forms/DialogTemplate.h"

#include "model/StringTable.h"

#include <algorithm>
#include <map>
#include <stdexcept>

// The first match in table order wins, so -1, which several controls may share, finds only the
// first of them.
int ControlIndex(const CDialogTemplate& dialog, int id) {
    for (size_t i = 0; i < dialog.controls.size(); ++i)
        if (dialog.controls[i].id == id) return static_cast<int>(i);
    return -1;
}

// The result refers into the table behind dialog.controls, so it stays valid only as long as that
// table does.
const CControlTemplate& FindControl(const CDialogTemplate& dialog, int id) {
    int index = ControlIndex(dialog, id);
    if (index < 0)
        throw std::logic_error("dialog " + std::to_string(dialog.id) + " has no control " +
                               std::to_string(id));
    return dialog.controls[static_cast<size_t>(index)];
}

std::string ControlCaption(const CControlTemplate& control) {
    if (control.stringId != 0) return LoadString(control.stringId);
    // A std::string must not be built from a null pointer, hence the empty text.
    return control.text ? control.text : "";
}

std::string StripMnemonic(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // Skipping the "&" and copying whatever follows covers both cases: "&F" gives "F", and
        // "&&" gives one "&" that is not looked at again. A lone "&" at the end is dropped.
        if (text[i] == '&' && i + 1 < text.size())
            ++i;
        else if (text[i] == '&')
            break;
        out += text[i];
    }
    return out;
}

bool IsFocusable(ControlKind kind) {
    switch (kind) {
    case ControlKind::Edit:
    case ControlKind::CheckBox:
    case ControlKind::RadioButton:
    case ControlKind::DropDownList:
    case ControlKind::ToneCombo:
    case ControlKind::Button:
        return true;
    default:
        return false;
    }
}

bool IsFrame(ControlKind kind) {
    return kind == ControlKind::GroupBox || kind == ControlKind::EtchedFrame;
}

bool HasOwnCaption(ControlKind kind) {
    return kind == ControlKind::CheckBox || kind == ControlKind::RadioButton || kind == ControlKind::Button ||
           kind == ControlKind::GroupBox || kind == ControlKind::Label;
}

namespace {
bool Holds(const CUnitRect& outer, const CUnitRect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.cx <= outer.x + outer.cx &&
           inner.y + inner.cy <= outer.y + outer.cy;
}
} // namespace

// Walks back from the control over frames only. With label, group box, edit in the table, the edit
// gets the label; with label, edit, list, the list gets -1, because the edit before it ends the
// walk.
int LabelIndex(const CDialogTemplate& dialog, int index) {
    const auto& controls = dialog.controls;
    if (index < 0 || static_cast<size_t>(index) >= controls.size()) return -1;
    if (HasOwnCaption(controls[static_cast<size_t>(index)].kind)) return index;
    int box = -1;
    for (int i = index - 1; i >= 0; --i) {
        const CControlTemplate& c = controls[static_cast<size_t>(i)];
        if (c.kind == ControlKind::Label) return i;
        if (!IsFrame(c.kind)) break;
        // Only a fallback: the walk goes on, and a label further back still wins. The box nearest
        // to the control is kept.
        if (box < 0 && c.kind == ControlKind::GroupBox &&
            Holds(LaidOutRect(c), LaidOutRect(controls[static_cast<size_t>(index)])))
            box = i;
    }
    return box;
}

std::string AccessibleName(const CDialogTemplate& dialog, int index) {
    int label = LabelIndex(dialog, index);
    return label < 0 ? std::string()
                     : StripMnemonic(ControlCaption(dialog.controls[static_cast<size_t>(label)]));
}

std::vector<int> EnclosingGroups(const CDialogTemplate& dialog, int index) {
    std::vector<int> groups;
    const auto& controls = dialog.controls;
    if (index < 0 || static_cast<size_t>(index) >= controls.size()) return groups;
    const CUnitRect inner = LaidOutRect(controls[static_cast<size_t>(index)]);
    const int label = LabelIndex(dialog, index);
    for (int i = 0; i < static_cast<int>(controls.size()); ++i) {
        const CControlTemplate& c = controls[static_cast<size_t>(i)];
        if (i == index || i == label || c.kind != ControlKind::GroupBox || !Holds(LaidOutRect(c), inner))
            continue;
        groups.push_back(i);
    }
    // A box that holds another is the larger one.
    std::stable_sort(groups.begin(), groups.end(), [&](int a, int b) {
        CUnitRect ra = LaidOutRect(controls[static_cast<size_t>(a)]),
                  rb = LaidOutRect(controls[static_cast<size_t>(b)]);
        return ra.cx * ra.cy > rb.cx * rb.cy;
    });
    return groups;
}

int RowLabelIndex(const CDialogTemplate& dialog, int index) {
    const auto& controls = dialog.controls;
    // The field is the entry before the box, so index 0 has none.
    if (index < 1 || static_cast<size_t>(index) >= controls.size()) return -1;
    const CControlTemplate& box = controls[static_cast<size_t>(index)];
    const CControlTemplate& field = controls[static_cast<size_t>(index - 1)];
    if (box.kind != ControlKind::CheckBox || HasOwnCaption(field.kind) || IsFrame(field.kind)) return -1;
    const int label = LabelIndex(dialog, index - 1);
    // LabelIndex may fall back to a group box, which titles an area and not a row.
    if (label < 0 || controls[static_cast<size_t>(label)].kind != ControlKind::Label) return -1;
    const CUnitRect b = LaidOutRect(box), f = LaidOutRect(field);
    const int middle = b.y + b.cy / 2;
    const bool sameRow = middle >= f.y && middle < f.y + f.cy;
    // The box's middle must lie within the field's height and its left edge at or past the field's
    // right edge. A list at 48, 20 of 60 x 96 is laid out 12 high, so a box 8 high at y 22 has its
    // middle at 26, within 20 to 31, and needs x of at least 108.
    return sameRow && b.x >= f.x + f.cx ? label : -1;
}

std::vector<int> RadioGroup(const CDialogTemplate& dialog, int firstId) {
    std::vector<int> ids;
    int first = ControlIndex(dialog, firstId);
    if (first < 0 || dialog.controls[static_cast<size_t>(first)].kind != ControlKind::RadioButton) return ids;
    for (size_t i = static_cast<size_t>(first); i < dialog.controls.size(); ++i) {
        const CControlTemplate& c = dialog.controls[i];
        // The first button is exempt from the style test, since its own kGroupStart would
        // otherwise end the group at once.
        if (c.kind != ControlKind::RadioButton ||
            (i != static_cast<size_t>(first) && (c.style & kGroupStart)))
            break;
        ids.push_back(c.id);
    }
    return ids;
}

CUnitRect LaidOutRect(const CControlTemplate& control) {
    bool combo = control.kind == ControlKind::DropDownList || control.kind == ControlKind::ToneCombo;
    // A dropped height of 96 becomes 12; a smaller height than 12 is kept.
    return {control.x, control.y, control.cx, combo ? std::min(control.cy, kClosedComboHeight) : control.cy};
}

namespace {
bool Overlap(const CUnitRect& a, const CUnitRect& b) {
    // Strict comparisons let controls share an edge: one ending at x 44 does not overlap one
    // starting there.
    return a.x < b.x + b.cx && b.x < a.x + a.cx && a.y < b.y + b.cy && b.y < a.y + a.cy;
}

std::string Name(const CDialogTemplate& dialog, size_t i) {
    return "dialog " + std::to_string(dialog.id) + " control #" + std::to_string(i) + " (id " +
           std::to_string(dialog.controls[i].id) + ")";
}
} // namespace

std::vector<std::string> CheckTemplate(const CDialogTemplate& dialog) {
    std::vector<std::string> faults;
    std::map<int, size_t> ids;
    const auto& controls = dialog.controls;
    for (size_t i = 0; i < controls.size(); ++i) {
        const CControlTemplate& c = controls[i];
        CUnitRect r = LaidOutRect(c);
        if (r.cx <= 0 || r.cy <= 0 || r.x < 0 || r.y < 0 || r.x + r.cx > dialog.cx || r.y + r.cy > dialog.cy)
            faults.push_back(Name(dialog, i) + " lies outside the dialog");
        // emplace fails when the id is already in the map, so the later control is the one
        // reported.
        if (c.id != -1 && !ids.emplace(c.id, i).second) faults.push_back(Name(dialog, i) + " repeats its id");
        if (c.stringId != 0) {
            try {
                LoadString(c.stringId);
            } catch (const std::logic_error&) {
                faults.push_back(Name(dialog, i) + " names string " + std::to_string(c.stringId) +
                                 ", which the string table lacks");
            }
        }
        // Comparing with earlier controls only reports each pair once.
        for (size_t j = 0; j < i; ++j) {
            CUnitRect o = LaidOutRect(controls[j]);
            if (!Overlap(r, o)) continue;
            // Tested both ways round, as a frame may stand before or after what it holds. A frame
            // that only partly covers a control is still a fault.
            bool framed = (IsFrame(c.kind) && Holds(r, o)) || (IsFrame(controls[j].kind) && Holds(o, r));
            if (!framed) faults.push_back(Name(dialog, i) + " overlaps " + Name(dialog, j));
        }
    }
    return faults;
}
