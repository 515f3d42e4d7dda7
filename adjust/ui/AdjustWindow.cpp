/*
 * Puts the main form's controls on Qt widgets and passes the user's actions back to the form. The
 * form names controls by AdjCtl and measures in twips; Control and the twip conversions turn these
 * into widgets and pixels. Clicks, keys, focus, resizing and closing reach the form through form_,
 * which is null once the window has closed, so each use checks it. The menu marks and the default
 * button are remembered here, to restore marks that Qt toggles and to route Enter and Escape.
 */
#include "adjust/ui/AdjustWindow.h"

#include "adjust/core/FrmMain.h"
#include "adjust/ui/AdjustIcon.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

namespace {

QString ToDisplay(const std::string& text) {
    QString s = QString::fromStdString(text);
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return s;
}

std::string FromDisplay(const QString& text) {
    QString s = text;
    // Expects lone LF, as the text box delivers it; a CR LF passed in would come out as CR CR LF.
    s.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return s.toStdString();
}

QFont FixedFont() {
    QFont font;
    font.setFamilies({QStringLiteral("Courier New"), QStringLiteral("Liberation Mono")});
    // Lets Qt pick another typewriter face when neither family is installed.
    font.setStyleHint(QFont::TypeWriter);
    font.setPointSize(9);
    return font;
}

// The window's key codes for the keys it compares.
int KeyCode(const QKeyEvent* e) {
    // 0 stands for a key the form is not asked about; the event filter then leaves it to the list.
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return keycode::kReturn;
    case Qt::Key_Left:
        return keycode::kLeft;
    case Qt::Key_Right:
        return keycode::kRight;
    case Qt::Key_F5:
        return keycode::kF5;
    case Qt::Key_Comma:
        // Only the comma of the numeric keypad is the separator key; the one on the main block
        // gives 0.
        return (e->modifiers() & Qt::KeypadModifier) ? keycode::kSeparator : 0;
    default:
        return 0;
    }
}

// A readout list shows its selection in the highlight colour only while it has the focus, and in the
// colour of a selection elsewhere otherwise (the style would show both alike).
void ShowSelectionFocused(QListWidget* list, bool focused, const QPalette& window) {
    QPalette p = list->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        // Both groups are set, so the colours also follow the focus state while the window is
        // inactive.
        p.setColor(group, QPalette::Highlight,
                   window.color(group, focused ? QPalette::Highlight : QPalette::Button));
        p.setColor(group, QPalette::HighlightedText,
                   window.color(group, focused ? QPalette::HighlightedText : QPalette::ButtonText));
    }
    list->setPalette(p);
}

} // namespace

void CQtListBox::Clear() {
    list_->clear();
}

void CQtListBox::AddItem(const std::string& text) {
    list_->addItem(QString::fromStdString(text));
}

int CQtListBox::ListCount() const {
    return list_->count();
}

std::string CQtListBox::List(int index) const {
    const QListWidgetItem* item = list_->item(index);
    // An index outside the list gives an empty string.
    return item ? item->text().toStdString() : std::string();
}

void CQtListBox::SetList(int index, const std::string& text) {
    // An index outside the list changes nothing.
    if (QListWidgetItem* item = list_->item(index)) {
        const QString t = QString::fromStdString(text);
        if (item->text() != t) item->setText(t);
    }
}

int CQtListBox::ListIndex() const {
    // Asks for the selection and not the current row, since a row can be current without being
    // selected. -1 means none.
    const QList<QListWidgetItem*> selected = list_->selectedItems();
    return selected.isEmpty() ? -1 : list_->row(selected.first());
}

void CQtListBox::SetListIndex(int index) {
    list_->setCurrentRow(index);
}

