// A combo box tells a screen reader the name it was given; everything else it tells is what Qt's own
// interface tells, held here against Qt's interface of a twin combo, but for the entry of a named
// list told as text.
#include "clone/ui/Accessibility.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace {

struct ComboCase {
    const char* what;
    const char* name; // the accessible name given, or none
    bool editable;
    std::vector<const char*> items;
    int current;
    const char* typed = nullptr; // an editable combo's edit text
    bool label = true;           // a label with a mnemonic is its buddy
    bool enabled = true;
};

const ComboCase kCases[] = {
    {"a named list", "Mode", false, {"One", "Two", "Three"}, 1},
    {"a named list with no entry chosen", "Mode", false, {"One", "Two"}, -1},
    {"a named empty list", "Mode", false, {}, -1},
    {"a disabled named list", "Mode", false, {"One", "Two"}, 0, nullptr, true, false},
    {"a named editable combo", "RX", true, {"023N", "067.0"}, 0, "114.8"},
    {"a named editable combo left empty", "RX", true, {"023N"}, 0, ""},
    {"an unnamed list with a label", "", false, {"One", "Two"}, 1},
    {"an unnamed list without a label", "", false, {"One", "Two"}, 0, nullptr, false},
    {"an unnamed empty list without a label", "", false, {}, -1, nullptr, false},
    {"an unnamed editable combo", "", true, {"023N"}, 0, "D023N"},
};

void PrintTo(const ComboCase& c, std::ostream* out) {
    *out << c.what;
}

std::string Text(QAccessibleInterface* a, QAccessible::Text t) {
    return a->text(t).toStdString();
}

// Everything an interface tells about its combo but its name, by property.
std::map<std::string, std::string> Described(QAccessibleInterface* a, QComboBox* combo) {
    std::map<std::string, std::string> d;
    d["role"] = std::to_string(a->role());
    QAccessible::State state = a->state();
    quint64 bits = 0;
    static_assert(sizeof state == sizeof bits);
    std::memcpy(&bits, &state, sizeof bits);
    d["state"] = std::to_string(bits);
    for (auto [key, t] : {std::pair{"value", QAccessible::Value},
                          {"description", QAccessible::Description},
                          {"help", QAccessible::Help},
                          {"accelerator", QAccessible::Accelerator}})
        d[key] = Text(a, t);
    d["children"] = std::to_string(a->childCount());
    for (int i = 0; i < a->childCount() + 1; ++i) {
        QAccessibleInterface* child = a->child(i);
        std::string& c = d["child " + std::to_string(i)];
        if (!child) continue;
        QObject* o = child->object();
        c = std::to_string(child->role()) +
            (o == combo->view()       ? " list"
             : o == combo->lineEdit() ? " edit"
                                      : " other") +
            " at " + std::to_string(a->indexOfChild(child)) +
            (child->parent() == a ? " of it" : " of another");
    }
    QAccessibleInterface* focus = a->focusChild();
    d["focus child"] = !focus ? "none" : focus->object() == combo->lineEdit() ? "edit" : "other";
    for (int type = QAccessible::TextInterface; type <= QAccessible::HyperlinkInterface; ++type)
        d["interface " + std::to_string(type)] =
            a->interface_cast(static_cast<QAccessible::InterfaceType>(type)) ? "yes" : "no";
    if (QAccessibleActionInterface* actions = a->actionInterface())
        for (const QString& action : actions->actionNames())
            d["action " + action.toStdString()] =
                actions->localizedActionName(action).toStdString() + " | " +
                actions->localizedActionDescription(action).toStdString() + " | " +
                actions->keyBindingsForAction(action).join(",").toStdString();
    for (const auto& [target, relation] : a->relations())
        d["relation " + std::to_string(relation)] += Text(target, QAccessible::Name) + ";";
    return d;
}

class ComboAccessibility : public ::testing::TestWithParam<ComboCase> {
protected:
    ComboAccessibility() {
        window.resize(300, 120);
        // Qt's twin is made and first asked while only Qt's interfaces are there: from then on it keeps
        // Qt's (a widget keeps the interface it was first given).
        RemoveAccessibleInterfaces();
        qtCombo = Make(10);
        qt = QAccessible::queryAccessibleInterface(qtCombo);
        InstallAccessibleInterfaces();
        ourCombo = Make(50);
        ours = QAccessible::queryAccessibleInterface(ourCombo);
        window.show();
    }
    ~ComboAccessibility() override { InstallAccessibleInterfaces(); }

