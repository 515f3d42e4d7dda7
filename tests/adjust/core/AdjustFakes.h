/*
 * Keeps what the adjust logic does to its platform in public members, which tests set beforehand
 * and compare afterwards. Bytes sent through the serial control become line events and, while echo
 * is on, also return as input, so the logic hears its own frames before a scripted answer queued
 * later. The fakes start no threads and raise no port or timer events: a test queues input, moves
 * the tick count and then triggers the pass itself. The window, list and message box fakes hold
 * the resulting texts, states and call counts. The frame helpers produce the bytes to feed in.
 */
#pragma once
// Stand-ins for the platform of the adjust utility's logic: a serial control that records what
// it is handed and plays back scripted bytes, a settable tick count, a recording window.
#include "adjust/core/AdjustView.h"
#include "adjust/core/CmcTick.h"
#include "adjust/core/CommControl.h"

#include <deque>
#include <map>
#include <string>
#include <vector>

class CFakeTicks final : public ITickSource {
public:
    int32_t TickCount() const override { return now; }
    void Advance(int64_t ms) {
        // The sum is made in 64 bits and cut to 32, so the count wraps like a real tick counter:
        // 2147483647 plus 1 becomes -2147483648, without signed overflow.
        now = static_cast<int32_t>(static_cast<uint32_t>(static_cast<int64_t>(now) + ms));
    }
    int32_t now = 1000;
};

// Nothing ever fires from here; it shows whether the timer is on and, in order, the delays asked
// for.
class CFakeTimer final : public ITimerControl {
public:
    void SetEnabled(bool on) override { enabled = on; }
    void WakeIn(int32_t ms) override { wakes.push_back(ms); }
    bool enabled = false;
    std::vector<int32_t> wakes;
};

// One event on the fake line.
struct LineEvent {
    // Open and Close carry the baud rate set at that moment and leave bytes empty; Out also holds
    // the frame sent.
    enum Kind { Open, Close, Out } kind;
    int baud = 0;
    ByteString bytes;
};

class CFakeComm final : public ICommControl {
public:
    void SetCommPort(int16_t port) override { commPort = port; }
    void SetDeviceName(int16_t port, const std::string& device) override { devices[port] = device; }
    void SetSettings(const std::string& s) override {
        settings = s;
        // stoi stops at the comma, so "38400,N,8,1" gives 38400; settings that do not begin with a
        // number would throw.
        baud = std::stoi(s);
    }
    bool PortOpen() const override { return open; }
    bool SetPortOpen(bool on) override {
        // A refused opening leaves the state and the event list as they were; closing still works
        // while failOpen is set.
        if (on && failOpen) return false;
        // Only a change of state is recorded, so the number of Open events tells how often the
        // port was really opened.
        if (on != open) events.push_back({on ? LineEvent::Open : LineEvent::Close, baud, {}});
        open = on;
        return true;
    }
    void SetDTREnable(bool on) override { dtr = on; }
    void SetRTSEnable(bool on) override { rts = on; }
    void SetInBufferSize(int n) override { inBufferSize = n; }
    void SetOutBufferSize(int n) override { outBufferSize = n; }
    int OutBufferSize() const override { return outBufferSize; }
    int InBufferCount() const override { return static_cast<int>(input.size()); }
    // Output never changes this count; a test sets outPending to pretend that bytes are still
    // waiting to leave.
    int OutBufferCount() const override { return outPending; }
    void SetInputLen(int n) override { inputLen = n; }
    void SetInputMode(int m) override { inputMode = m; }
    void SetRThreshold(int n) override { rThreshold = n; }
    void SetSThreshold(int n) override { sThreshold = n; }
    // Hands over everything queued, whatever inputLen says, and leaves the queue empty, so a
    // second call returns nothing.
    ByteString Input() override {
        ByteString out(input.begin(), input.end());
        input.clear();
        return out;
    }
    void Output(const ByteString& bytes) override {
        // Output on a closed port leaves neither an event nor an echo.
        if (!open) return;
        events.push_back({LineEvent::Out, baud, bytes});
        // The echo joins the end of the queue, so an answer must be queued after the request is
        // sent if it is to follow the echo, as on a real line.
        if (echo) input.insert(input.end(), bytes.begin(), bytes.end());
    }

    // Queues the bytes without raising onComm; the test has to raise the event or run a timer pass
    // to have them read.
    void Receive(const ByteString& bytes) { input.insert(input.end(), bytes.begin(), bytes.end()); }
    // The tests raise the control's events themselves.
    using ICommControl::onComm;
    // The frames handed over, each as hex text, and the baud rate they left at.
    std::vector<std::pair<int, std::string>> Outputs() const;
    void ClearEvents() { events.clear(); }

    int16_t commPort = 0;
    std::map<int16_t, std::string> devices;
    std::string settings;
    int baud = 0;
    bool open = false;
    bool failOpen = false;
    bool echo = true;
    bool dtr = false, rts = false;
    int inBufferSize = 0, outBufferSize = 0, outPending = 0;
    // The -1 marks a setting that was never made, as 0 is a value the logic does set.
    int inputLen = -1, inputMode = -1, rThreshold = -1, sThreshold = -1;
    std::deque<uint8_t> input;
    std::vector<LineEvent> events;
};