CAdjustWindow::CAdjustWindow() {
    setWindowIcon(AdjustProgramIcon()); // the message boxes it owns show it too
    client_ = new QWidget(this);
    client_->setFont(FixedFont());
    setCentralWidget(client_);

    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    exitAction_ = file->addAction(QStringLiteral("E&xit"));
    connect(exitAction_, &QAction::triggered, this, &QWidget::close);
    QMenu* option = menuBar()->addMenu(QStringLiteral("&Option"));
    QMenu* port = option->addMenu(QStringLiteral("&Port"));
    for (int i = 1; i <= 4; ++i) {
        QAction* a = port->addAction(QStringLiteral("COM &%1").arg(i));
        a->setCheckable(true);
        // Qt has already toggled the mark when this runs. Putting back the remembered marks undoes
        // that, unless the form set new ones during the click, in which case those are applied
        // again.
        connect(a, &QAction::triggered, this, [this, i] {
            if (form_) form_->mnuOptSelCom_Click(i);
            SetMenuChecks(checkedPort_, checkedRelease_); // the marks are the task's to set
        });
        portActions_[i - 1] = a;
    }
    QMenu* release = option->addMenu(QStringLiteral("&Auto port release"));
    // The entry's index is its number of seconds, with 0 for off; SetMenuChecks relies on this.
    for (int s = 0; s <= 5; ++s) {
        QAction* a = release->addAction(s == 0 ? QStringLiteral("&OFF") : QStringLiteral("&%1 sec").arg(s));
        a->setCheckable(true);
        connect(a, &QAction::triggered, this, [this, s] {
            if (form_) form_->mnuOptionSelAutoRelease_Click(s);
            SetMenuChecks(checkedPort_, checkedRelease_);
        });
        releaseActions_[s] = a;
    }

    for (int i = 0; i < 2; ++i) {
        linSepa_[i] = new QWidget(client_);
        linSepa_[i]->setAutoFillBackground(true);
        QPalette pal = linSepa_[i]->palette();
        pal.setColor(QPalette::Window, palette().color(i == 0 ? QPalette::Dark : QPalette::Light));
        linSepa_[i]->setPalette(pal);
    }
    lblComBusy_ = new QLabel(client_);
    lblComBusy_->setFont(QApplication::font());
    {
        const QFontMetrics fm(lblComBusy_->font());
        // Sized once from a sample text with a small margin; SetText does not resize the label.
        lblComBusy_->resize(fm.horizontalAdvance(QStringLiteral("COM 10: CLOSE")) + 8, fm.height() + 2);
    }
    for (int i = 0; i < 3; ++i) {
        cmd00_[i] = new QPushButton(client_);
        cmd00_[i]->setAutoDefault(true); // Enter presses the button that has the focus
        connect(cmd00_[i], &QPushButton::clicked, this, [this, i] {
            if (form_) form_->cmd00_Click(i);
        });
    }
    // Listing below, console in the middle, title on top: the frames share one rectangle.
    auto* fra3 = new QGroupBox(client_);
    auto* fra1 = new QGroupBox(client_);
    auto* fra0 = new QGroupBox(client_);
    // A child of frame 1, so its position counts from that frame and it disappears along with it.
    auto* fra2 = new QFrame(fra1);
    fra2->setFrameShape(QFrame::NoFrame);
    // In order of frame index, which Control relies on, and not in the order of creation that sets
    // the stacking.
    fra01_ = {fra0, fra1, fra2, fra3};

    lblTitle_ = new QLabel(fra0);
    lblTitle_->setAlignment(Qt::AlignCenter);
    lblProgress_ = new QLabel(fra0);
    lblProgress_->setAlignment(Qt::AlignCenter);
    {
        const QFontMetrics fm(client_->font());
        // Room for two lines of 30 wide letters. The form can read this size through ControlSize.
        lblTitle_->resize(fm.horizontalAdvance(QString(30, QLatin1Char('W'))), fm.lineSpacing() * 2 + 4);
        lblProgress_->resize(fm.horizontalAdvance(QString(34, QLatin1Char('o'))), fm.lineSpacing() + 4);
    }

    for (int g = 0; g < 2; ++g) {
        lbo01_[g] = new QListWidget(fra2);
        lbo01_[g]->setAccessibleName(g == 0 ? QStringLiteral("[A/D]") : QStringLiteral("[D/A]"));
        readoutLists_[g] = std::make_unique<CQtListBox>(lbo01_[g]);
        // Starts in the unfocused colours; the event filter switches them as the focus comes and
        // goes.
        ShowSelectionFocused(lbo01_[g], false, palette());
        lbo01_[g]->installEventFilter(this);
    }
    lboConsole_ = new QListWidget(fra1);
    lboConsole_->setAccessibleName(QStringLiteral("Console"));
    lboConsole_->setSelectionMode(QAbstractItemView::SingleSelection);
    // The filter sees keys before the list does, so the form can take the arrow keys away from it.
    lboConsole_->installEventFilter(this);
    consoleList_ = std::make_unique<CQtListBox>(lboConsole_);

    txtDispPara_ = new QPlainTextEdit(fra3);
    txtDispPara_->setAccessibleName(QStringLiteral("Disp para"));
    txtDispPara_->setLineWrapMode(QPlainTextEdit::NoWrap);

    // Needed for Enter, which the text box would otherwise take as a line break.
    txtDispPara_->installEventFilter(this);

    // Console, then the [A/D] list, then the [D/A] list; MoveToTabOrderEnd continues from the last
    // of these.
    setTabOrder(lboConsole_, lbo01_[0]);
    setTabOrder(lbo01_[0], lbo01_[1]);
}

