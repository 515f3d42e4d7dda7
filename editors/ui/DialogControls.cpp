/*
 * Builds a dialog template into live Qt widgets and carries values between them and a form. The
 * constructor makes one entry per template control, in template order, so an index got from the
 * template's functions is also an index into entries_. Names, tab order and signals are wired once
 * every widget exists. A user's change travels from a Qt signal through EditChanged or Notify to
 * the handlers that OnChange registered. Exchange lets the form walk its members through
 * CControlExchange, while loading_ keeps those handlers quiet. The connections capture this and an
 * index, so entries_ must keep its order.
 */
#include "editors/ui/DialogControls.h"

#include "editors/ui/GroupFrame.h"
#include "editors/ui/ToneCodeCombo.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>

#include <algorithm>
#include <stdexcept>

namespace {
QString ToQt(const std::string& text) {
    return QString::fromStdString(text);
}

std::string Describe(const CDialogTemplate& dialog, int id) {
    return "dialog " + std::to_string(dialog.id) + " control " + std::to_string(id);
}

// Throws on a widget of the wrong class instead of returning null, so callers use the result
// without a check.
template <class W> W* As(const CDialogTemplate& dialog, int id, QWidget* widget, const char* kind) {
    auto* typed = qobject_cast<W*>(widget);
    if (!typed) throw std::logic_error(Describe(dialog, id) + " is not " + kind);
    return typed;
}

// Positions in an edit's text, end excluded; start equal to end is a bare caret.
struct CEditSelection {
    int start, end;
};

// Without a selection selectionStart() gives -1, so the caret stands in for both ends. With "bc"
// selected in "abcd" the result is {1, 3}.
CEditSelection SelectionOf(const QLineEdit& edit) {
    if (!edit.hasSelectedText()) return {edit.cursorPosition(), edit.cursorPosition()};
    int start = edit.selectionStart();
    return {start, start + static_cast<int>(edit.selectedText().size())};
}

// A label shows "&&" as "&" and underlines the letter after a single "&" when it names a control;
// one that names none shows its text without the marks.
void SetLabelText(QLabel& label, const std::string& text) {
    label.setText(ToQt(label.buddy() ? text : StripMnemonic(text)));
}

// The template's font becomes the owner's (and so its controls').
QFont TemplateFontOf(QWidget& owner, const CDialogTemplate& dialog) {
    // Runs from the constructor's initializer list, because units_ measures this font and every
    // control is placed by units_. The font is read back from the owner, so it is the one the
    // widgets really inherit.
    owner.setFont(CDialogUnits::TemplateFont(dialog.face, dialog.points));
    return owner.font();
}

// Check boxes and radio buttons as the templates' rows expect them: the box a pixel clear of the row
// above and the row below, so stacked buttons do not run into one another, and two pixels in from
// the left; the text a pixel up.
class CTemplateButtonStyle : public QProxyStyle {
public:
    // QProxyStyle's constructor takes no owner, so the parent is set here; the owner then deletes
    // the style.
    CTemplateButtonStyle(int rowHeight, QObject* owner) : rowHeight_(rowHeight) { setParent(owner); }

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        switch (metric) {
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight:
            // A native indicator of 16 pixels in a row of 13 shrinks to 11, which leaves the clear
            // pixel above and below. A smaller native size is kept, and the result never falls
            // under 1.
            return std::max(1, std::min(QProxyStyle::pixelMetric(metric, option, widget), rowHeight_ - 2));
        default:
            return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element != PE_IndicatorCheckBox && element != PE_IndicatorRadioButton)
            return QProxyStyle::drawPrimitive(element, option, painter, widget);
        // Two pixels in: clear of a list that ends where the box's row starts.
        Moved(option, QPoint(2, 0), [&](const QStyleOption* moved) {
            QProxyStyle::drawPrimitive(element, moved, painter, widget);
        });
    }
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        if (element != CE_CheckBoxLabel && element != CE_RadioButtonLabel)
            return QProxyStyle::drawControl(element, option, painter, widget);
        // A pixel up: the descenders clear of a field right below the row.
        Moved(option, QPoint(0, -1),
              [&](const QStyleOption* moved) { QProxyStyle::drawControl(element, moved, painter, widget); });
    }

