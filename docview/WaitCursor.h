/*
 * Shows the wait cursor from construction to destruction, and does nothing when no QApplication is
 * running.
 */
#pragma once
#include <QApplication>
#include <QCursor>

// The wait cursor for a scope.
class CWaitCursor {
public:
    // The cast gives null for a missing instance and for a plain QCoreApplication. The result is
    // kept so that the destructor restores exactly what was set here.
    CWaitCursor() : shown_(qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr) {
        if (shown_) QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    }
    ~CWaitCursor() {
        if (shown_) QApplication::restoreOverrideCursor();
    }
    // A copy would restore the override cursor a second time.
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;

private:
    bool shown_;
};