CAdjustWindow::~CAdjustWindow() = default;

int CAdjustWindow::PixelTwips() const {
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    const double dpi = s ? s->logicalDotsPerInchY() : 96.0;
    // There are 1440 twips to the inch, so 96 dpi gives 15 twips a pixel and 120 dpi gives 12. The
    // result is rounded to a whole number, and a missing or zero resolution counts as 96.
    return static_cast<int>(1440.0 / (dpi > 0 ? dpi : 96.0) + 0.5);
}

int CAdjustWindow::ToPixels(int twips) const {
    // Adding half a pixel rounds to the nearest: at 15 twips a pixel, 100 twips give 107 / 15 = 7
    // pixels.
    return (twips + PixelTwips() / 2) / PixelTwips();
}

int CAdjustWindow::ToTwips(int pixels) const {
    // Exact, so a pixel size of zero or more survives the trip through ToPixels unchanged.
    return pixels * PixelTwips();
}

QWidget* CAdjustWindow::Control(AdjCtl c) const {
    switch (c) {
    case AdjCtl::cmd00_0:
    case AdjCtl::cmd00_1:
    case AdjCtl::cmd00_2:
        // The subtraction needs the enumerators of a group to follow one another in index order;
        // the same holds for the frames below.
        return cmd00_[static_cast<int>(c) - static_cast<int>(AdjCtl::cmd00_0)];
    case AdjCtl::fra01_0:
    case AdjCtl::fra01_1:
    case AdjCtl::fra01_2:
    case AdjCtl::fra01_3:
        return fra01_[static_cast<int>(c) - static_cast<int>(AdjCtl::fra01_0)];
    case AdjCtl::lboConsole:
        return lboConsole_;
    case AdjCtl::lbo01_0:
        return lbo01_[0];
    case AdjCtl::lbo01_1:
        return lbo01_[1];
    case AdjCtl::lblTitle:
        return lblTitle_;
    case AdjCtl::lblProgress:
        return lblProgress_;
    case AdjCtl::txtDispPara:
        return txtDispPara_;
    case AdjCtl::lblComBusy:
        return lblComBusy_;
    }
    // Reached for a value outside the enumerators above; most callers take null as nothing to do.
    return nullptr;
}

