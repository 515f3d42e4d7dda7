#pragma once
// The print routine of a settings page or setting dialog (tree items 41-45, 47, 51-55).
//
// How an editor plugs in: the page's or dialog's Qt-free form implements IPrintSettings and is
// registered once in program/Editors.cpp:
//     registry.RegisterPrintSettings(kItemCommon1, [](CNode& root, int edition) { return
//     std::make_unique<CCommon1Form>(root, edition); });
// The print manager makes the object for one section (no window), starts a page, draws the header
// and footer, then calls PrintSettings with the job font selected and area = the body left between
// header and footer; the routine draws everything on this one page (rows of DrawCell from the area's
// top-left corner, the first row blank) and starts and ends no page. It reads the settings from the
// tree, never from controls.
#include "docview/print/PrinterDC.h"

class IPrintSettings {
public:
    virtual ~IPrintSettings() = default;
    virtual void PrintSettings(CPrinterDC& dc, CRect area) = 0;
};
