#pragma once
// What the adjust utility's logic needs of its main window: lists, labels, buttons, frames, the
// layout in twips, and the bell. The Qt window implements it; tests record it.
#include <string>
#include <vector>

struct TwipSize {
    int width = 0;
    int height = 0;
    bool operator==(const TwipSize&) const = default;
};
struct TwipRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    int right() const { return left + width; }
    int bottom() const { return top + height; }
    bool operator==(const TwipRect&) const = default;
};

class IListBox {
public:
    virtual ~IListBox() = default;
    virtual void Clear() = 0;
    virtual void AddItem(const std::string& text) = 0;
    virtual int ListCount() const = 0;
    virtual std::string List(int index) const = 0;
    virtual void SetList(int index, const std::string& text) = 0;
    virtual int ListIndex() const = 0; // the selected row, -1 for none
    virtual void SetListIndex(int index) = 0;
};

// The controls of the main window.
enum class AdjCtl {
    cmd00_0,
    cmd00_1,
    cmd00_2,
    fra01_0,
    fra01_1,
    fra01_2,
    fra01_3,
    lboConsole,
    lbo01_0,
    lbo01_1,
    lblTitle,
    lblProgress,
    txtDispPara,
    lblComBusy,
};

inline AdjCtl CmdButton(int index) {
    return static_cast<AdjCtl>(static_cast<int>(AdjCtl::cmd00_0) + index);
}

class IMainView {
public:
    virtual ~IMainView() = default;

    virtual IListBox& ConsoleList() = 0;
    virtual IListBox& ReadoutList(int group) = 0; // 0 A/D, 1 D/A

    virtual void SetCaption(const std::string& text) = 0;
    // Captions of buttons, texts of labels and of the listing box; lines end in CR LF.
    virtual void SetText(AdjCtl control, const std::string& text) = 0;
    virtual std::string Text(AdjCtl control) const = 0;
    virtual void SetVisible(AdjCtl control, bool visible) = 0;
    virtual bool Visible(AdjCtl control) const = 0;
    virtual void SetEnabled(AdjCtl control, bool enabled) = 0;
    virtual bool Enabled(AdjCtl control) const = 0;
    virtual void SetFocus(AdjCtl control) = 0;
    // The button that Enter and Escape press anywhere in the window; none when off.
    virtual void SetDefaultCancel(AdjCtl button, bool on) = 0;
    // The port label's colour: button text while open, grey text while closed.
    virtual void SetPortLabelOpen(bool open) = 0;
    // Check marks of "COM &1".."COM &4" and of the release items 0..5.
    virtual void SetMenuChecks(int port, int release) = 0;

    // Layout, in twips.
    virtual TwipSize ScreenSize() const = 0;
    virtual TwipSize InnerSize() const = 0;
    virtual int PixelTwips() const = 0;
    virtual void SetWindowRect(const TwipRect& rect) = 0;
    virtual TwipSize ControlSize(AdjCtl control) const = 0;
    // Moves a control within its container and shows it.
    virtual void Place(AdjCtl control, const TwipRect& rect) = 0;
    // Separator line i (0, 1) from (x1, y1) to (x2, y2).
    virtual void SetLine(int index, int x1, int y1, int x2, int y2) = 0;
    virtual void MoveToTabOrderEnd(const std::vector<AdjCtl>& controls) = 0;

    virtual void Beep() = 0;
};
