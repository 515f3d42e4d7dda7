/*
 * Puts Qt widgets behind the IMainView and IListBox interfaces, so that the window logic can
 * address controls by AdjCtl value and sizes by twips. Calls come in through the overrides; events
 * go the other way, to the frmMain set with SetForm. The list boxes are reached through small
 * adapters that ConsoleList and ReadoutList hand out by reference, so a caller must not keep one
 * beyond the window's life.
 */
#pragma once
// The adjust utility's main window: its controls placed in twips by the logic, its menus, and
// the keys it hands on.
#include "adjust/core/AdjustView.h"

#include <QMainWindow>

#include <array>
#include <functional>
#include <map>
#include <memory>

class QAction;
class QFrame;
class QGroupBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class frmMain;

// A list box on a QListWidget; rows carry the line texts.
class CQtListBox final : public IListBox {
public:
    explicit CQtListBox(QListWidget* list) : list_(list) {}
    void Clear() override;
    void AddItem(const std::string& text) override;
    int ListCount() const override;
    std::string List(int index) const override;
    void SetList(int index, const std::string& text) override;
    int ListIndex() const override;
    void SetListIndex(int index) override;

private:
    // Not owned: nothing in this class deletes the widget, so it must outlive the adapter.
    QListWidget* list_;
};

// QMainWindow has to stay first among the bases, because moc expects the QObject-derived base to
// lead.
class CAdjustWindow final : public QMainWindow, public IMainView {
    Q_OBJECT
public:
    CAdjustWindow();
    ~CAdjustWindow() override;

    // The window logic that receives the events; none until the program exists.
    void SetForm(frmMain* form) { form_ = form; }
    // The desktop bell by default.
    void SetBeep(std::function<void()> beep) { beep_ = std::move(beep); }

    IListBox& ConsoleList() override { return *consoleList_; }
    // The index is not checked: group must be 0 or 1.
    IListBox& ReadoutList(int group) override { return *readoutLists_[group]; }
    void SetCaption(const std::string& text) override;
    void SetText(AdjCtl control, const std::string& text) override;
    std::string Text(AdjCtl control) const override;
    void SetVisible(AdjCtl control, bool visible) override;
    bool Visible(AdjCtl control) const override;
    void SetEnabled(AdjCtl control, bool enabled) override;
    bool Enabled(AdjCtl control) const override;
    void SetFocus(AdjCtl control) override;
    void SetDefaultCancel(AdjCtl button, bool on) override;
    void SetPortLabelOpen(bool open) override;
    void SetMenuChecks(int port, int release) override;
    TwipSize ScreenSize() const override;
    TwipSize InnerSize() const override;
    int PixelTwips() const override;
    void SetWindowRect(const TwipRect& rect) override;
    TwipSize ControlSize(AdjCtl control) const override;
    void Place(AdjCtl control, const TwipRect& rect) override;
    void SetLine(int index, int x1, int y1, int x2, int y2) override;
    void MoveToTabOrderEnd(const std::vector<AdjCtl>& controls) override;
    void Beep() override;

    // The controls, for tests and the accessibility check.
    QWidget* Control(AdjCtl control) const;
    QPushButton* Button(int index) const { return cmd00_[index]; }
    QListWidget* ConsoleWidget() const { return lboConsole_; }
    QListWidget* ReadoutWidget(int group) const { return lbo01_[group]; }
    // Ports count from 1 and the array from 0: port 1 gives element 0, port 4 element 3. Port 0
    // would index before the array.
    QAction* PortAction(int port) const { return portActions_[port - 1]; }
    // Indexed by the seconds themselves, 0 to 5, without the shift used for ports.
    QAction* ReleaseAction(int seconds) const { return releaseActions_[seconds]; }
    QAction* ExitAction() const { return exitAction_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Place and SetWindowRect receive twips while Qt geometry is in pixels; ToTwips serves the way
    // back, for the sizes reported to the logic.
    int ToPixels(int twips) const;
    int ToTwips(int pixels) const;

    // Not owned, and null until SetForm is called.
    frmMain* form_ = nullptr;
    std::function<void()> beep_;
    QWidget* client_ = nullptr;
    std::array<QPushButton*, 3> cmd00_{};
    std::array<QWidget*, 4> fra01_{}; // [2] is a plain frame without border
    QListWidget* lboConsole_ = nullptr;
    std::array<QListWidget*, 2> lbo01_{};
    QLabel* lblTitle_ = nullptr;
    QLabel* lblProgress_ = nullptr;
    QPlainTextEdit* txtDispPara_ = nullptr;
    QLabel* lblComBusy_ = nullptr;
    std::array<QWidget*, 2> linSepa_{};
    std::array<QAction*, 4> portActions_{};
    std::array<QAction*, 6> releaseActions_{};
    QAction* exitAction_ = nullptr;
    QPushButton* defaultButton_ = nullptr;
    int checkedPort_ = 0;
    // Starts at -1 because 0 is a valid index into releaseActions_; checkedPort_ can start at 0,
    // since ports count from 1.
    int checkedRelease_ = -1;
    std::map<AdjCtl, std::string> texts_;
    // Owned here, unlike the widgets they wrap; they must be set before ConsoleList or ReadoutList
    // dereferences them.
    std::unique_ptr<CQtListBox> consoleList_;
    std::array<std::unique_ptr<CQtListBox>, 2> readoutLists_;
};
