// The program itself registers a real editor in every place the shell offers one: no tree item,
// page or printed section falls back to a stand-in.
#include "docview/EditorRegistry.h"
#include "program/Editors.h"

#include <gtest/gtest.h>

TEST(EveryEditor, EverySlotPageDialogAndPrintedSectionHasItsEditor) {
    CEditorRegistry registry;
    RegisterEditors(registry);
    for (int view = kViewMchLMR; view <= kView5ToneUserTone; ++view)
        EXPECT_NE(registry.Sheet(view), nullptr) << "list frame slot " << view;
    for (int page = kPageKeyDisp; page <= kPageCharEdit; ++page)
        EXPECT_NE(registry.Page(page), nullptr) << "common setting page " << page;
    int dialogs = 0, sections = 0;
    for (int n = 0; n < 100; ++n) {
        if (CEditorRegistry::IsSettingDialogItem(n)) {
            ++dialogs;
            EXPECT_NE(registry.SettingDialog(n), nullptr) << "setting dialog " << n;
        }
        if (CEditorRegistry::IsPrintSettingsSection(n)) {
            ++sections;
            EXPECT_NE(registry.PrintSettings(n), nullptr) << "printed section " << n;
        }
    }
    EXPECT_EQ(dialogs, 6);   // 47, 51-55
    EXPECT_EQ(sections, 11); // 41-45, 47, 51-55
}