private:
    // Draws with a copy of option whose rectangle is moved by offset (a copy of its own type: style
    // options are copied, never deleted, through their base).
    template <class Draw> static void Moved(const QStyleOption* option, QPoint offset, Draw draw) {
        // The base style casts the option back to its button type to find the text and state. A
        // copy made as a plain QStyleOption would fail that cast, so the copy's type is chosen
        // here.
        if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option)) {
            QStyleOptionButton moved(*button);
            moved.rect.translate(offset);
            draw(&moved);
        } else {
            QStyleOption moved(*option);
            moved.rect.translate(offset);
            draw(&moved);
        }
    }
    int rowHeight_;
};

// The reverse of SelectionOf: {1, 3} selects two characters from position 1, and an empty range
// only places the caret.
void Select(QLineEdit& edit, int start, int end) {
    if (start == end)
        edit.setCursorPosition(start);
    else
        edit.setSelection(start, end - start);
}
} // namespace

QStyle* CDialogControls::ButtonStyle(QWidget& owner) {
    // Made at the first check box or radio button and shared by all of them, since setStyle takes
    // no ownership and the row height of 8 units is the same for each.
    if (!buttonStyle_) buttonStyle_ = new CTemplateButtonStyle(units_.Y(8), &owner);
    return buttonStyle_;
}

// The dialog and its control rows are kept by reference and pointer, so the template must outlive
// this object.
CDialogControls::CDialogControls(const CDialogTemplate& dialog, QWidget& owner, CustomFactory custom)
    : dialog_(dialog), owner_(owner), units_(TemplateFontOf(owner, dialog)) {
    entries_.reserve(dialog.controls.size());
    QButtonGroup* group = nullptr;
    for (const CControlTemplate& control : dialog.controls) {
        QWidget* widget = Build(control, owner, custom);
        entries_.push_back({&control, widget, {}, {}, nullptr, {}, -1});
        if (control.kind == ControlKind::RadioButton) {
            // A run of neighbouring radio buttons forms a group, and a button with kGroupStart
            // begins a new one within the run. Ids count from 0 in each group, which Radio relies
            // on: four buttons with the mark on the third get the ids 0, 1, 0, 1.
            if (!group || (control.style & kGroupStart)) group = new QButtonGroup(&owner);
            group->addButton(static_cast<QAbstractButton*>(widget), group->buttons().size());
            entries_.back().group = group;
        } else {
            // Any other kind of control ends the run, so the next radio button starts a fresh
            // group even without the mark.
            group = nullptr;
        }
    }
    // A second pass, because buddies, box titles and row labels are found through other entries,
    // which must have their widgets by now.
    QWidget* previous = nullptr;
    for (size_t i = 0; i < entries_.size(); ++i) {
        const CControlTemplate& control = *entries_[i].control;
        QWidget* widget = entries_[i].widget;
        std::string name = AccessibleName(dialog, static_cast<int>(i));
        if (!name.empty()) widget->setAccessibleName(ToQt(name));
        if (IsFrame(control.kind)) widget->lower(); // behind the controls it frames
        if (IsFocusable(control.kind)) {
            // Chains each focusable control to the one before it, so the Tab key follows the
            // template's order and passes over labels and frames.
            if (previous) QWidget::setTabOrder(previous, widget);
            previous = widget;
        }
        // A label names the control after it; its mnemonic moves the focus there.
        if (control.kind == ControlKind::Label) {
            auto* label = static_cast<QLabel*>(widget);
            // The next control becomes the buddy only if the template's naming rule leads from it
            // back to this label.
            if (i + 1 < entries_.size() && LabelIndex(dialog, static_cast<int>(i + 1)) == static_cast<int>(i))
                label->setBuddy(entries_[i + 1].widget);
            // Has to follow setBuddy: SetLabelText looks at the buddy to decide whether the
            // mnemonic marks stay in the text.
            SetLabelText(*label, ControlCaption(control));
        }
        entries_[i].boxes = EnclosingGroups(dialog, static_cast<int>(i));
        entries_[i].rowLabel = RowLabelIndex(dialog, static_cast<int>(i));
        // Box titles are there since Build, but a label gets its text in this loop, so a row label
        // has to come before the controls it qualifies.
        TellWhere(entries_[i]);
        Connect(i);
    }
    // Comes last because it measures the label texts set above and compares finished geometries.
    LevelLabels();
}

