// Every dialog and page template laid out in its font, as it is drawn: no two controls overlap or
// touch, nothing inside a group box touches its frame or title, every text shows whole, a label's
// text stands level with the text of the field beside it, and a dialog is as wide as its title.
#include "EditorTestSupport.h"
#include "editors/forms/CharEditForm.h"
#include "editors/forms/Common1Form.h"
#include "editors/forms/Common2Form.h"
#include "editors/forms/ExpertForm.h"
#include "editors/forms/KeyDispForm.h"
#include "editors/forms/SetModeForm.h"
#include "editors/ui/GroupFrame.h"
#include "editors/ui/TemplateDialog.h"

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The box around what a widget draws: every pixel that differs from the dialog's background, in the
// dialog's coordinates.
QRect Ink(QWidget& widget, const QColor& background) {
    const QImage image = widget.grab().toImage();
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != background) ink |= QRect(x, y, 1, 1);
    return ink.translated(widget.pos());
}

// The rows of the pixels that differ between two pictures of the same widget.
QRect Difference(const QImage& a, const QImage& b) {
    QRect changed;
    for (int y = 0; y < std::min(a.height(), b.height()); ++y)
        for (int x = 0; x < std::min(a.width(), b.width()); ++x)
            if (a.pixelColor(x, y) != b.pixelColor(x, y)) changed |= QRect(x, y, 1, 1);
    return changed;
}

// Where a field draws text: the pixels its text changes, with text in it and without.
QRect FieldText(QWidget& field, const QString& text) {
    QRect drawn;
    if (auto* edit = qobject_cast<QLineEdit*>(&field)) {
        const QString old = edit->text();
        edit->setText(QString());
        const QImage empty = edit->grab().toImage();
        edit->setText(text);
        drawn = Difference(empty, edit->grab().toImage());
        edit->setText(old);
    } else if (auto* combo = qobject_cast<QComboBox*>(&field)) {
        const int old = combo->currentIndex();
        combo->addItem(QString());
        combo->setCurrentIndex(combo->count() - 1);
        const QImage empty = combo->grab().toImage();
        combo->addItem(text);
        combo->setCurrentIndex(combo->count() - 1);
        drawn = Difference(empty, combo->grab().toImage());
        combo->removeItem(combo->count() - 1);
        combo->removeItem(combo->count() - 1);
        combo->setCurrentIndex(old);
    }
    return drawn.translated(field.pos());
}

bool IsField(ControlKind kind) {
    return kind == ControlKind::Edit || kind == ControlKind::DropDownList || kind == ControlKind::ToneCombo;
}

// The pages of the common-setting sheet: their captions are the tabs' texts, not window titles.
bool IsPage(const CDialogTemplate* t) {
    static const std::set<const CDialogTemplate*> pages = {&KeyDispTemplate(), &SetModeTemplate(),
                                                           &Common1Template(), &Common2Template(),
                                                           &ExpertTemplate(),  &CharEditTemplate()};
    return pages.contains(t);
}

struct Drawn {
    const CControlTemplate* control;
    QWidget* widget;
    QRect ink;
    std::string name;
};

// By template id: the tests' names and values are the same in every run.
class DialogLayout : public ::testing::TestWithParam<int> {
protected:
    static const CDialogTemplate& Template(int id) {
        for (const CDialogTemplate* t : AllDialogTemplates())
            if (t->id == id) return *t;
        throw std::logic_error("no template " + std::to_string(id));
    }
};

