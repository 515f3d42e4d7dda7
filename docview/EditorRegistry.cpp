/*
 * Holds four maps from slot number to factory: sheets, pages, setting dialogs and print routines.
 * Registering checks the number before it touches the map, and throws on one out of range; looking
 * up never throws and gives null for a slot that was not filled. The factories are only stored
 * here, and the caller runs them.
 */
#include "docview/EditorRegistry.h"

#include "docview/CommonPropSheet.h"

#include <QDialog>

#include <stdexcept>
#include <string>

namespace {
void Check(bool ok, const char* what, int n) {
    if (!ok) throw std::logic_error(std::string("no ") + what + " slot " + std::to_string(n));
}

// An empty std::function counts as missing, so a non-null result can be called. It points into the
// map: other registrations leave it valid, and registering the same key again replaces the factory
// behind it.
template <class Map> const typename Map::mapped_type* Lookup(const Map& map, int key) {
    auto it = map.find(key);
    return it == map.end() || !it->second ? nullptr : &it->second;
}
} // namespace

// Two separate ranges: 47 alone and 51-55, so 48-50 are refused.
bool CEditorRegistry::IsSettingDialogItem(int n) {
    return n == kItemMakerReserved || (n >= kItemDtmfSetting && n <= kItem5ToneSetting);
}

// Page 46 is the one common-setting page left out: 41-45 pass here, and 47 and 51-55 through the
// dialog test.
bool CEditorRegistry::IsPrintSettingsSection(int n) {
    return (n >= kItemKeyDisp && n <= kItemExpert) || IsSettingDialogItem(n);
}

// Slot 0, the empty placeholder view, takes no factory. A second registration of a slot replaces
// the first.
void CEditorRegistry::RegisterSheet(int viewIndex, SheetFactory factory) {
    Check(viewIndex >= kViewMchLMR && viewIndex < kListViewCount, "sheet", viewIndex);
    sheets_[viewIndex] = std::move(factory);
}

void CEditorRegistry::RegisterPage(int page, PageFactory factory) {
    Check(page >= 0 && page < kCommonPageCount, "page", page);
    pages_[page] = std::move(factory);
}

void CEditorRegistry::RegisterSettingDialog(int item, DialogFactory factory) {
    Check(IsSettingDialogItem(item), "setting dialog", item);
    dialogs_[item] = std::move(factory);
}

void CEditorRegistry::RegisterPrintSettings(int section, PrintFactory factory) {
    Check(IsPrintSettingsSection(section), "print", section);
    printers_[section] = std::move(factory);
}

const CEditorRegistry::SheetFactory* CEditorRegistry::Sheet(int viewIndex) const {
    return Lookup(sheets_, viewIndex);
}
const CEditorRegistry::PageFactory* CEditorRegistry::Page(int page) const {
    return Lookup(pages_, page);
}
const CEditorRegistry::DialogFactory* CEditorRegistry::SettingDialog(int item) const {
    return Lookup(dialogs_, item);
}
const CEditorRegistry::PrintFactory* CEditorRegistry::PrintSettings(int section) const {
    return Lookup(printers_, section);
}