void CDialogControls::LevelLabels() {
    // A one-line label beside a field stands on the field's text line: it takes the field's height
    // and draws its text in the middle, as the field does. One right above a field keeps its
    // descenders a pixel clear of the field's frame.
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].control->kind != ControlKind::Label) continue;
        auto* label = static_cast<QLabel*>(entries_[i].widget);
        const QRect own = label->geometry();
        // Text wider than its label wraps onto further lines; such a label keeps the template's
        // rectangle and its alignment at the top.
        if (QFontMetrics(label->font()).horizontalAdvance(label->text()) > own.width()) continue;
        QWidget* beside = nullptr;
        bool above = false;
        for (size_t j = 0; j < entries_.size(); ++j) {
            const ControlKind kind = entries_[j].control->kind;
            if (kind != ControlKind::Edit && kind != ControlKind::DropDownList &&
                kind != ControlKind::ToneCombo)
                continue;
            const QRect field = entries_[j].widget->geometry();
            // QRect's bottom() is the last row inside, hence the + 1: a label at y 10 with height
            // 8 ends at 17, and a field with top 18 touches it. This test comes before the naming
            // test, so a field that another label names counts here too.
            if (field.top() == own.bottom() + 1 && field.left() < own.right() && field.right() > own.left())
                above = true;
            // A field another label names is that label's.
            const int named = LabelIndex(dialog_, static_cast<int>(j));
            if (named >= 0 && named != static_cast<int>(i) &&
                entries_[static_cast<size_t>(named)].control->kind == ControlKind::Label)
                continue;
            // Only a field that starts to the right of the label and shares at least one pixel row
            // with it stands beside it.
            if (field.left() <= own.right() || field.top() > own.bottom() || field.bottom() < own.top())
                continue;
            // Of several fields in the row, the nearest one, with the smallest left edge, sets the
            // label's height.
            if (!beside || field.left() < beside->geometry().left()) beside = entries_[j].widget;
        }
        if (beside) {
            // Moving a label cannot upset the later rounds, since labels are compared with fields
            // only and no field moves here.
            label->setGeometry(own.left(), beside->y(), own.width(), beside->height());
            label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        } else if (above) {
            // A top margin of -1 and a bottom one of 1 shift the text up a pixel without changing
            // the room it has.
            label->setContentsMargins(0, -1, 0, 1);
        }
    }
}

void CDialogControls::TellWhere(Entry& entry) {
    // Goes from the outermost box inwards and ends with the row label: boxes "Keys" and "Left"
    // with the row label "Mode" give "Keys, Left, Mode". Boxes without a title are left out.
    QStringList titles;
    for (int box : entry.boxes) {
        QString title = static_cast<QGroupBox*>(entries_[static_cast<size_t>(box)].widget)->title();
        if (!title.isEmpty()) titles << ToQt(StripMnemonic(title.toStdString()));
    }
    if (entry.rowLabel >= 0)
        titles << ToQt(
            StripMnemonic(static_cast<QLabel*>(entries_[static_cast<size_t>(entry.rowLabel)].widget)
                              ->text()
                              .toStdString()));
    QString description = titles.join(QStringLiteral(", "));
    // Written only when it differs, so assistive tools hear of no change where there is none.
    if (entry.widget->accessibleDescription() != description)
        entry.widget->setAccessibleDescription(description);
}

