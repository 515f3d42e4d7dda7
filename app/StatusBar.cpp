/*
 * Shows a row of status panes whose colours, styles and texts live in the bar, in vectors that
 * share one index. Each pane widget keeps just its index and asks the bar for its data when it
 * measures, refreshes or paints. SetIndicators must run first, since it creates the panes; later
 * changes of text or style go through the setters, which refresh the widget concerned. The bar
 * also draws its own size grip and starts the window resize from it.
 */
#include "app/StatusBar.h"

#include "model/StringTable.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

namespace {
constexpr int kGripSize = 17;
// A pane's frame, and the room between the frame and the text: 3 pixels either side, 1 above and below.
constexpr int kPaneFrame = 1;
constexpr int kPaneMarginX = 3;
constexpr int kPaneMarginY = 1;

// The desktop colours the bar was drawn in, from the palette.
QColor Menu(const QWidget& w) {
    return w.palette().color(QPalette::Window);
}
QColor MenuText(const QWidget& w) {
    return w.palette().color(QPalette::WindowText);
}
QColor Halved(const QColor& c) {
    return QColor(c.red() / 2, c.green() / 2, c.blue() / 2);
}
} // namespace

CStatusPaneWidget::CStatusPaneWidget(CPaneStatusBar& bar, int index)
    : QLabel(&bar), bar_(bar), index_(index) {
    // Text that looks like markup is shown as it stands.
    setTextFormat(Qt::PlainText);
}

QSize CStatusPaneWidget::sizeHint() const {
    // Tall enough for a line of the pane's font inside its frame and margins.
    const int line = QFontMetrics(bar_.GetPane(index_).font).height();
    // The width comes from the label's own text, the height from the pane's font: a line of 15
    // pixels gives 15 + 2 * (1 + 1) = 19.
    return {QLabel::sizeHint().width(), line + 2 * (kPaneFrame + kPaneMarginY)};
}

QSize CStatusPaneWidget::minimumSizeHint() const {
    // The same height as sizeHint, so a layout cannot squeeze the text line.
    return {QLabel::minimumSizeHint().width(), sizeHint().height()};
}

QString CStatusPaneWidget::ShownText() const {
    const CStatusPane& pane = bar_.GetPane(index_);
    const bool enabled = !(bar_.GetPaneStyle(index_) & SBPS_DISABLED);
    QString text = enabled ? pane.textEnabledString : pane.textDisabledString;
    // The pane's own string for its state comes first; the text set through SetPaneText is the
    // fallback.
    if (text.isEmpty()) text = bar_.GetPaneText(index_);
    // Drawn in the background's colour, a disabled text shows nothing.
    const QColor colour = enabled ? pane.textEnabled : pane.textDisabled;
    const QColor back = enabled ? pane.backEnabled : pane.backDisabled;
    return colour == back ? QString() : text;
}

void CStatusPaneWidget::Refresh() {
    // The painting is done in paintEvent; the label's text serves the size hints, and the
    // accessible name tells assistive tools what is visible. Both are set only on a change, to
    // spare needless layout and notifications.
    const QString shown = ShownText();
    if (text() != shown) setText(shown);
    if (accessibleName() != shown) setAccessibleName(shown);
    // Runs even when the text is the same, because colours or style may have changed.
    update();
}

void CStatusPaneWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const CStatusPane& pane = bar_.GetPane(index_);
    const unsigned style = bar_.GetPaneStyle(index_);
    const bool enabled = !(style & SBPS_DISABLED);
    QRect r = rect();
    const QColor light = palette().color(QPalette::Light), dark = palette().color(QPalette::Dark);
    // Light above and left with dark below and right looks raised; the other branch swaps the
    // colours and looks sunken. SBPS_POPOUT is tested first, so it wins over SBPS_NOBORDERS.
    if (style & SBPS_POPOUT) {
        painter.setPen(light);
        painter.drawLine(r.topLeft(), r.topRight());
        painter.drawLine(r.topLeft(), r.bottomLeft());
        painter.setPen(dark);
        painter.drawLine(r.bottomLeft(), r.bottomRight());
        painter.drawLine(r.topRight(), r.bottomRight());
    } else if (!(style & SBPS_NOBORDERS)) {
        painter.setPen(dark);
        painter.drawLine(r.topLeft(), r.topRight());
        painter.drawLine(r.topLeft(), r.bottomLeft());
        painter.setPen(light);
        painter.drawLine(r.bottomLeft(), r.bottomRight());
        painter.drawLine(r.topRight(), r.bottomRight());
    }
    // The frame's pixel is left out even with SBPS_NOBORDERS, so the text keeps its place when the
    // style changes.
    r.adjust(kPaneFrame, kPaneFrame, -kPaneFrame, -kPaneFrame);
    painter.fillRect(r, enabled ? pane.backEnabled : pane.backDisabled);
    painter.setClipRect(r);

    // A pane with neither flag gets its border and background but no text.
    if (!(pane.flags & (kPaneKindText | 0x200000))) return;
    QString text = enabled ? pane.textEnabledString : pane.textDisabledString;
    if (text.isEmpty()) text = bar_.GetPaneText(index_);
    int align = Qt::TextSingleLine;
    // Centring wins when the flag for right alignment is set too.
    align |= (pane.flags & kPaneFormatCenter) ? Qt::AlignHCenter
             : (pane.flags & 0x2)             ? Qt::AlignRight
                                              : Qt::AlignLeft;
    align |= (pane.flags & kPaneFormatVCenter) ? Qt::AlignVCenter : Qt::AlignTop;
    painter.setFont(pane.font);
    painter.setPen(enabled ? pane.textEnabled : pane.textDisabled);
    painter.drawText(r.adjusted(kPaneMarginX, kPaneMarginY, -kPaneMarginX, -kPaneMarginY), align, text);
}

CPaneStatusBar::CPaneStatusBar(QWidget* owner) : QStatusBar(owner), owner_(owner) {
    // Qt's grip is switched off because paintEvent draws one and mousePressEvent handles it.
    setSizeGripEnabled(false);
    setAccessibleName(QStringLiteral("Status Bar"));
}

CStatusPane CPaneStatusBar::DefaultPane() const {
    CStatusPane pane;
    pane.textEnabled = MenuText(*this);
    // Half of each channel of the window colour: 240, 240, 240 becomes 120, 120, 120.
    pane.textDisabled = Halved(Menu(*this));
    pane.backEnabled = Menu(*this);
    pane.backDisabled = Menu(*this);
    pane.font = font();
    pane.flags = kPaneKindText;
    return pane;
}

void CPaneStatusBar::SetIndicators(const std::vector<int>& ids) {
    for (CStatusPaneWidget* widget : widgets_) {
        // removeWidget takes the widget out of the layout without deleting it, so the delete is
        // needed as well.
        removeWidget(widget);
        delete widget;
    }
    widgets_.clear();
    ids_ = ids;
    // The data vectors are filled before any widget is made, because a widget looks up its pane by
    // index as soon as the layout asks for its size.
    panes_.assign(ids.size(), DefaultPane());
    styles_.assign(ids.size(), SBPS_NORMAL);
    texts_.assign(ids.size(), QString());
    for (size_t i = 0; i < ids.size(); ++i) {
        auto* widget = new CStatusPaneWidget(*this, static_cast<int>(i));
        widgets_.push_back(widget);
        // Pane 0 is the message area: it takes the spare width, has no border and starts with the
        // idle message. Its id is used by CommandToIndex but not to load a text.
        if (i == 0) {
            styles_[0] = SBPS_NOBORDERS | SBPS_STRETCH;
            texts_[0] = QString::fromStdString(LoadString(IDS_IDLE_MESSAGE));
            addWidget(widget, 1);
        } else {
            texts_[i] = QString::fromStdString(LoadString(ids[i]));
            addPermanentWidget(widget);
            // The width is fixed from the initial text, so a longer text set later is clipped
            // unless SetPaneWidth is called. The widget must already be in widgets_ here.
            SetPaneWidth(static_cast<int>(i), TextWidth(texts_[i]));
        }
    }
    // The grip's corner stays free.
    setContentsMargins(0, 0, kGripSize, 0);
    RefreshPanes();
}

