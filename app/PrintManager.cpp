/*
 * Prints a chosen part of the document as one print job. The print code is first expanded into an
 * ordered list of section numbers, which are then printed one after another. Table sections are
 * printed by their own sheet, shown for that purpose in the list frame, while settings sections
 * get a page here, filled by a routine from the registry.
 */
#include "app/PrintManager.h"

#include "app/ListFrame.h"
#include "docview/EditorRegistry.h"
#include "model/ModelManager.h"
#include "model/StringTable.h"

#include <QCoreApplication>

std::vector<int> PrintSectionsOf(int code, int edition) {
    // The PMR edition numbers its banks 16 higher: bank 5 is section 21 there and section 5
    // otherwise.
    const int bank0 = edition == kEditionPMR ? 16 : 0;
    switch (code) {
    case kPrintAll: {
        std::vector<int> all = {kItemKeyDisp, kItemSetMode, kItemCommon1, kItemCommon2, kItemExpert};
        for (int bank = 1; bank <= 16; ++bank) all.push_back(bank0 + bank);
        all.insert(all.end(), {kItemDtmf, kItemDtmfSetting, kItemCtone, kItemScanList, kItemScanSetting});
        if (edition == kEditionPMR)
            all.insert(all.end(),
                       {kItem5ToneRx, kItem5ToneTx, kItem5ToneFormat, kItem5ToneUserTone, kItem5ToneSetting});
        else
            all.insert(all.end(), {kItem2ToneRx, kItem2ToneTxCode, kItem2ToneSetting});
        return all;
    }
    case kPrintCommon:
        return {kItemKeyDisp, kItemSetMode, kItemCommon1, kItemCommon2, kItemExpert};
    case kPrintDtmf:
        return {kItemDtmf, kItemDtmfSetting};
    case kPrintScanList:
        return {kItemScanList, kItemScanSetting};
    case kPrint2Tone:
        return {kItem2ToneRx, kItem2ToneTxCode, kItem2ToneSetting};
    case kPrint5Tone:
        return {kItem5ToneRx, kItem5ToneTx, kItem5ToneFormat, kItem5ToneUserTone, kItem5ToneSetting};
    // A code that names no group is taken as the number of a single section.
    default:
        return {code};
    }
}

CPrintManager::CPrintManager(CPrinterDC& dc, CT7ZRListFrame& list, const CEditorRegistry& registry,
                             CNode& root)
    : dc_(dc), list_(list), registry_(registry), root_(root) {}

void CPrintManager::Print(int code, int edition) {
    // When the job can't be started nothing is printed, and EndDoc isn't called either.
    if (!dc_.StartDoc(kPrintDocumentName)) return;
    const CRect page = dc_.GetPageRect();
    for (int number : PrintSectionsOf(code, edition)) {
        PrintSection(page, number, edition);
        // The screen follows the tables while they print; nothing the user does is taken meanwhile.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    dc_.EndDoc();
}

void CPrintManager::PrintSection(CRect page, int number, int edition) {
    if (number >= kItemBank1LMR && number <= kItem5ToneUserTone) {
        // The sheet must be the active view to print, so the shown item is remembered here and
        // shown again afterwards, even if there was no sheet to print.
        const int shown = list_.GetCurrentItem();
        list_.ShowViewNoReload(number);
        if (CTableView* sheet = list_.GetActiveView()) sheet->PrintList(dc_, page);
        list_.ShowView(shown);
        return;
    }
    // A number that is neither a table nor a settings section is skipped without using a page.
    if (!CEditorRegistry::IsPrintSettingsSection(number)) return;
    std::unique_ptr<IPrintSettings> routine;
    // With no routine registered, the page still comes out with its header and footer but no body.
    if (const CEditorRegistry::PrintFactory* factory = registry_.PrintSettings(number))
        routine = (*factory)(root_, edition);
    dc_.StartPage();
    CRect body = page;
    dc_.PrintHeaderFooter(body, SectionTitle(number), kPrintHeaderRight, "", kPrintFooterRight, true);
    if (routine) routine->PrintSettings(dc_, body);
    dc_.EndPage();
}