// Each widget made here is a direct child of owner, which places and deletes it. The result is
// never null, so the other methods use an entry's widget unchecked.
QWidget* CDialogControls::Build(const CControlTemplate& control, QWidget& owner,
                                const CustomFactory& custom) {
    QString caption = ToQt(ControlCaption(control));
    QWidget* widget = nullptr;
    switch (control.kind) {
    case ControlKind::Label: {
        // The caption is not set here: the constructor adds it once it knows whether the label has
        // a buddy.
        auto* label = new QLabel(&owner);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setWordWrap(true);
        widget = label;
        break;
    }
    case ControlKind::Edit: {
        auto* edit = new QLineEdit(&owner);
        // A limit of 0 leaves QLineEdit's own maximum length in force.
        if (control.limit > 0) edit->setMaxLength(control.limit);
        widget = edit;
        break;
    }
    case ControlKind::CheckBox:
        widget = new QCheckBox(caption, &owner);
        widget->setStyle(ButtonStyle(owner));
        break;
    case ControlKind::RadioButton:
        widget = new QRadioButton(caption, &owner);
        widget->setStyle(ButtonStyle(owner));
        break;
    case ControlKind::GroupBox:
        widget = new CGroupFrame(caption, &owner);
        break;
    case ControlKind::EtchedFrame: {
        auto* frame = new QFrame(&owner);
        frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
        widget = frame;
        break;
    }
    case ControlKind::DropDownList:
    case ControlKind::ToneCombo: {
        QComboBox* combo =
            control.kind == ControlKind::ToneCombo ? new CToneCodeCombo(&owner) : new QComboBox(&owner);
        // The template's height is the dropped list's: it shows as many entries as fit below the box.
        int below = units_.Y(control.cy) - units_.Y(kClosedComboHeight);
        // With 60 pixels below the box and a font 16 high, the list shows 3 entries. The inner max
        // avoids a division by zero, the outer one keeps at least one entry visible.
        combo->setMaxVisibleItems(std::max(1, below / std::max(1, combo->fontMetrics().height())));
        widget = combo;
        break;
    }
    case ControlKind::Button: {
        auto* button = new QPushButton(caption, &owner);
        if (control.style & kDefaultButton) button->setDefault(true);
        widget = button;
        break;
    }
    case ControlKind::Custom:
        // No factory and a factory that returns null end alike, in the plain frame below.
        widget = custom ? custom(control, owner) : nullptr;
        if (!widget) {
            auto* frame = new QFrame(&owner);
            frame->setFrameStyle(QFrame::Box | QFrame::Plain);
            widget = frame;
        }
        break;
    }
    CUnitRect r = LaidOutRect(control);
    widget->setGeometry(units_.Rect(r.x, r.y, r.cx, r.cy));
    // The id -1 is shared by controls without an id of their own, so it would not make a usable
    // object name.
    if (control.id != -1) widget->setObjectName(QString::number(control.id));
    if (control.style & kDisabled) widget->setEnabled(false);
    // An explicit hide keeps the widget hidden when the owner is shown; the others appear along
    // with the owner.
    if (control.style & kHidden) widget->setVisible(false);
    return widget;
}

void CDialogControls::Connect(size_t index) {
    Entry& entry = entries_[index];
    // The choice of signals decides what counts as a change. textChanged also fires when the
    // program sets an edit's text, so filters and handlers run then too; setChecked and
    // setCurrentIndex raise neither clicked nor activated. With owner_ as context, the connections
    // end when the owner is destroyed.
    switch (entry.control->kind) {
    case ControlKind::Edit:
        QObject::connect(static_cast<QLineEdit*>(entry.widget), &QLineEdit::textChanged, &owner_,
                         [this, index] { EditChanged(index); });
        break;
    case ControlKind::CheckBox:
    case ControlKind::RadioButton:
    case ControlKind::Button:
        QObject::connect(static_cast<QAbstractButton*>(entry.widget), &QAbstractButton::clicked, &owner_,
                         [this, index] { Notify(index); });
        break;
    // Typing in the line edit and choosing an entry both count, so this case goes on to the list's
    // connection.
    case ControlKind::ToneCombo:
        QObject::connect(static_cast<QComboBox*>(entry.widget)->lineEdit(), &QLineEdit::textEdited, &owner_,
                         [this, index] { Notify(index); });
        [[fallthrough]];
    case ControlKind::DropDownList:
        QObject::connect(static_cast<QComboBox*>(entry.widget), qOverload<int>(&QComboBox::activated),
                         &owner_, [this, index] { Notify(index); });
        break;
    // Labels, frames and custom widgets are not connected, so a handler registered for one of them
    // is not called from here.
    default:
        break;
    }
}

void CDialogControls::EditChanged(size_t index) {
    // The setText below raises textChanged again; without this return the filter would run on its
    // own result and the handlers would be called twice.
    if (filtering_) return;
    Entry& entry = entries_[index];
    auto& edit = static_cast<QLineEdit&>(*entry.widget);
    CEditSelection selection = SelectionOf(edit);
    CEditState state{edit.text().toStdString(), selection.start, selection.end};
    bool changed = false;
    // Upper case comes first, so the filter judges the letters that will really be shown.
    if (entry.control->style & kUpperCase) {
        QString upper = edit.text().toUpper();
        if (upper != edit.text()) state.text = upper.toStdString(), changed = true;
    }
    // With |= the filter runs even when changed is already true; a short-circuiting || would skip
    // it.
    changed |= ApplyLiveFilter(entry.filter, state);
    if (changed) {
        filtering_ = true;
        edit.setText(ToQt(state.text));
        // setText leaves the caret at the end of the text, so the selection as the filter left it
        // is put back afterwards.
        Select(edit, state.start, state.end);
        filtering_ = false;
    }
    // Called whether or not the text was mended, and after mending, so handlers read the final
    // text.
    Notify(index);
}