    QComboBox* Make(int y) {
        const ComboCase& c = GetParam();
        auto* combo = new QComboBox(&window);
        combo->setGeometry(10, y, 120, 24);
        combo->setEditable(c.editable);
        for (const char* item : c.items) combo->addItem(item);
        combo->setCurrentIndex(c.current);
        if (c.typed) combo->setEditText(c.typed);
        if (c.label) {
            auto* label = new QLabel("&Mode", &window);
            label->setGeometry(140, y, 60, 24);
            label->setBuddy(combo);
        }
        combo->setAccessibleName(c.name);
        combo->setEnabled(c.enabled);
        return combo;
    }

    // The name given, else the one Qt tells.
    std::string ExpectedName() { return *GetParam().name ? GetParam().name : Text(qt, QAccessible::Name); }

    // What Qt tells of its twin, and a named list's entry as text besides: Qt's name carries the entry
    // (so Qt tells no text), ours carries the label.
    std::map<std::string, std::string> AsQtTellsIt() {
        std::map<std::string, std::string> d = Described(qt, qtCombo);
        if (*GetParam().name && !GetParam().editable)
            d["interface " + std::to_string(QAccessible::TextInterface)] = "yes";
        return d;
    }

    QWidget window;
    QComboBox* qtCombo;
    QComboBox* ourCombo;
    QAccessibleInterface* qt;
    QAccessibleInterface* ours;
};

TEST_P(ComboAccessibility, TheNameGivenNamesItAndAllElseIsAsQtTellsIt) {
    ASSERT_NE(qt, ours);
    EXPECT_EQ(Text(ours, QAccessible::Name), ExpectedName());
    EXPECT_EQ(Described(ours, ourCombo), AsQtTellsIt());

    // Dropped (a list with entries) and closed by either action, one combo after the other; the name
    // stays.
    for (const QString& action :
         {QAccessibleActionInterface::showMenuAction(), QAccessibleActionInterface::pressAction()}) {
        qt->actionInterface()->doAction(action);
        const bool qtDropped = qtCombo->view()->isVisible();
        auto qtNow = AsQtTellsIt();
        qt->actionInterface()->doAction(action);
        ours->actionInterface()->doAction(action);
        EXPECT_EQ(ourCombo->view()->isVisible(), qtDropped) << action.toStdString();
        EXPECT_EQ(ourCombo->view()->isVisible(), ourCombo->count() > 0) << action.toStdString();
        EXPECT_EQ(Described(ours, ourCombo), qtNow) << action.toStdString();
        EXPECT_EQ(Text(ours, QAccessible::Name), ExpectedName());
        ours->actionInterface()->doAction(action);
        EXPECT_FALSE(ourCombo->view()->isVisible()) << action.toStdString();
    }

    // Another entry is the value at once; the name stays.
    if (ourCombo->isEditable() || ourCombo->count() < 2) return;
    for (QComboBox* combo : {qtCombo, ourCombo}) combo->setCurrentIndex((combo->currentIndex() + 1) % 2);
    EXPECT_EQ(Text(ours, QAccessible::Value), ourCombo->currentText().toStdString());
    EXPECT_EQ(Described(ours, ourCombo), AsQtTellsIt());
    EXPECT_EQ(Text(ours, QAccessible::Name), ExpectedName());
}

INSTANTIATE_TEST_SUITE_P(Combos, ComboAccessibility, ::testing::ValuesIn(kCases), [](const auto& info) {
    std::string name;
    for (const char* p = info.param.what; *p; ++p)
        if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
    return name;
});

// The text changes posted while it lives, as a reader hears them: where, what went, what came, and
// whether the object then tells text (the bridge drops a text change of an object that tells none).
class CTextChanges {
public:
    CTextChanges() { previous = SetAccessibleEventSink(&Record); }
    ~CTextChanges() { SetAccessibleEventSink(previous); }
    CTextChanges(const CTextChanges&) = delete;
    CTextChanges& operator=(const CTextChanges&) = delete;

    // Those of object, taken.
    std::vector<std::string> Take(QObject* object) {
        std::vector<std::string> of;
        for (auto& [o, change] : seen)
            if (o == object) of.push_back(change);
        seen.clear();
        return of;
    }

private:
    static void Record(QAccessibleEvent* event) {
        if (event->type() == QAccessible::TextUpdated) {
            auto* u = static_cast<QAccessibleTextUpdateEvent*>(event);
            QAccessibleInterface* a = event->accessibleInterface();
            seen.emplace_back(event->object(), std::to_string(u->changePosition()) + " '" +
                                                   u->textRemoved().toStdString() + "' -> '" +
                                                   u->textInserted().toStdString() + "'" +
                                                   (a && a->textInterface() ? "" : " untold"));
        } else if (event->type() == QAccessible::TextInserted || event->type() == QAccessible::TextRemoved) {
            seen.emplace_back(event->object(), "inserted or removed");
        }
        previous(event);
    }
    static inline AccessibleEventSink previous = nullptr;
    static inline std::vector<std::pair<QObject*, std::string>> seen;
};

