// What a screen reader is told about the controls of the dialogs and pages: each control's name is
// its label's text without "&" (for the lists too, whatever entry they show), a list's value the
// entry it shows.
#include "EditorTestSupport.h"
#include "docview/CommonPropSheet.h"
#include "editors/forms/Common1Form.h"
#include "editors/forms/Common2Form.h"
#include "editors/forms/DialogTemplate.h"
#include "editors/forms/MchDlgForm.h"
#include "editors/forms/ScanListForm.h"
#include "editors/ui/CharEditPage.h"
#include "editors/ui/CommonPages.h"
#include "editors/ui/ListEditorDialogs.h"
#include "editors/ui/MakerReservedDlg.h"
#include "editors/ui/MchDlg.h"
#include "editors/ui/ToneCodeCombo.h"
#include "editors/ui/ToneDialogs.h"
#include "model/ModelManager.h"

#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// Asks Qt's accessibility interfaces for the texts a screen reader gets and compares them with the
// names the controls should have. The first two tests build bare dialogs from the templates alone;
// the parameterised ones open the editors' dialogs and pages on a document, where loading may have
// changed texts and lists. Name, Value and Description fetch one text each, and the Expect helpers
// walk the controls of one dialog or page. The interface is used unchecked, so the object passed
// in must have one.
std::string Name(QObject* object) {
    return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Name).toStdString();
}
std::string Value(QObject* object) {
    return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Value).toStdString();
}

// Every control a template names, in a dialog made from it, tells that name.
TEST(TemplateAccessibility, EveryControlOfEveryTemplateTellsTheNameItsLabelGives) {
    // The counts prove that both kinds of list were met, so the test cannot pass by skipping them.
    int lists = 0, toneCombos = 0;
    for (const CDialogTemplate* t : AllDialogTemplates()) {
        CTemplateDialog dialog(*t);
        EXPECT_EQ(Name(&dialog), t->caption);
        for (size_t i = 0; i < t->controls.size(); ++i) {
            const std::string name = AccessibleName(*t, static_cast<int>(i));
            if (name.empty()) continue; // an unlabelled frame or custom area
            QWidget* w = dialog.Controls().Control(t->controls[i].id);
            if (auto* combo = qobject_cast<QComboBox*>(w)) { // showing an entry, as it does once loaded
                // The conditional yields one of the two counters itself, so the increment lands on
                // toneCombos for a CToneCodeCombo and on lists for any other combo.
                ++(qobject_cast<CToneCodeCombo*>(w) ? toneCombos : lists);
                combo->addItem("Entry");
                combo->setCurrentIndex(0);
                EXPECT_EQ(Value(w), "Entry");
            }
            // Checked after the entry is chosen, so a list that told its current entry as its name
            // would fail here.
            EXPECT_EQ(Name(w), name) << t->caption << " " << t->controls[i].id;
        }
    }
    EXPECT_GT(lists, 0);
    EXPECT_GT(toneCombos, 0);
}

std::string Description(QObject* object) {
    return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Description).toStdString();
}

