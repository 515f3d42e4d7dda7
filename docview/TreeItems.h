#pragma once
// Tree item numbers: the program-wide key of a table (1-40), a page of the common settings (41-46) or
// a setting dialog (47, 51-55), shared by the navigation tree, the list frame, the main frame, the
// print manager and the editors; 56-61 are the print manager's group codes.
enum TreeItem : int {
    kItemBank1LMR = 1, // 1-16: the LMR channel sheet on bank 1-16
    kItemBank16LMR = 16,
    kItemBank1PMR = 17, // 17-32: the PMR channel sheet on bank 1-16
    kItemBank16PMR = 32,
    kItemDtmf = 33,
    kItemCtone = 34,
    kItemScanList = 35,
    kItem2ToneRx = 36,
    kItem5ToneRx = 37,
    kItem5ToneTx = 38,
    kItem5ToneFormat = 39,
    kItem5ToneUserTone = 40,
    kItemKeyDisp = 41, // 41-46: common-setting page 0-5
    kItemSetMode = 42,
    kItemCommon1 = 43,
    kItemCommon2 = 44,
    kItemExpert = 45,
    kItemCharEdit = 46,
    kItemMakerReserved = 47,
    kItemDtmfSetting = 51,
    kItemScanSetting = 52,
    kItem2ToneTxCode = 53,
    kItem2ToneSetting = 54,
    kItem5ToneSetting = 55,
    // Print groups
    kPrintCommon = 56,   // 41-45
    kPrintDtmf = 57,     // 33, 51
    kPrintScanList = 58, // 35, 52
    kPrint2Tone = 59,    // 36, 53, 54
    kPrint5Tone = 60,    // 37-40, 55
    kPrintAll = 61,      // everything of the current edition
    // Folders and the root of the navigation tree
    kFolderCommon = 256,
    kFolderMemory = 257,
    kFolderDtmf = 259,
    kFolderScanList = 260,
    kFolder2Tone = 261,
    kFolder5Tone = 262,
    kItemRoot = 304,
};

// The list frame's views, by index.
enum ListViewIndex : int {
    kViewNull = 0, // the empty placeholder
    kViewMchLMR = 1,
    kViewMchPMR = 2,
    kViewDtmf = 3,
    kViewCtone = 4,
    kViewScanList = 5,
    kView2ToneRx = 6,
    kView5ToneRx = 7,
    kView5ToneTx = 8,
    kView5ToneFormat = 9,
    kView5ToneUserTone = 10,
    kListViewCount = 11,
};

// The pages of the common-setting property sheet, in their order.
enum CommonPage : int {
    kPageKeyDisp = 0,
    kPageSetMode = 1,
    kPageCommon1 = 2,
    kPageCommon2 = 3,
    kPageExpert = 4,
    kPageCharEdit = 5,
    kCommonPageCount = 6,
};

// The view index of a table's tree item number (1-40), or -1.
constexpr int ViewIndexOfItem(int item) {
    if (item >= kItemBank1LMR && item <= kItemBank16LMR) return kViewMchLMR;
    if (item >= kItemBank1PMR && item <= kItemBank16PMR) return kViewMchPMR;
    if (item >= kItemDtmf && item <= kItem5ToneUserTone) return item - 30;
    return -1;
}
// The bank (1-16) of a channel table's item number, else 0.
constexpr int BankOfItem(int item) {
    if (item >= kItemBank1LMR && item <= kItemBank16LMR) return item;
    if (item >= kItemBank1PMR && item <= kItemBank16PMR) return item - 16;
    return 0;
}

// The title of a table (33-40) in the caption strip; empty for others.
constexpr const char* TableTitle(int item) {
    switch (item) {
    case kItemDtmf:
        return "DTMF Autodial";
    case kItemCtone:
        return "Continuous Tone";
    case kItemScanList:
        return "Scan List";
    case kItem2ToneRx:
        return "2Tone:RX Code";
    case kItem5ToneRx:
        return "5Tone:RX Code";
    case kItem5ToneTx:
        return "5Tone:TX Code";
    case kItem5ToneFormat:
        return "5Tone:Format";
    case kItem5ToneUserTone:
        return "5Tone:User Tone";
    default:
        return "";
    }
}

// The title of a settings page or setting dialog (41-45, 47, 51-55): the dialog's caption and the
// top left of its printed page; empty for others.
constexpr const char* SectionTitle(int item) {
    switch (item) {
    case kItemKeyDisp:
        return "Key & Display Assign";
    case kItemSetMode:
        return "Set Mode";
    case kItemCommon1:
        return "Common 1";
    case kItemCommon2:
        return "Common 2";
    case kItemExpert:
        return "Expert";
    case kItemMakerReserved:
        return "Maker Reserved";
    case kItemDtmfSetting:
        return "DTMF Setting";
    case kItemScanSetting:
        return "Scan Setting";
    case kItem2ToneTxCode:
        return "2Tone TX Code";
    case kItem2ToneSetting:
        return "2Tone Setting";
    case kItem5ToneSetting:
        return "5Tone Setting";
    default:
        return "";
    }
}