void CDialogControls::Notify(size_t index) {
    // Calls that fall into loading are dropped, not made up for later. An edit's filter has
    // already run by then.
    if (loading_) return;
    // A copy: a handler may add handlers.
    std::vector<std::function<void()>> handlers = entries_[index].handlers;
    for (const auto& handler : handlers) handler();
}

CDialogControls::Entry& CDialogControls::EntryOf(int id) {
    // Casting const away is valid because this overload is called only on a non-const object. It
    // saves writing the lookup twice.
    return const_cast<Entry&>(static_cast<const CDialogControls&>(*this).EntryOf(id));
}

const CDialogControls::Entry& CDialogControls::EntryOf(int id) const {
    // Many controls may carry -1, so it is refused instead of finding whichever comes first.
    int index = id == -1 ? -1 : ControlIndex(dialog_, id);
    if (index < 0) throw std::logic_error(Describe(dialog_, id) + " does not exist");
    return entries_[static_cast<size_t>(index)];
}

QSize CDialogControls::ClientSize() const {
    return units_.Size(dialog_.cx, dialog_.cy);
}

QWidget* CDialogControls::Control(int id) const {
    return EntryOf(id).widget;
}

QLineEdit* CDialogControls::Edit(int id) const {
    return As<QLineEdit>(dialog_, id, Control(id), "an edit");
}

QComboBox* CDialogControls::Combo(int id) const {
    return As<QComboBox>(dialog_, id, Control(id), "a list");
}

CToneCodeCombo* CDialogControls::ToneCombo(int id) const {
    return As<CToneCodeCombo>(dialog_, id, Control(id), "a tone combo");
}

QAbstractButton* CDialogControls::Button(int id) const {
    return As<QAbstractButton>(dialog_, id, Control(id), "a button");
}

QLabel* CDialogControls::Label(int id) const {
    return As<QLabel>(dialog_, id, Control(id), "a label");
}

CComboAdapter CDialogControls::Adapter(int id) const {
    // The adapter holds a reference to the combo, so it must not be kept longer than the widget.
    return CComboAdapter(*Combo(id), (EntryOf(id).control->style & kSorted) != 0);
}

void CDialogControls::Enable(int id, bool enabled) {
    // Holds until the next ApplyRules, which sets the state of each control with an id anew.
    Control(id)->setEnabled(enabled);
}

void CDialogControls::Show(int id, bool visible) {
    Control(id)->setVisible(visible);
}

// Captions come back as the widget holds them, so a button's text still has its "&" marks. A
// widget of none of these classes gives an empty string.
std::string CDialogControls::GetText(int id) const {
    QWidget* widget = Control(id);
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) return edit->text().toStdString();
    if (auto* combo = qobject_cast<QComboBox*>(widget)) return combo->currentText().toStdString();
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) return button->text().toStdString();
    if (auto* label = qobject_cast<QLabel*>(widget)) return label->text().toStdString();
    if (auto* box = qobject_cast<QGroupBox*>(widget)) return box->title().toStdString();
    return {};
}

void CDialogControls::SetText(int id, const std::string& text) {
    QWidget* widget = Control(id);
    // The tone combo is tested before QComboBox, from which it derives; the other way round it
    // would be treated as a plain list. A plain list takes no free text: the text serves to pick
    // one of its entries.
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        edit->setText(ToQt(text));
    else if (auto* tone = qobject_cast<CToneCodeCombo*>(widget))
        tone->SetTextDeferred(text);
    else if (qobject_cast<QComboBox*>(widget)) {
        CComboAdapter adapter = Adapter(id);
        SelectString(adapter, -1, text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget))
        button->setText(ToQt(text));
    else if (auto* label = qobject_cast<QLabel*>(widget))
        SetLabelText(*label, text);
    else if (auto* box = qobject_cast<QGroupBox*>(widget))
        box->setTitle(ToQt(text));
    else
        return;
    // A caption names its control, and a label the control after it; a box's title tells where the
    // controls inside are.
    int index = ControlIndex(dialog_, id);
    for (Entry& entry : entries_)
        if (entry.rowLabel == index ||
            std::find(entry.boxes.begin(), entry.boxes.end(), index) != entry.boxes.end())
            TellWhere(entry);
    // A button can be named by its own caption (index), an edit by the label before it (index +
    // 1). The LabelIndex test keeps the text typed into an edit from becoming that edit's name.
    for (int named : {index, index + 1})
        if (named < static_cast<int>(entries_.size()) && LabelIndex(dialog_, named) == index)
            entries_[static_cast<size_t>(named)].widget->setAccessibleName(ToQt(StripMnemonic(text)));
}