void CAdjustWindow::SetCaption(const std::string& text) {
    setWindowTitle(QString::fromStdString(text));
}

void CAdjustWindow::SetText(AdjCtl c, const std::string& text) {
    // Kept as given, CR LF included, because the widget gets a converted copy. For a frame or a
    // list the text is remembered but not shown.
    texts_[c] = text;
    QWidget* w = Control(c);
    if (auto* b = qobject_cast<QPushButton*>(w))
        b->setText(ToDisplay(text));
    else if (auto* l = qobject_cast<QLabel*>(w))
        l->setText(ToDisplay(text));
    else if (auto* t = qobject_cast<QPlainTextEdit*>(w))
        t->setPlainText(ToDisplay(text));
}

std::string CAdjustWindow::Text(AdjCtl c) const {
    // Read from the widget, since the user can edit it; other controls return the text last set.
    if (c == AdjCtl::txtDispPara) return FromDisplay(txtDispPara_->toPlainText());
    const auto it = texts_.find(c);
    return it != texts_.end() ? it->second : std::string();
}

void CAdjustWindow::SetVisible(AdjCtl c, bool visible) {
    // isHidden tells the widget's own state. isVisible would also be false while a parent is
    // hidden, and the comparison would go wrong.
    if (QWidget* w = Control(c); w && w->isHidden() == visible) w->setVisible(visible);
}

bool CAdjustWindow::Visible(AdjCtl c) const {
    const QWidget* w = Control(c);
    return w && !w->isHidden();
}

void CAdjustWindow::SetEnabled(AdjCtl c, bool enabled) {
    if (QWidget* w = Control(c)) w->setEnabled(enabled);
}

bool CAdjustWindow::Enabled(AdjCtl c) const {
    const QWidget* w = Control(c);
    // Also false while a parent of the control is disabled.
    return w && w->isEnabled();
}

void CAdjustWindow::SetFocus(AdjCtl c) {
    if (QWidget* w = Control(c)) w->setFocus(Qt::OtherFocusReason);
}

void CAdjustWindow::SetDefaultCancel(AdjCtl button, bool on) {
    auto* b = qobject_cast<QPushButton*>(Control(button));
    if (!b) return;
    b->setDefault(on);
    if (on)
        defaultButton_ = b;
    else if (defaultButton_ == b)
        defaultButton_ = nullptr;
}

void CAdjustWindow::SetPortLabelOpen(bool open) {
    QPalette pal = lblComBusy_->palette();
    // The closed state borrows the disabled text colour, while the label itself stays enabled.
    pal.setColor(QPalette::WindowText, open ? palette().color(QPalette::ButtonText)
                                            : palette().color(QPalette::Disabled, QPalette::WindowText));
    lblComBusy_->setPalette(pal);
}

void CAdjustWindow::SetMenuChecks(int port, int release) {
    checkedPort_ = port;
    checkedRelease_ = release;
    // setChecked does not emit triggered, so this never calls back into the form. A port outside 1
    // to 4 leaves the port entries unmarked.
    for (int i = 0; i < 4; ++i) portActions_[i]->setChecked(port == i + 1);
    for (int s = 0; s <= 5; ++s) releaseActions_[s]->setChecked(release == s);
}

TwipSize CAdjustWindow::ScreenSize() const {
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    // The whole screen, task bar included; 1024 by 768 stands in when there is none.
    const QSize size = s ? s->geometry().size() : QSize(1024, 768);
    return {ToTwips(size.width()), ToTwips(size.height())};
}

TwipSize CAdjustWindow::InnerSize() const {
    // The client area: the window below its menu bar (there is no tool or status bar).
    return {ToTwips(width()), ToTwips(height() - menuBar()->sizeHint().height())};
}

void CAdjustWindow::SetWindowRect(const TwipRect& r) {
    // move counts from the window's outer frame, while resize sets the size without it but with
    // the menu bar. A change of size comes back through resizeEvent to Form_Resize.
    move(ToPixels(r.left), ToPixels(r.top));
    resize(ToPixels(r.width), ToPixels(r.height));
}

