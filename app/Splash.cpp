#include "app/Splash.h"

#include "app/Icons.h"
#include "model/StringTable.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>

CSplashDialog::CSplashDialog(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint) {
    setWindowTitle(QString::fromLatin1(kSplashCaption));
    // Template 104: 207 x 43 units, 10 point Arial.
    LayOutIconDialog(*this, "Arial", 10, {207, 43}, {12, 10}, {43, 10}, kSplashText);
    timer_.setSingleShot(true);
}

void CSplashDialog::RestartTimer(int ms) {
    timer_.start(ms);
}

CSplash::CSplash() {
    if (QCoreApplication::instance()) QCoreApplication::instance()->installEventFilter(this);
}

CSplash::~CSplash() {
    if (QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(this);
    CloseSplash();
}

void CSplash::ShowSplash(QWidget* frame) {
    frame_ = frame;
    if (!enabled_ || dialog_) return;
    dialog_ = new CSplashDialog(frame);
    connect(&dialog_->Timer(), &QTimer::timeout, this, &CSplash::HideSplash);
    // Centred on the screen the main window will show on.
    const QScreen* screen = frame && frame->screen() ? frame->screen() : QGuiApplication::primaryScreen();
    if (screen) dialog_->move(screen->availableGeometry().center() - dialog_->rect().center());
    dialog_->show();
    dialog_->RestartTimer(time_);
}

bool CSplash::PreTranslateAppMessage(const QEvent* event) {
    if (!dialog_) return false;
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::NonClientAreaMouseButtonPress:
        dialog_->RestartTimer(1);
        return true;
    default:
        return false;
    }
}

bool CSplash::eventFilter(QObject* watched, QEvent* event) {
    // Every input goes on as usual as well.
    if (watched->isWidgetType()) PreTranslateAppMessage(event);
    return false;
}

void CSplash::HideSplash() {
    if (CSplashDialog* dialog = dialog_) {
        // Gone at once for everyone who asks; the window itself goes when its timer has returned.
        dialog_ = nullptr;
        dialog->hide();
        dialog->deleteLater();
    }
    if (frame_) frame_->update();
}

void CSplash::RaiseSplash() {
    // Only a window manager stacks windows (other platforms have no raise to give).
    if (dialog_ && QGuiApplication::platformName() == QLatin1String("xcb")) dialog_->raise();
}

void CSplash::CloseSplash() {
    if (dialog_) HideSplash();
}
