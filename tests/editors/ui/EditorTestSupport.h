#pragma once
// What the editors' view tests stand on: a light document of the framework (the model's hub alone,
// no transfers, no files) on the default settings of an edition, the scripted modal seam driving
// template dialogs, and a main frame and private settings for the table sheets.
#include "docview/Document.h"
#include "docview/TableView.h"
#include "editors/ui/ListSheet.h"
#include "editors/ui/TemplateDialog.h"
#include "editors/ui/ToneDialogs.h"
#include "model/CloneManager.h"
#include "model/ModelManager.h"
#include "model/Shell.h"
#include "tests/support/ViewRig.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// Starts unmodified on the defaults of its edition; its questions go to prompt (none: refused).
class CTestDocument : public CDocument, public IDocument {
public:
    explicit CTestDocument(int edition = kEditionLMR, IPrompt* prompt = nullptr)
        : prompt_(prompt), hub_(CreateT7ZRHub(Shell())) {
        hub_->model->SetModel(edition, 0);
        hub_->ResetToDefaults();
        Root().ClearModifiedTree();
    }
    CCloneManager& Hub() { return *hub_; }
    ShellContext Shell() { return {prompt_, this}; }
    CNode& Root() const { return *hub_->radioData->GetRoot(); }

    void SetModifiedFlag(bool flag) override { modified = flag; }
    bool IsModifiedFlag() const override { return modified; }
    // The own flag or a change mark anywhere in the tree, as the program's document counts.
    bool IsModified() const override { return modified || Root().IsModifiedTree(); }
    void RunFileNew() override {}
    CCloneManager* GetHub() override { return hub_.get(); }
    void UpdateAllViews() override { CDocument::UpdateAllViews(nullptr, nullptr); }

    bool modified = false;

private:
    IPrompt* prompt_;
    std::unique_ptr<CT7ZRCloneManager> hub_;
};

// Every dialog of the tone editors, made on the document of `shell` (not yet initialised).
inline std::vector<std::unique_ptr<CTemplateDialog>> ToneEditorDialogs(const ShellContext& shell) {
    std::vector<std::unique_ptr<CTemplateDialog>> all;
    all.push_back(std::make_unique<CT7ZR2ToneRxCodeDlg>(shell, 1));
    all.push_back(std::make_unique<CT7ZR2ToneTxCodeDlg>(shell));
    all.push_back(std::make_unique<CT7ZR2ToneSettingDlg>(shell));
    all.push_back(std::make_unique<CT7ZR5ToneRxCodeDlg>(shell, 1));
    all.push_back(std::make_unique<CT7ZR5ToneTxCodeDlg>(shell, 1));
    all.push_back(std::make_unique<CT7ZR5ToneFormatDlg>(shell, 0));
    all.push_back(std::make_unique<CT7ZR5ToneUserToneDlg>(shell, 0));
    all.push_back(std::make_unique<CT7ZR5ToneSettingDlg>(shell));
    return all;
}

// A dialog handler of CScriptedModal for a template dialog: script drives it and gives its answer
// (usually d.Press(IDOK)).
inline CScriptedModal::DialogHandler Script(std::function<int(CTemplateDialog&)> script) {
    return [script = std::move(script)](QDialog& dialog) {
        return script(static_cast<CTemplateDialog&>(dialog));
    };
}

// A main frame that shows the sheet under test (its member shown) and keeps its position text.
using CShowingFrame = CFakeShellFrame;

// A light document with a main frame that shows the sheet under test, on private settings.
class CSheetRig {
public:
    using Texts = std::vector<std::string>;

    void UseEdition(int edition) { document.GetHub()->model->SetModel(edition, 1); }
    // A sheet shown, active and focused as the list frame shows it, its rows loaded.
    template <class Sheet> std::unique_ptr<Sheet> MakeSheet() {
        auto sheet = std::make_unique<Sheet>(context);
        frame.shown = sheet.get();
        sheet->resize(800, 600);
        sheet->show();
        QApplication::setActiveWindow(sheet.get());
        sheet->setFocus();
        sheet->OnInitialUpdate();
        return sheet;
    }
    static Texts Row(const CListSheet& sheet, int row) {
        Texts cells;
        for (int c = 0; c < sheet.GetColumnCount(); ++c) cells.push_back(sheet.GetCellText(row, c));
        return cells;
    }
    // The column titles as the header shows them.
    static Texts Headers(const CListSheet& sheet) {
        Texts titles;
        for (int c = 0; c < sheet.GetColumnCount(); ++c)
            titles.push_back(
                sheet.Model().headerData(c, Qt::Horizontal, Qt::DisplayRole).toString().toStdString());
        return titles;
    }
    // Whether the sheet takes command id and has it enabled.
    static bool Enabled(CListSheet& sheet, int id) {
        CCmdUI ui(id);
        EXPECT_TRUE(sheet.OnCmdMsg(id, &ui)) << id;
        return ui.IsEnabled();
    }