// Where a control is, as a reader tells it after its name: the titles of the group boxes around it,
// the outermost first; a group box is named by its title.
TEST(TemplateAccessibility, AControlInAGroupBoxTellsTheGroupsTitleAsItsDescription) {
    struct Case {
        const CDialogTemplate& dialog;
        int id;
        const char* name;
        const char* description;
    };
    // The description tells equal names apart: 21900 and 21909 are both RX, one in Frequency and
    // one in C.Tone. Nested boxes are joined outermost first, so 22654 reads "5Tone, 5Tone
    // Signaling", and the Long box 22669 adds its row's RPT as a last part. A box leaves its own
    // title out: 22650 gives just 5Tone.
    const Case cases[] = {
        {MchDlgTemplate(kEditionLMR), 21928, "Frequency", ""},
        {MchDlgTemplate(kEditionLMR), 21900, "RX", "Frequency"},
        {MchDlgTemplate(kEditionLMR), 21909, "RX", "C.Tone"},
        {MchDlgTemplate(kEditionLMR), 21933, "Simplex", "Frequency"},
        {MchDlgTemplate(kEditionLMR), 21934, "Simplex", "C.Tone"},
        {MchDlgTemplate(kEditionLMR), 21913, "1", "Scan"},
        {MchDlgTemplate(kEditionLMR), 21952, "10", "Scan"},
        {MchDlgTemplate(kEditionLMR), 21924, "OFF", "Scrambler"},
        {MchDlgTemplate(kEditionLMR), 21923, "2Tone", ""},       // in a box without a title
        {MchDlgTemplate(kEditionLMR), 21947, "Wide/Narrow", ""}, // in no box
        {MchDlgTemplate(kEditionLMR), IDOK, "OK", ""},
        {MchDlgTemplate(kEditionPMR), 22650, "5Tone Signaling", "5Tone"},
        // The three "Long" boxes, one on each row of the same box, tell their row too.
        {MchDlgTemplate(kEditionPMR), 22669, "Long", "5Tone, 5Tone Signaling, RPT"},
        {MchDlgTemplate(kEditionPMR), 22670, "Long", "5Tone, 5Tone Signaling, STN"},
        {MchDlgTemplate(kEditionPMR), 22671, "Long", "5Tone, 5Tone Signaling, ID"},
        {MchDlgTemplate(kEditionPMR), 22654, "RPT", "5Tone, 5Tone Signaling"},
        {MchDlgTemplate(kEditionPMR), 22643, "Moni", "5Tone, SW Action"},
        {MchDlgTemplate(kEditionPMR), 22660, "1", "5Tone, RX C-No"},
        {MchDlgTemplate(kEditionPMR), 22617, "1", "Scan"},
        {ScanListTemplate(), kScanTextEdit, "Text", ""}, // named by its box: said once
        {Common1Template(), kC1TotTimer, "TOT Timer", "TOT"},
        {Common2Template(), 20310, "Type", "Scrambler"},
    };
    for (const Case& c : cases) {
        CTemplateDialog dialog(c.dialog);
        QWidget* w = dialog.Controls().Control(c.id);
        const std::string where = std::string(c.dialog.caption) + " " + std::to_string(c.id);
        EXPECT_EQ(Name(w), c.name) << where;
        EXPECT_EQ(Description(w), c.description) << where;
    }
}

// Opens the editors' dialogs and pages on a default document of each edition. They reach that
// document through shell, so they have to be gone before the fixture is.
class DialogAccessibility : public ::testing::TestWithParam<int> {
protected:
    DialogAccessibility() : document(GetParam()) {}
    // Every dialog of the editors, opened on the document.
    std::vector<std::unique_ptr<CTemplateDialog>> AllDialogs() {
        std::vector<std::unique_ptr<CTemplateDialog>> all;
        all.push_back(std::make_unique<CT7ZRMchDlg>(GetParam(), shell, 1, 1));
        all.push_back(std::make_unique<CT7ZRMakerReservedDlg>(shell));
        for (auto& tone : ToneEditorDialogs(shell)) all.push_back(std::move(tone));
        all.push_back(std::make_unique<CT7ZRDtmfAutodialDlg>(shell, 1));
        all.push_back(std::make_unique<CT7ZRDtmfSettingDlg>(shell));
        all.push_back(std::make_unique<CT7ZRCtoneDlg>(shell, 1));
        all.push_back(std::make_unique<CT7ZRScanListDlg>(shell, 1));
        all.push_back(std::make_unique<CT7ZRScanSettingDlg>(shell));
        // The tone dialogs arrive uninitialised, and the callers expect every dialog in the state
        // it has once opened.
        for (auto& dialog : all) dialog->InitDialog();
        return all;
    }

    // Each named control tells its name; a list, whatever entry it shows, tells its name and the entry.
    void ExpectNamed(CDialogControls& controls, int& lists) {
        for (const CControlTemplate& c : controls.Template().controls) {
            if (c.id == -1) continue; // a frame nothing addresses
            QWidget* w = controls.Control(c.id);
            // Taken from the widget and not from the template, because loading can change a name,
            // as with ID Out (DTMF) on the Common 1 page in LMR.
            const std::string name = w->accessibleName().toStdString();
            const std::string where = std::string(controls.Template().caption) + " " + std::to_string(c.id);
            if (IsFocusable(c.kind)) {
                EXPECT_FALSE(name.empty()) << where;
            }
            if (name.empty()) continue;
            EXPECT_EQ(Name(w), name) << where;
            auto* combo = qobject_cast<QComboBox*>(w);
            if (!combo) continue;
            ++lists;
            EXPECT_EQ(Value(w), combo->currentText().toStdString()) << where;
            // An editable list may show text that is no entry, and one with fewer than two entries
            // has nothing to change to.
            if (combo->isEditable() || combo->count() < 2) continue;
            // Moves on one entry and wraps: of three entries, 2 goes to 0, and with none chosen -1
            // goes to 0 as well. The value must follow while the name stays.
            combo->setCurrentIndex((combo->currentIndex() + 1) % combo->count());
            EXPECT_EQ(Value(w), combo->currentText().toStdString()) << where;
            EXPECT_EQ(Name(w), name) << where;
        }
    }