void CDialogControls::SetTextFilter(int id, TextFilter filter) {
    Edit(id); // an edit, or a programming error
    EntryOf(id).filter = std::move(filter);
    // Goes through the normal change path, so handlers already registered are called as well, even
    // if the filter leaves the text alone.
    EditChanged(static_cast<size_t>(ControlIndex(dialog_, id)));
}

void CDialogControls::OnChange(int id, std::function<void()> handler) {
    // Handlers add up and run in the order they were registered; nothing removes one.
    EntryOf(id).handlers.push_back(std::move(handler));
}

// The members of a form against the widgets of a control set.
class CControlExchange : public IDataExchange {
public:
    CControlExchange(CDialogControls& controls, bool saving) : controls_(controls), saving_(saving) {}
    bool IsSaving() const override { return saving_; }

    // Showing a value goes through the edit's length limit and filter, so saving can return a
    // shorter or mended text.
    void Text(int id, std::string& value) override {
        if (saving_)
            value = controls_.GetText(id);
        else
            controls_.SetText(id, value);
    }

    // Any value but 0 shows as checked, yet only 1 comes back: a member holding 5 is 1 after a
    // save.
    void Check(int id, int& value) override {
        QAbstractButton* box = controls_.Button(id);
        if (saving_)
            value = box->isChecked() ? 1 : 0;
        else
            box->setChecked(value != 0);
    }

    // The member is the position within the group, counted from firstId, which must therefore have
    // the group id 0. A button in the middle of a group is refused, since its positions would be
    // off.
    void Radio(int firstId, int& index) override {
        QButtonGroup* group = controls_.EntryOf(firstId).group;
        if (!group || group->id(controls_.Button(firstId)) != 0)
            throw std::logic_error(Describe(controls_.Template(), firstId) + " does not start a radio group");
        if (saving_) {
            // Gives -1 when no button is checked, and showing -1 again clears the group.
            index = group->checkedId();
            return;
        }
        if (QAbstractButton* button = group->button(index)) {
            button->setChecked(true);
        } else {
            // An exclusive group does not let its checked button be unchecked, so exclusiveness is
            // lifted while the buttons are cleared. An index past the last button ends here too.
            group->setExclusive(false);
            for (QAbstractButton* b : group->buttons()) b->setChecked(false);
            group->setExclusive(true);
        }
    }

    // Saving takes the selection only, -1 for none; the member's entries stay as they are. Showing
    // replaces both in the combo.
    void List(int id, CComboList& list) override {
        if (saving_)
            list.SetCurSel(controls_.Combo(id)->currentIndex());
        else
            controls_.Adapter(id).CopyFrom(list);
    }

private:
    CDialogControls& controls_;
    bool saving_;
};

void CDialogControls::Exchange(CForm& form, bool saving) {
    CControlExchange exchange(*this, saving);
    // Handlers read the controls back into the members: not while the members are being shown.
    struct Restore {
        // A reference to loading_ and its old value, put back on every way out: Radio can throw,
        // and an Exchange may run inside another one.
        bool& flag;
        bool old;
        ~Restore() { flag = old; }
    } restore{loading_, loading_};
    loading_ = !saving;
    form.Exchange(exchange);
}

void CDialogControls::ApplyRules(const CForm& form) {
    for (const Entry& entry : entries_) {
        const CControlTemplate& control = *entry.control;
        if (control.id == -1) continue;
        // Computed afresh from the template and the form each time, so an earlier Enable or Show
        // is overwritten. A control with kDisabled stays disabled even when IsEnabled says true.
        entry.widget->setEnabled(!(control.style & kDisabled) && form.IsEnabled(control.id));
        entry.widget->setVisible(!(control.style & kHidden) && form.IsVisible(control.id));
    }
}
