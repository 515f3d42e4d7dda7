/*
 * Keeps item values within their limits and redraws an item's list box row after changes to its
 * title, value, limits or display event. Values come from the EEPROM image through ReadFromEe, are
 * stepped by UpDown and go out through SendE8, which also writes them back. Item i always belongs
 * to row i, and an index outside the list is ignored. A negative event, command or address number
 * switches that path off for the item.
 */
#include "adjust/core/Console.h"

#include "adjust/core/CmcKdt3Sequence.h"
#include "adjust/core/Common.h"
#include "adjust/core/NumberForms.h"

#include <algorithm>

// The reference points into the vector, so it must not be kept across AddItem or Clear.
const ConsoleItem& clsConsole::Item(int i) const {
    static const ConsoleItem none;
    return Ok(i) ? items_[i] : none;
}

void clsConsole::Clear() {
    items_.clear();
    myListBox_.Clear();
}

void clsConsole::AddItem() {
    items_.emplace_back();
    while (myListBox_.ListCount() < ListCount()) myListBox_.AddItem("");
    Disp(ListCount() - 1);
}

void clsConsole::set_Title(int i, const std::string& title) {
    if (!Ok(i)) return;
    items_[i].Title = title;
    Disp(i);
}

bool clsConsole::ClampValue(int i) {
    ConsoleItem& it = items_[i];
    const int16_t old = it.Value;
    if (it.Value < it.Min) it.Value = it.Min;
    if (it.Value > it.Max) it.Value = it.Max;
    return it.Value != old;
}

void clsConsole::set_Value(int i, int v) {
    if (!Ok(i)) return;
    ConsoleItem& it = items_[i];
    const int16_t old = it.Value;
    it.Value = static_cast<int16_t>(std::clamp(v, -32768, 32767));
    const bool clamped = ClampValue(i);
    // A clamped value is redrawn even when it ends where it began; flgChanged is set in either
    // case.
    if (clamped || it.Value != old) Disp(i);
    it.flgChanged = true;
}

void clsConsole::set_Min(int i, int16_t v) {
    if (!Ok(i)) return;
    items_[i].Min = v;
    // The other limit gives way, so Min never exceeds Max: with 0 to 255, a new Min of 300 makes
    // both 300 and lifts the value to 300.
    if (items_[i].Max < items_[i].Min) items_[i].Max = items_[i].Min;
    ClampValue(i);
    Disp(i);
}

void clsConsole::set_Max(int i, int16_t v) {
    if (!Ok(i)) return;
    items_[i].Max = v;
    if (items_[i].Max < items_[i].Min) items_[i].Min = items_[i].Max;
    ClampValue(i);
    Disp(i);
}

void clsConsole::set_Event_Disp(int i, int16_t ev) {
    if (!Ok(i)) return;
    items_[i].Event_Disp = ev;
    Disp(i);
}

void clsConsole::set_flgChanged(int i, bool on) {
    if (!Ok(i)) return;
    items_[i].flgChanged = on;
    if (on) {
        ClampValue(i);
        Disp(i);
    }
}

void clsConsole::set_flgEnterOn(int i, bool on) {
    if (!Ok(i)) return;
    // At most one item holds the Enter mark, so the others lose it first.
    if (on)
        for (ConsoleItem& it : items_) it.flgEnterOn = false;
    items_[i].flgEnterOn = on;
}

std::string clsConsole::DefaultString(int i) const {
    const ConsoleItem& it = Item(i);
    const std::string number = "   " + std::to_string(it.Value);
    std::string line = it.Title + ":" + number.substr(number.size() - 4);
    if (it.BarExist) line += BarString(i);
    return line;
}

std::string clsConsole::BarString(int i) const {
    const ConsoleItem& it = Item(i);
    const long span = static_cast<long>(it.Max) - it.Min;
    // An empty range gives an empty bar instead of a division by zero. Value 128 in 0 to 255 gives
    // 2560 / 255, so 10 of 20 marks.
    long filled = span > 0 ? RoundHalfEven((static_cast<long>(it.Value) - it.Min) * kBarWidth, span) : 0;
    filled = std::clamp<long>(filled, 0, kBarWidth);
    return " [" + std::string(filled, '#') + std::string(kBarWidth - filled, '-') + "]";
}

void clsConsole::Disp(int i) {
    if (!Ok(i)) return;
    const ConsoleItem& it = items_[i];
    if (it.Event_Disp < 0)
        myListBox_.SetList(i, DefaultString(i));
    else
        myListBox_.SetList(i, myEventClass_.ConsEv_Disp(*this, i, it.Event_Disp, it.Value));
}

void clsConsole::UpDown(int i, int step) {
    if (!Ok(i)) return;
    const ConsoleItem& it = items_[i];
    // Looping happens only from the limit itself: with Max 255, 253 plus 5 stops at 255, and the
    // next step up goes to Min.
    int v = it.Value + step;
    if (it.LoopVal && step > 0 && it.Value >= it.Max)
        v = it.Min;
    else if (it.LoopVal && step < 0 && it.Value <= it.Min)
        v = it.Max;
    set_Value(i, v);
}

void clsConsole::ReadFromEe(int i) {
    if (!Ok(i) || items_[i].EeAdr < 0) return;
    int v = myEeprom_.ReadByte(items_[i].EeAdr);
    // Signed bytes are widened here, 200 becoming -56; WriteToEe masks -56 back to 200.
    if (items_[i].EeDataSigned && v >= 128) v -= 256;
    set_Value(i, v);
}

void clsConsole::WriteToEe(int i) {
    if (!Ok(i) || items_[i].EeAdr < 0) return;
    myEeprom_.WriteByte(items_[i].EeAdr, static_cast<uint8_t>(items_[i].Value & 0xFF));
}

void clsConsole::SendE8(int i) {
    if (!Ok(i)) return;
    const ConsoleItem& it = items_[i];
    if (it.Event_SendE8 >= 0) {
        myEventClass_.ConsEv_SendE8(*this, i, it.Event_SendE8, it.Value);
    } else if (it.E8Command >= 0) {
        myKdt3Seq_.easySendE8NoAnswer(E8HexText(it.E8Command, it.Value));
        myEventClass_.set_WaitE8Required(it.WaitAfterE8);
    }
    // The image takes the value even when the item has neither a send event nor a command.
    WriteToEe(i);
}

void clsConsole::EnterExec(int i) {
    if (!Ok(i) || items_[i].Event_Enter < 0) return;
    myEventClass_.ConsEv_Enter(*this, i, items_[i].Event_Enter, items_[i].Value);
    // Disp checks the index again, so the action may have shortened the list.
    Disp(i);
}