// A list box that counts how often each line is drawn.
class CFakeList final : public IListBox {
public:
    void Clear() override {
        lines.clear();
        ++clears;
    }
    void AddItem(const std::string& text) override { lines.push_back(text); }
    int ListCount() const override { return static_cast<int>(lines.size()); }
    std::string List(int i) const override { return i >= 0 && i < ListCount() ? lines[i] : ""; }
    void SetList(int i, const std::string& text) override {
        if (i >= 0 && i < ListCount()) lines[i] = text;
        // Counts each call even if the text is unchanged, which lets a test catch needless
        // redraws; lines added by AddItem are not counted, and Clear keeps the counts.
        ++draws[i];
    }
    int ListIndex() const override { return index; }
    void SetListIndex(int i) override { index = i; }

    std::vector<std::string> lines;
    std::map<int, int> draws;
    int index = -1;
    int clears = 0;
};

class CFakeView final : public IMainView {
public:
    IListBox& ConsoleList() override { return console; }
    // There are two readout lists, so group must be 0 or 1.
    IListBox& ReadoutList(int group) override { return readouts[group]; }
    void SetCaption(const std::string& text) override { caption = text; }
    void SetText(AdjCtl c, const std::string& text) override { texts[c] = text; }
    std::string Text(AdjCtl c) const override {
        const auto it = texts.find(c);
        return it == texts.end() ? "" : it->second;
    }
    void SetVisible(AdjCtl c, bool v) override { visible[c] = v; }
    // A control nobody has touched counts as hidden, but Enabled reports it as enabled.
    bool Visible(AdjCtl c) const override { return visible.count(c) && visible.at(c); }
    void SetEnabled(AdjCtl c, bool e) override { enabled[c] = e; }
    bool Enabled(AdjCtl c) const override { return !enabled.count(c) || enabled.at(c); }
    void SetFocus(AdjCtl c) override { focus.push_back(c); }
    void SetDefaultCancel(AdjCtl b, bool on) override { defaultButton = on ? static_cast<int>(b) : -1; }
    void SetPortLabelOpen(bool open) override { portOpenColour = open; }
    void SetMenuChecks(int port, int release) override {
        checkedPort = port;
        checkedRelease = release;
    }
    TwipSize ScreenSize() const override { return screen; }
    TwipSize InnerSize() const override { return inner; }
    // At 1440 twips to the inch, 15 per pixel means 96 dpi, which makes the default screen of
    // 19200 by 15360 twips 1280 by 1024 pixels.
    int PixelTwips() const override { return 15; }
    void SetWindowRect(const TwipRect& r) override { windowRects.push_back(r); }
    TwipSize ControlSize(AdjCtl c) const override {
        // A control not yet placed reports 1500 by 450 twips, 100 by 30 pixels; once placed, it
        // reports the size it was given.
        const auto it = placed.find(c);
        return it == placed.end() ? TwipSize{1500, 450} : TwipSize{it->second.width, it->second.height};
    }
    void Place(AdjCtl c, const TwipRect& r) override {
        placed[c] = r;
        // Placing a control also shows it, so a later SetVisible is needed to hide it.
        visible[c] = true;
    }
    // Stored as the start point and the distance to the end: a line from (10, 20) to (110, 20)
    // becomes {10, 20, 100, 0}.
    void SetLine(int i, int x1, int y1, int x2, int y2) override { lines[i] = {x1, y1, x2 - x1, y2 - y1}; }
    void MoveToTabOrderEnd(const std::vector<AdjCtl>& c) override { tabEnd = c; }
    void Beep() override { ++beeps; }

    CFakeList console;
    CFakeList readouts[2];
    std::string caption;
    std::map<AdjCtl, std::string> texts;
    std::map<AdjCtl, bool> visible, enabled;
    std::vector<AdjCtl> focus;
    int defaultButton = -1;
    bool portOpenColour = false;
    int checkedPort = -1, checkedRelease = -1;
    TwipSize screen{19200, 15360};
    TwipSize inner{9405, 7900};
    std::vector<TwipRect> windowRects;
    std::map<AdjCtl, TwipRect> placed;
    std::map<int, TwipRect> lines;
    std::vector<AdjCtl> tabEnd;
    int beeps = 0;
};

class CFakeBox final : public IMessageBoxSeam {
public:
    int Show(const std::string& title, const std::string& text) override {
        titles.push_back(title);
        texts.push_back(text);
        // Runs after the text is recorded and before Show returns, so a test can act as if the box
        // were still open.
        if (onShow) onShow();
        return 1;
    }
    std::vector<std::string> titles, texts;
    std::function<void()> onShow;
};

// Frame helpers: a frame from the transceiver to the PC (FE FE EF EE body FD) and hex text to bytes.
ByteString FromRadio(const std::string& bodyHex);
ByteString Bytes(const std::string& hex);
// A clone data record frame for address with n data bytes (their value from fill), checksum right.
ByteString RecordFrame(int address, const ByteString& data, int checksumDelta = 0);