TEST_P(DialogLayout, ControlsStandApartTextsShowWholeAndLevelAndTheTitleFits) {
    const CDialogTemplate& t = Template(GetParam());
    CTemplateDialog dialog(t);
    dialog.show();
    const QColor background = dialog.palette().color(QPalette::Window);
    std::vector<Drawn> drawn;
    for (size_t i = 0; i < t.controls.size(); ++i) {
        const CControlTemplate& c = t.controls[i];
        QWidget* w = c.id == -1 ? nullptr : dialog.Controls().Control(c.id);
        if (!w) {
            // Frames without an id: the widget at that place.
            for (QWidget* child : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (child->objectName().isEmpty() && IsFrame(c.kind)) {
                    const CUnitRect r = LaidOutRect(c);
                    if (child->geometry() == dialog.Controls().Units().Rect(r.x, r.y, r.cx, r.cy)) w = child;
                }
        }
        ASSERT_NE(w, nullptr) << t.caption << " control #" << i;
        if (w->isHidden()) continue;
        std::string name = AccessibleName(t, static_cast<int>(i));
        if (name.empty()) name = "#" + std::to_string(i);
        drawn.push_back({&c, w, IsFrame(c.kind) ? w->geometry() : Ink(*w, background),
                         name + " (" + std::to_string(c.id) + ")"});
    }
    const std::string caption = t.caption;

    for (size_t i = 0; i < drawn.size(); ++i) {
        const Drawn& a = drawn[i];
        for (size_t j = i + 1; j < drawn.size(); ++j) {
            const Drawn& b = drawn[j];
            const bool frameA = IsFrame(a.control->kind), frameB = IsFrame(b.control->kind);
            if (frameA && frameB) continue;
            if (frameA || frameB) {
                const Drawn& frame = frameA ? a : b;
                const Drawn& inner = frameA ? b : a;
                const QRect box = frame.widget->geometry();
                if (!box.contains(inner.widget->geometry())) continue;
                // Inside the frame's lines (two pixels each) with a pixel to spare, below its title.
                int top = 2;
                if (auto* group = qobject_cast<CGroupFrame*>(frame.widget)) top = group->FrameTop() + 2;
                QRect room = box.adjusted(3, top + 1, -3, -3);
                if (auto* group = qobject_cast<CGroupFrame*>(frame.widget);
                    group && !group->title().isEmpty()) {
                    // What the title draws: the ink above the frame's line, and on it at the left.
                    const QFontMetrics m = group->fontMetrics();
                    const QImage image = group->grab().toImage();
                    QRect title;
                    for (int y = 0; y < std::min(image.height(), m.height()); ++y)
                        for (int x = 2; x < image.width() - 2; ++x)
                            if (image.pixelColor(x, y) != background && y != group->FrameTop() &&
                                y != group->FrameTop() + 1)
                                title |= QRect(x, y, 1, 1);
                    title.translate(box.topLeft());
                    EXPECT_FALSE(title.adjusted(-1, -1, 1, 1).intersects(inner.ink))
                        << caption << ": " << inner.name << " touches the title of " << frame.name;
                }
                EXPECT_TRUE(room.contains(inner.ink))
                    << caption << ": " << inner.name << " touches the frame of " << frame.name << " (drawn "
                    << inner.ink.top() << ".." << inner.ink.bottom() << ", room " << room.top() << ".."
                    << room.bottom() << ")";
                continue;
            }
            EXPECT_FALSE(a.widget->geometry().intersects(b.widget->geometry()))
                << caption << ": " << a.name << " overlaps " << b.name;
            EXPECT_FALSE(a.ink.adjusted(-1, -1, 1, 1).intersects(b.ink))
                << caption << ": " << a.name << " touches " << b.name;
        }
    }

    // A label's text level with the text of the field to its right on the same row.
    for (const Drawn& label : drawn) {
        auto* l = qobject_cast<QLabel*>(label.widget);
        // A label of one line (one that wraps has no one line to stand on).
        if (!l || l->text().isEmpty() || l->fontMetrics().horizontalAdvance(l->text()) > l->width()) continue;
        const QRect lr = l->geometry();
        const Drawn* field = nullptr;
        for (const Drawn& d : drawn) {
            const QRect fr = d.widget->geometry();
            if (!IsField(d.control->kind) || fr.left() < lr.right() || fr.top() > lr.bottom() ||
                fr.bottom() < lr.top())
                continue;
            // A field another label names is that label's.
            const int named = LabelIndex(t, static_cast<int>(d.control - t.controls.data()));
            if (named >= 0 && &t.controls[static_cast<size_t>(named)] != label.control &&
                t.controls[static_cast<size_t>(named)].kind == ControlKind::Label)
                continue;
            if (!field || fr.left() < field->widget->geometry().left()) field = &d;
        }
        if (!field) continue;
        const QRect text =
            FieldText(*field->widget, QString::fromStdString(StripMnemonic(l->text().toStdString())));
        ASSERT_FALSE(text.isEmpty()) << caption << ": " << field->name;
        EXPECT_NEAR(label.ink.top(), text.top(), 1)
            << caption << ": " << label.name << " stands at " << label.ink.top() << ", the text of "
            << field->name << " at " << text.top();
    }

    ExpectTextsShowWhole(dialog);

    if (!IsPage(&t)) {
        QFont font = QApplication::font("QMdiSubWindowTitleBar");
        font.setBold(true);
        const QFontMetrics m(font);
        // The title, and the room of the window's icon, its three buttons and the margins in the bar.
        const int need = m.horizontalAdvance(QString::fromLatin1(t.caption)) + 8 * m.height();
        EXPECT_GE(dialog.width(), need) << caption << " is narrower than its title";
    }
}

std::vector<int> TemplateIds() {
    std::vector<int> ids;
    for (const CDialogTemplate* t : AllDialogTemplates())
        if (std::find(ids.begin(), ids.end(), t->id) == ids.end()) ids.push_back(t->id);
    return ids;
}

INSTANTIATE_TEST_SUITE_P(EveryTemplate, DialogLayout, ::testing::ValuesIn(TemplateIds()),
                         [](const auto& info) { return std::to_string(info.param); });

} // namespace