int CPaneStatusBar::CommandToIndex(int id) const {
    for (size_t i = 0; i < ids_.size(); ++i)
        if (ids_[i] == id) return static_cast<int>(i);
    // -1 means that no pane has this id; with duplicate ids the first one is found.
    return -1;
}

void CPaneStatusBar::SetTextColors(CStatusPane& pane, const QColor& enabled, const QColor& disabled) {
    pane.textEnabled = enabled;
    // An invalid QColor, such as a default-constructed one, selects the default colour. The method
    // changes just the pane passed in and asks for no repaint.
    pane.textDisabled = disabled.isValid() ? disabled : Halved(Menu(*this));
}

void CPaneStatusBar::SetBackColors(CStatusPane& pane, const QColor& enabled, const QColor& disabled) {
    pane.backEnabled = enabled;
    pane.backDisabled = disabled.isValid() ? disabled : Menu(*this);
}

void CPaneStatusBar::SetPaneStyle(int index, unsigned style) {
    // An index out of range throws std::out_of_range.
    styles_.at(static_cast<size_t>(index)) = style;
    widgets_.at(static_cast<size_t>(index))->Refresh();
}

int CPaneStatusBar::PaneChrome() {
    // 2 * (1 + 3) = 8 pixels, so a text area of 40 makes a pane 48 wide.
    return 2 * (kPaneFrame + kPaneMarginX);
}

void CPaneStatusBar::SetPaneWidth(int index, int width) {
    // The text area (inside the frame and its margins) is width wide.
    widgets_.at(static_cast<size_t>(index))->setFixedWidth(width + PaneChrome());
}

void CPaneStatusBar::SetPaneText(int index, const QString& text) {
    texts_.at(static_cast<size_t>(index)) = text;
    widgets_.at(static_cast<size_t>(index))->Refresh();
}

int CPaneStatusBar::TextWidth(const QString& text) const {
    // Measured in the bar's font; a pane that was given another font may need a different width.
    return QFontMetrics(font()).horizontalAdvance(text);
}

void CPaneStatusBar::RefreshPanes() {
    for (CStatusPaneWidget* widget : widgets_) widget->Refresh();
}

bool CPaneStatusBar::GripShown() const {
    QWidget* window = owner_ ? owner_->window() : nullptr;
    // A maximized window has no grip; without an owner the grip is shown.
    return !(window && window->isMaximized());
}

QRect CPaneStatusBar::GripRect() const {
    return QRect(width() - kGripSize, height() - kGripSize, kGripSize, kGripSize);
}

void CPaneStatusBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Button));
    if (!GripShown()) return;
    const QPen light(palette().color(QPalette::Light), 1), dark(palette().color(QPalette::Dark), 1);
    const int right = width() - 1, bottom = height() - 1;
    // Diagonals run outwards from the bottom right corner in groups of four: i = 1 is light, 2 is
    // left as background, 3 and 4 are dark, 5 is light again.
    for (int i = 1; i <= kGripSize; ++i) {
        if (i % 4 == 2) continue;
        painter.setPen(i % 4 == 1 ? light : dark);
        painter.drawLine(right - i, bottom, right, bottom - i);
    }
}

void CPaneStatusBar::mousePressEvent(QMouseEvent* event) {
    // The drawn grip resizes the window like any corner.
    if (event->button() == Qt::LeftButton && GripShown() &&
        GripRect().contains(event->position().toPoint())) {
        // The handle is null until the window has a native one; the press is then consumed without
        // a resize.
        if (QWindow* window = this->window()->windowHandle())
            window->startSystemResize(Qt::BottomEdge | Qt::RightEdge);
        return;
    }
    QStatusBar::mousePressEvent(event);
}
