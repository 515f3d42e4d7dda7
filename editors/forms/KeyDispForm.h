#pragma once
// The Key & Display Assign page of the Common Setting sheet: the functions of the eight programmable
// keys for conventional and SmarTrunk operation, and the display items of "CommonSet.KeyDisp".
#include "docview/print/PrintSettings.h"
#include "editors/forms/ComboList.h"
#include "editors/forms/DialogTemplate.h"
#include "editors/forms/Form.h"
#include "editors/forms/TextFilter.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

class CNode;

// Page 29002 "Key && Display Assign  ".
const CDialogTemplate& KeyDispTemplate();

// The eight programmable keys, in the page's row order F0, F1, F2, F3, P0, P1, P2, P3.
inline constexpr int kKeyCount = 8;

enum KeyDispControl : int {
    kKdOpeningText = 20223,
    kKdRfPowerSelection = 20221,
    kKdMrCodeDisplayLabel = 20234,
    kKdMrCodeDisplay = 20235,
    kKdRotarySelector = 20237,
};

class CT7ZRKeyDispForm : public CForm {
public:
    explicit CT7ZRKeyDispForm(int edition) : edition_(edition) {}

    // The conventional lists are the edition's; the LMR list calls the monitor key "Moni", which the
    // key nodes call "Moni(Audi)".
    void Load(CNode& root) override;
    // Two keys on one option output share its level bit in the image: the first of them in row order
    // gives its level to the others before the keys are stored.
    void Store(CNode& root) override;
    void Exchange(IDataExchange& dx) override;
    // MR/Code Display exists only in PMR (hidden in LMR, where it still stores what it loaded).
    bool IsVisible(int id) const override;
    // The opening text: printable characters, 24 symbols.
    static std::vector<std::pair<int, TextFilter>> Filters();

    std::array<CComboList, kKeyCount> conv, smTr; // in row order
    std::string openingText;
    CComboList rfPowerSelection, mrCodeDisplay, rotarySelector;

private:
    void MatchOptionLevels();

    int edition_;
};

// The accessible names of the key lists, which have a column head and a row label: "Conventional F0".
std::vector<std::pair<int, std::string>> KeyListNames();

// The text the key nodes give a conventional list entry (the LMR list's "Moni" is "Moni(Audi)").
std::string KeyNodeText(const std::string& listText);

// The Key & Display Assign page's printout (from the tree, without a window): the keys as the nodes
// hold them ("Moni(Audi)"), MR/Code Display only in PMR.
class CT7ZRKeyDispPrint : public IPrintSettings {
public:
    CT7ZRKeyDispPrint(CNode& root, int edition) : root_(root), edition_(edition) {}
    void PrintSettings(CPrinterDC& dc, CRect area) override;

private:
    CNode& root_;
    int edition_;
};