// A closed named list tells its entry as text, follows each change of entry and tells it as a change
// of that text, while its name stays its label.
TEST(OurComboAccessibility, ANamedListTellsItsEntryAsText) {
    QComboBox combo;
    combo.addItems({"One", "Two", "Three"});
    combo.setAccessibleName("Mode");
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(&combo);
    QAccessibleTextInterface* text = a->textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(0, text->characterCount()).toStdString(), "One");
    EXPECT_EQ(text->text(1, 99).toStdString(), "ne");
    CTextChanges changes;
    const struct {
        const char* what;
        std::function<void()> change;
        const char* entry;
    } steps[] = {
        {"another entry chosen", [&] { combo.setCurrentIndex(2); }, "Three"},
        {"the chosen entry renamed", [&] { combo.setItemText(2, "Drei"); }, "Drei"},
        {"no entry chosen", [&] { combo.setCurrentIndex(-1); }, ""},
        {"an entry chosen again", [&] { combo.setCurrentIndex(0); }, "One"},
    };
    std::string before = "One";
    for (const auto& step : steps) {
        step.change();
        EXPECT_EQ(text->text(0, text->characterCount()).toStdString(), step.entry) << step.what;
        EXPECT_EQ(Text(a, QAccessible::Name), "Mode") << step.what;
        EXPECT_EQ(changes.Take(&combo),
                  (std::vector<std::string>{"0 '" + before + "' -> '" + step.entry + "'"}))
            << step.what;
        before = step.entry;
    }
}

// Qt's list named by its entry, and an editable combo (its edit tells its text), tell none; a list
// named later tells its entry from then on.
TEST(OurComboAccessibility, OnlyANamedListTellsItsEntryAsText) {
    for (bool editable : {false, true}) {
        QComboBox combo;
        combo.setEditable(editable);
        combo.addItems({"One", "Two"});
        if (editable) combo.setAccessibleName("RX");
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(&combo);
        CTextChanges changes;
        combo.setCurrentIndex(1);
        EXPECT_EQ(a->textInterface(), nullptr) << editable;
        EXPECT_EQ(changes.Take(&combo), std::vector<std::string>{}) << editable;
        if (editable) continue;
        combo.setAccessibleName("Mode");
        combo.setCurrentIndex(0);
        ASSERT_NE(a->textInterface(), nullptr);
        EXPECT_EQ(a->textInterface()->text(0, 3).toStdString(), "One");
        EXPECT_EQ(changes.Take(&combo), (std::vector<std::string>{"0 'Two' -> 'One'"}));
    }
}

// Qt's own interface names a list by its entry on Linux: the reason for ours. Should a later Qt name
// it by its accessible name, ours can go.
TEST(QtComboAccessibility, NamesANamedListByItsEntry) {
    RemoveAccessibleInterfaces();
    QComboBox combo;
    combo.addItems({"One", "Two"});
    combo.setAccessibleName("Mode");
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(&combo);
    InstallAccessibleInterfaces();
    EXPECT_EQ(Text(a, QAccessible::Name), "One");
}

// Where the edit of an editable combo is, a reader finds the edit.
TEST(OurComboAccessibility, TheEditIsFoundWhereItIs) {
    QWidget window;
    auto* combo = new QComboBox(&window);
    combo->setEditable(true);
    combo->setGeometry(20, 20, 120, 24);
    window.show();
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(combo);
    QPoint edit = combo->lineEdit()->mapToGlobal(combo->lineEdit()->rect().center());
    ASSERT_NE(a->childAt(edit.x(), edit.y()), nullptr);
    EXPECT_EQ(a->childAt(edit.x(), edit.y())->object(), combo->lineEdit());
    QPoint arrow = combo->mapToGlobal(QPoint(combo->width() - 4, combo->height() / 2));
    EXPECT_EQ(a->childAt(arrow.x(), arrow.y()), nullptr);
    combo->setEditable(false);
    QPoint middle = combo->mapToGlobal(combo->rect().center());
    EXPECT_EQ(a->childAt(middle.x(), middle.y()), nullptr);
}

TEST(OurComboAccessibility, InstalledTwiceItIsInstalledOnce) {
    InstallAccessibleInterfaces();
    InstallAccessibleInterfaces();
    RemoveAccessibleInterfaces(); // one removal leaves Qt's own
    QComboBox combo;
    combo.addItems({"One"});
    combo.setAccessibleName("Mode");
    EXPECT_EQ(Text(QAccessible::queryAccessibleInterface(&combo), QAccessible::Name), "One");
    InstallAccessibleInterfaces();
}

} // namespace
