#pragma once
// The main window's status bar: every pane painted by the bar itself, with its own colours, font and
// text per pane and per state (enabled or disabled), and a drawn size grip. Each pane is a child
// widget whose accessible name is the text it shows.
#include <QColor>
#include <QFont>
#include <QLabel>
#include <QStatusBar>
#include <QString>

#include <vector>

// Pane styles: an indicator that is off is disabled.
enum : unsigned {
    SBPS_NORMAL = 0x0000,
    SBPS_NOBORDERS = 0x0100,
    SBPS_POPOUT = 0x0200,
    SBPS_DISABLED = 0x04000000,
    SBPS_STRETCH = 0x08000000,
};
// Pane flags: the kind (text) in bits 20-23, the text format in bits 0-19.
enum : unsigned {
    kPaneKindText = 0x100000,
    kPaneFormatCenter = 0x000001,  // DT_CENTER
    kPaneFormatVCenter = 0x000004, // DT_VCENTER
};
// Indicator ids of the panes.
enum : int {
    ID_SEPARATOR = 0,
    ID_INDICATOR_CAPS = 59137,
    ID_INDICATOR_NUM = 59138,
    ID_INDICATOR_SCRL = 59139,
    ID_INDICATOR_SPECIAL = 5000,
};

struct CStatusPane {
    QColor textDisabled;
    QColor textEnabled;
    QColor backDisabled;
    QColor backEnabled;
    QString textDisabledString;
    QString textEnabledString;
    QFont font;
    unsigned flags = kPaneKindText;
};

class CPaneStatusBar;

// One pane on the bar.
class CStatusPaneWidget : public QLabel {
    Q_OBJECT

public:
    CStatusPaneWidget(CPaneStatusBar& bar, int index);
    // The text the pane shows now (empty for an indicator that is off).
    QString ShownText() const;
    void Refresh();
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CPaneStatusBar& bar_;
    int index_;
};

class CPaneStatusBar : public QStatusBar {
    Q_OBJECT

public:
    explicit CPaneStatusBar(QWidget* owner);

    // The panes of ids, in order: their framework texts and widths from the string table (0 is the
    // message pane, which stretches); every pane record is reset to its defaults.
    void SetIndicators(const std::vector<int>& ids);
    int GetCount() const { return static_cast<int>(ids_.size()); }
    int GetId(int index) const { return ids_.at(static_cast<size_t>(index)); }
    int CommandToIndex(int id) const;
    CStatusPane& GetPane(int index) { return panes_.at(static_cast<size_t>(index)); }
    const CStatusPane& GetPane(int index) const { return panes_.at(static_cast<size_t>(index)); }
    static void SetPaneFlags(CStatusPane& pane, unsigned flags) { pane.flags = flags; }
    // An invalid disabled colour gives the defaults (COLOR_MENU halved, COLOR_MENU).
    void SetTextColors(CStatusPane& pane, const QColor& enabled, const QColor& disabled = QColor());
    void SetBackColors(CStatusPane& pane, const QColor& enabled, const QColor& disabled = QColor());

    // The framework's pane state: style and width.
    void SetPaneStyle(int index, unsigned style);
    unsigned GetPaneStyle(int index) const { return styles_.at(static_cast<size_t>(index)); }
    void SetPaneWidth(int index, int width);
    // What a pane adds to the width of its text: its frame and the margins either side.
    static int PaneChrome();
    // The framework's text of a pane (the message, an indicator's name).
    void SetPaneText(int index, const QString& text);
    QString GetPaneText(int index) const { return texts_.at(static_cast<size_t>(index)); }
    // The width of text in the bar's font.
    int TextWidth(const QString& text) const;
    CStatusPaneWidget* PaneWidget(int index) const { return widgets_.at(static_cast<size_t>(index)); }
    // Repaints the panes (after their records changed).
    void RefreshPanes();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    friend class CStatusPaneWidget;
    CStatusPane DefaultPane() const;
    bool GripShown() const;
    QRect GripRect() const;

    QWidget* owner_;
    std::vector<int> ids_;
    std::vector<CStatusPane> panes_;
    std::vector<unsigned> styles_;
    std::vector<QString> texts_;
    std::vector<CStatusPaneWidget*> widgets_;
};
