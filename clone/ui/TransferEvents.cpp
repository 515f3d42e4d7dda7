#include "clone/ui/TransferEvents.h"

#include "clone/ui/CloneProgressDlg.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace {

bool IsUserInput(const QEvent& event) {
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::NonClientAreaMouseMove:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::InputMethod:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::NativeGesture:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return true;
    case QEvent::Close:
        // The window manager's close button; the program's own closes stay as they are.
        return event.spontaneous();
    default:
        return false;
    }
}

bool IsProgressDialog(const QWidget* window) {
    return qobject_cast<const CCloneProgressDlg*>(window) != nullptr;
}

// Whether input sent to receiver goes to a progress dialog: one of its widgets, or its window on the
// window system.
bool ReachesProgressDialog(QObject* receiver) {
    if (auto* widget = qobject_cast<QWidget*>(receiver)) return IsProgressDialog(widget->window());
    if (auto* window = qobject_cast<QWindow*>(receiver)) {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->windowHandle() == window) return IsProgressDialog(top);
    }
    // A shortcut's action, and anything else that is no window.
    return false;
}

class CInputGate final : public QObject {
public:
    CInputGate() { QCoreApplication::instance()->installEventFilter(this); }
    ~CInputGate() override { QCoreApplication::instance()->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (!IsUserInput(*event) || ReachesProgressDialog(receiver)) return false;
        // A close kept from its window is refused, not taken: whoever closes it (the window manager,
        // or the application closing all its windows) must learn that the window stays, or it tries
        // again for ever.
        event->ignore();
        return true;
    }
};

// How many pumps are under way.
int g_pumps = 0;

struct CPumping {
    CPumping() { ++g_pumps; }
    ~CPumping() { --g_pumps; }
};

} // namespace

bool TransferEventsPumping() {
    return g_pumps > 0;
}

void PumpTransferEvents() {
    if (!QCoreApplication::instance()) return;
    const CPumping pumping;
    // Without widgets there are no windows to keep input from.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        return;
    }
    CInputGate gate;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}