    CTestEnvironment env;
    CScriptedPrompt prompt;
    CShowingFrame frame;
    CTestDocument document{kEditionLMR, &prompt};
    CViewContext context{document, frame, env.Profile(), document.Shell()};
};

// Every control the keyboard reaches is in the tab chain in the template's order and has its label's
// text as its accessible name (the dialog opened, shown or not).
inline void ExpectNamedAndReachable(CTemplateDialog& dialog) {
    const CDialogTemplate& t = dialog.Controls().Template();
    std::vector<QWidget*> focusable;
    for (size_t i = 0; i < t.controls.size(); ++i) {
        const CControlTemplate& c = t.controls[i];
        if (!IsFocusable(c.kind)) continue;
        QWidget* w = dialog.Controls().Control(c.id);
        const std::string where = std::string(t.caption) + " " + std::to_string(c.id);
        EXPECT_TRUE(w->focusPolicy() & Qt::TabFocus) << where;
        focusable.push_back(w);
        const std::string name = AccessibleName(t, static_cast<int>(i));
        EXPECT_FALSE(name.empty()) << where;
        EXPECT_EQ(w->accessibleName().toStdString(), name) << where;
        // A list tells its label by the labelled-by relation too (its name, the label as well, comes from
        // the program's own combo interface and is held in the dialog accessibility test).
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        ASSERT_NE(a, nullptr) << where;
        if (qobject_cast<QComboBox*>(w)) {
            auto labels = a->relations(QAccessible::Label);
            ASSERT_EQ(labels.size(), 1) << where;
            EXPECT_EQ(labels.front().first->text(QAccessible::Name).toStdString(), name) << where;
        } else {
            EXPECT_EQ(a->text(QAccessible::Name).toStdString(), name) << where;
        }
    }
    if (focusable.empty()) return;
    // The edit inside an editable list is part of the list, not a stop of its own.
    auto stop = [&](QWidget* widget) {
        return widget->focusPolicy() != Qt::NoFocus &&
               std::find(focusable.begin(), focusable.end(), widget->parentWidget()) == focusable.end();
    };
    QWidget* w = focusable.front();
    for (size_t k = 1; k < focusable.size(); ++k) {
        do w = w->nextInFocusChain();
        while (!stop(w));
        EXPECT_EQ(w, focusable[k]) << t.caption << " tab stop " << k;
    }
}

// Every label, button and box shows its text whole.
inline void ExpectTextsShowWhole(CTemplateDialog& dialog) {
    const CDialogTemplate& t = dialog.Controls().Template();
    for (const CControlTemplate& c : t.controls) {
        if (c.id == -1) continue; // nothing addresses it
        QWidget* w = dialog.Controls().Control(c.id);
        const std::string where = std::string(t.caption) + " " + std::to_string(c.id);
        if (auto* label = qobject_cast<QLabel*>(w)) {
            QRect need = label->fontMetrics().boundingRect(QRect(0, 0, label->width(), 1000),
                                                           Qt::TextWordWrap, label->text());
            EXPECT_LE(need.width(), label->width()) << where;
            EXPECT_LE(need.height(), label->height()) << where;
        } else if (c.kind == ControlKind::Button) {
            EXPECT_LE(w->fontMetrics().horizontalAdvance(static_cast<QAbstractButton*>(w)->text()) + 8,
                      w->width())
                << where;
        } else if (auto* box = qobject_cast<QAbstractButton*>(w)) {
            // The room beside the indicator (the size hint asks a focus frame's margin besides).
            QStyleOptionButton option;
            option.initFrom(box);
            option.text = box->text();
            const auto room = qobject_cast<QRadioButton*>(box) ? QStyle::SE_RadioButtonContents
                                                               : QStyle::SE_CheckBoxContents;
            EXPECT_LE(box->fontMetrics().horizontalAdvance(box->text()),
                      box->style()->subElementRect(room, &option, box).width())
                << where;
        }
    }
}