    // Pages are only added here; the caller has to activate each one before checking it, since
    // that is when it loads.
    void AddPages(CT7ZRCommonPropSheet& sheet) {
        sheet.AddPage(std::make_unique<CT7ZRKeyDispPropPage>(shell));
        sheet.AddPage(std::make_unique<CT7ZRSetModePropPage>(shell));
        sheet.AddPage(std::make_unique<CT7ZRCommon1PropPage>(shell));
        sheet.AddPage(std::make_unique<CT7ZRCommon2PropPage>(shell));
        sheet.AddPage(std::make_unique<CT7ZRExpertPropPage>(shell));
        sheet.AddPage(std::make_unique<CT7ZRCharEditPropPage>(shell));
    }

    CTestDocument document;
    // Initialised from document, so it has to be declared after it.
    ShellContext shell = document.Shell();
};

TEST_P(DialogAccessibility, EveryControlOfTheOpenedDialogsTellsItsName) {
    int lists = 0;
    // The loop keeps the returned vector, and with it the dialogs, alive to its end.
    for (auto& dialog : AllDialogs()) {
        EXPECT_EQ(Name(dialog.get()), dialog->Controls().Template().caption);
        ExpectNamed(dialog->Controls(), lists);
    }
    EXPECT_GT(lists, 0);
}

TEST_P(DialogAccessibility, EveryControlOfTheShownPagesTellsItsName) {
    CT7ZRCommonPropSheet sheet;
    AddPages(sheet);
    int lists = 0;
    for (int i = 0; i < sheet.GetPageCount(); ++i) {
        sheet.SetActivePage(i);
        ExpectNamed(dynamic_cast<CFormPage&>(*sheet.GetPage(i)).Controls(), lists);
    }
    EXPECT_GT(lists, 0);
}

// So no two controls that the keyboard reaches in a dialog or page sound alike: name and description
// differ.
void ExpectNoneAlike(CDialogControls& controls) {
    // Maps each pair of name and description to the first control that has it. A new map per call
    // lets different dialogs use the same pair.
    std::map<std::pair<std::string, std::string>, int> heard;
    for (const CControlTemplate& c : controls.Template().controls) {
        if (!IsFocusable(c.kind)) continue;
        QWidget* w = controls.Control(c.id);
        // emplace leaves an existing pair as it is, so on a clash at->second is still the id of
        // the earlier control and the message names both.
        auto [at, fresh] = heard.emplace(std::pair(Name(w), Description(w)), c.id);
        EXPECT_TRUE(fresh) << controls.Template().caption << ": " << c.id << " sounds like " << at->second
                           << " (" << at->first.first << "; " << at->first.second << ")";
    }
}

TEST_P(DialogAccessibility, NoTwoControlsOfADialogOrPageSoundAlike) {
    for (auto& dialog : AllDialogs()) ExpectNoneAlike(dialog->Controls());
    CT7ZRCommonPropSheet sheet;
    AddPages(sheet);
    for (int i = 0; i < sheet.GetPageCount(); ++i) {
        sheet.SetActivePage(i);
        ExpectNoneAlike(dynamic_cast<CFormPage&>(*sheet.GetPage(i)).Controls());
    }
}

TEST_P(DialogAccessibility, AToneComboTellsTheCodeTypedAsItsValueAndKeepsItsName) {
    CT7ZRMchDlg dialog(GetParam(), shell, 1, 1);
    dialog.InitDialog();
    dialog.show();
    CToneCodeCombo* tone = nullptr;
    for (const CControlTemplate& c : dialog.Controls().Template().controls)
        if (c.kind == ControlKind::ToneCombo && !tone) tone = dialog.Controls().ToneCombo(c.id);
    ASSERT_NE(tone, nullptr);
    const std::string name = tone->accessibleName().toStdString();
    ASSERT_FALSE(name.empty());
    // A disabled widget takes no keys, and loading may have left this one disabled.
    tone->setEnabled(true);
    tone->setEditText("");
    // The keys go to the list itself; an editable QComboBox passes them on to its line edit.
    QTest::keyClicks(tone, "023N");
    EXPECT_EQ(Value(tone), "023N");
    EXPECT_EQ(Name(tone), name);
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(tone);
    // Stops the test if the count differs, since child(1) is used next. That second child must be
    // the line edit in which the code is typed.
    ASSERT_EQ(a->childCount(), 2);
    EXPECT_EQ(a->child(1)->object(), tone->lineEdit());
}

// Runs each test once per edition, with PMR or LMR at the end of its name.
INSTANTIATE_TEST_SUITE_P(Editions, DialogAccessibility, ::testing::Values(kEditionLMR, kEditionPMR),
                         [](const auto& info) { return info.param == kEditionPMR ? "PMR" : "LMR"; });

} // namespace