TwipSize CAdjustWindow::ControlSize(AdjCtl c) const {
    const QWidget* w = Control(c);
    return w ? TwipSize{ToTwips(w->width()), ToTwips(w->height())} : TwipSize{};
}

void CAdjustWindow::Place(AdjCtl c, const TwipRect& r) {
    QWidget* w = Control(c);
    if (!w) return;
    // The position counts from the control's parent, which for controls in a frame is that frame.
    // Sizes that round to 0 or less become 1 pixel.
    w->setGeometry(ToPixels(r.left), ToPixels(r.top), std::max(1, ToPixels(r.width)),
                   std::max(1, ToPixels(r.height)));
    if (w->isHidden()) w->show();
}

// The lines are horizontal and 1 pixel high, so the second y is not used.
void CAdjustWindow::SetLine(int index, int x1, int y1, int x2, int) {
    if (index < 0 || index > 1) return;
    linSepa_[index]->setGeometry(ToPixels(x1), ToPixels(y1), std::max(1, ToPixels(x2 - x1)), 1);
}

void CAdjustWindow::MoveToTabOrderEnd(const std::vector<AdjCtl>& controls) {
    // Chained one after the other: for cmd00_2 and cmd00_0 the order becomes the [D/A] list,
    // cmd00_2, cmd00_0.
    QWidget* previous = lbo01_[1];
    for (AdjCtl c : controls) {
        QWidget* w = Control(c);
        setTabOrder(previous, w);
        previous = w;
    }
}

void CAdjustWindow::Beep() {
    if (beep_)
        beep_();
    else
        QApplication::beep();
}

void CAdjustWindow::closeEvent(QCloseEvent* event) {
    // The form gets its chance to shut down but cannot hold back the close, which is accepted in
    // any case.
    if (form_) form_->Form_QueryUnload();
    form_ = nullptr; // the program has shut down: nothing more reaches it
    event->accept();
}

void CAdjustWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    if (form_) form_->Form_Resize();
}

void CAdjustWindow::keyPressEvent(QKeyEvent* event) {
    // No control takes F5, Escape, or Enter outside the listing box and the buttons, so those keys
    // come here from whichever control has the focus.
    if (form_ && event->key() == Qt::Key_F5) {
        form_->Form_KeyDown(keycode::kF5);
        return;
    }
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // With no default button, or a disabled one, Enter and Escape get Qt's usual handling.
    if (defaultButton_ && defaultButton_->isEnabled() && (enter || event->key() == Qt::Key_Escape)) {
        defaultButton_->click();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

bool CAdjustWindow::eventFilter(QObject* watched, QEvent* event) {
    // Comes before the check of form_, so the colours follow the focus even without a form.
    if ((event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) &&
        (watched == lbo01_[0] || watched == lbo01_[1]))
        ShowSelectionFocused(static_cast<QListWidget*>(watched), event->type() == QEvent::FocusIn, palette());
    if (!form_) return false;
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (watched == lboConsole_) {
            const int code = KeyCode(key);
            // True swallows the key. Keys with code 0, and those the form does not take, go on to
            // the list; an F5 left over that way can still reach keyPressEvent.
            return code != 0 && form_->lboConsole_KeyDown(code, key->modifiers() & Qt::ShiftModifier);
        }
        // Without an enabled default button, Enter stays an ordinary line break.
        if (watched == txtDispPara_ && defaultButton_ && defaultButton_->isEnabled() &&
            (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            defaultButton_->click();
            return true;
        }
    } else if (event->type() == QEvent::FocusIn && watched == lboConsole_) {
        // The form is told, but the event still goes on to the list, which needs it for its own
        // focus handling.
        form_->lboConsole_GotFocus();
    }
    return false;
}
