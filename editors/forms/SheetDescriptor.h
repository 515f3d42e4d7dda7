#pragma once
// The static record that configures a table sheet (editors/ui/ListSheet.h says how a sheet is
// declared):
//
//     inline constexpr ColumnDescriptor kCtoneColumns[] = {
//         // title  format        default min  max  text  back  print width ("W"s)
//         {"No.", LVCFMT_RIGHT, 40,     40,  100, -1,   -1,   3},
//         {"RX",  LVCFMT_LEFT,  55,     30,  200, -1,   -1,   6},
//         {"TX",  LVCFMT_LEFT,  55,     30,  200, -1,   -1,   6},
//     };
//     inline constexpr SheetDescriptor kCtoneSheet{"Continuous Tone", 9, "Column_CtoneSheet", 132,
//                                                  kCtoneColumns};
#include "docview/print/PrinterDC.h"

#include <span>

struct ColumnDescriptor {
    const char* title;
    int format;       // LVCFMT_LEFT, LVCFMT_RIGHT or LVCFMT_CENTER, on screen and on paper
    int defaultWidth; // pixels, when the settings hold no width
    int minWidth;     // a stored width below it is raised to it when the sheet is made
    int maxWidth;     // a stored width above it is lowered to it when the sheet is made
    int textColor;    // 0x00BBGGRR of the text in unselected rows; -1 the list's own
    int backColor;    // 0x00BBGGRR of the background in unselected rows; -1 the list's own
    int printWidth;   // on paper, in widths of the letter "W" of the print font
};

struct SheetDescriptor {
    const char* title;          // the title of a printed page
    int rowCount;               // rows made with the sheet
    const char* profileSection; // settings section of the column widths ("Column_CtoneSheet")
    int contextMenu;            // 131 (the channel sheets), 132 (the others) or 0 for none
    std::span<const ColumnDescriptor> columns;
};

// The context menus' ids.
inline constexpr int kSheetMenuChannels = 131;
inline constexpr int kSheetMenuOthers = 132;
