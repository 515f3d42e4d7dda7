#pragma once
// The console's items: one line each, with a value within limits, an optional bar, the image byte
// it lives in and the adjust sub-command that sends it.
#include "adjust/core/AdjustView.h"
#include "adjust/core/CmcEeprom.h"

#include <string>
#include <vector>

class clsConsole;
class clsCmcKdt3Sequence;

// The model side of the items (draws, sends and runs the Enter action of the items that ask).
class IConsoleEvents {
public:
    virtual ~IConsoleEvents() = default;
    // The returned text becomes the whole row, title included, in place of DefaultString.
    virtual std::string ConsEv_Disp(clsConsole& console, int index, int16_t evNo, int16_t val) = 0;
    virtual void ConsEv_SendE8(clsConsole& console, int index, int16_t evNo, int16_t val) = 0;
    virtual void ConsEv_Enter(clsConsole& console, int index, int16_t evNo, int16_t val) = 0;
    // Called after a built-in E8 command with the item's WaitAfterE8; a handler behind
    // ConsEv_SendE8 has to arrange its own wait.
    virtual void set_WaitE8Required(int32_t ms) = 0;
};

// In the address, command and event fields a negative number means not used. A new item therefore
// draws the default text, sends nothing and touches no image byte.
struct ConsoleItem {
    std::string Title;
    int16_t Value = 0;
    int16_t Min = 0;
    int16_t Max = 255;
    bool BarExist = false;
    bool LoopVal = false;
    int32_t WaitAfterE8 = 200;
    int32_t EeAdr = -1;
    // Matters for reading only: byte 254 then reads as -2. Writing stores the low byte, so -2 goes
    // back as 254.
    bool EeDataSigned = false;
    int16_t E8Command = -1;
    int16_t Event_Disp = -1;
    int16_t Event_SendE8 = -1;
    int16_t Event_Enter = -1;
    // Raised by set_Value; it stays up until set_flgChanged(i, false) takes it down.
    bool flgChanged = false;
    bool flgEnterOn = false;
};

class clsConsole {
public:
    static constexpr int16_t kBarWidth = 20;

    // The lines are drawn in myListBox; myEventClass draws, sends and runs the Enter action of the
    // items that ask for it (and is told the pause after each plain adjust command); myKdt3Seq
    // sends the values; myEeprom is the image the values come from and go back to. None of them is
    // called while the console is being made.
    clsConsole(IListBox& myListBox, IConsoleEvents& myEventClass, clsCmcKdt3Sequence& myKdt3Seq,
               clsCmcEeprom& myEeprom)
        : myListBox_(myListBox), myEventClass_(myEventClass), myKdt3Seq_(myKdt3Seq), myEeprom_(myEeprom) {}

    void Clear();
    void AddItem();
    int16_t ListCount() const { return static_cast<int16_t>(items_.size()); }

    // Members of item i. An index outside the list reads as a new item and writes nothing.
    const ConsoleItem& Item(int i) const;
    // The reference points into the item list, so AddItem or Clear can leave it dangling; copy the
    // title to keep it longer.
    const std::string& Title(int i) const { return Item(i).Title; }
    void set_Title(int i, const std::string& title);
    int16_t Value(int i) const { return Item(i).Value; }
    void set_Value(int i, int v);
    int16_t Min(int i) const { return Item(i).Min; }
    void set_Min(int i, int16_t v);
    int16_t Max(int i) const { return Item(i).Max; }
    void set_Max(int i, int16_t v);
    int16_t Event_Disp(int i) const { return Item(i).Event_Disp; }
    void set_Event_Disp(int i, int16_t ev);
    bool flgChanged(int i) const { return Item(i).flgChanged; }
    void set_flgChanged(int i, bool on);
    bool flgEnterOn(int i) const { return Item(i).flgEnterOn; }
    void set_flgEnterOn(int i, bool on);
    bool BarExist(int i) const { return Item(i).BarExist; }
    // This setter and the similar ones below do not redraw. A bar switched on here shows at the
    // next Disp of the item.
    void set_BarExist(int i, bool on) {
        if (Ok(i)) items_[i].BarExist = on;
    }
    bool LoopVal(int i) const { return Item(i).LoopVal; }
    void set_LoopVal(int i, bool on) {
        if (Ok(i)) items_[i].LoopVal = on;
    }
    int32_t WaitAfterE8(int i) const { return Item(i).WaitAfterE8; }
    void set_WaitAfterE8(int i, int32_t ms) {
        if (Ok(i)) items_[i].WaitAfterE8 = ms;
    }
    int32_t EeAdr(int i) const { return Item(i).EeAdr; }
    void set_EeAdr(int i, int32_t adr) {
        if (Ok(i)) items_[i].EeAdr = adr;
    }
    bool EeDataSigned(int i) const { return Item(i).EeDataSigned; }
    void set_EeDataSigned(int i, bool on) {
        if (Ok(i)) items_[i].EeDataSigned = on;
    }
    int16_t E8Command(int i) const { return Item(i).E8Command; }
    void set_E8Command(int i, int16_t c) {
        if (Ok(i)) items_[i].E8Command = c;
    }
    int16_t Event_SendE8(int i) const { return Item(i).Event_SendE8; }
    void set_Event_SendE8(int i, int16_t ev) {
        if (Ok(i)) items_[i].Event_SendE8 = ev;
    }
    int16_t Event_Enter(int i) const { return Item(i).Event_Enter; }
    void set_Event_Enter(int i, int16_t ev) {
        if (Ok(i)) items_[i].Event_Enter = ev;
    }

    // The number is right-aligned in four places: title "A" with value 7 gives "A:   7", followed
    // by the bar if the item has one.
    std::string DefaultString(int i) const;
    std::string BarString(int i) const;
    void Disp(int i);
    void UpDown(int i, int step);
    void ReadFromEe(int i);
    void WriteToEe(int i);
    void SendE8(int i);
    // Only marks the item; the action itself runs when EnterExec is called.
    void EnterPushed(int i) { set_flgEnterOn(i, true); }
    void EnterExec(int i);

private:
    // Guards the direct accesses to items_. ClampValue does not test the index itself, so its
    // callers must do so first.
    bool Ok(int i) const { return i >= 0 && i < static_cast<int>(items_.size()); }
    // Keeps the value within the limits; true when it had to move it.
    bool ClampValue(int i);

    IListBox& myListBox_;
    IConsoleEvents& myEventClass_;
    clsCmcKdt3Sequence& myKdt3Seq_;
    clsCmcEeprom& myEeprom_;
    std::vector<ConsoleItem> items_;
};
