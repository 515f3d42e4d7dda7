/*
 * Reads the lock keys from the X server by the names of their XKB indicators, over Qt's own
 * display connection. Without such a connection all three stay false.
 */
#include "app/KeyboardLocks.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

// After Qt: the X headers define names (None, KeyPress, ...) that Qt uses too.
#include <X11/XKBlib.h>

namespace {
bool Indicator(Display* display, const char* name) {
    // True means only an existing atom is looked up: a name the server does not know gives 0 and
    // reads as off, and no new atom is created.
    Atom atom = XInternAtom(display, name, True);
    if (atom == 0) return false;
    Bool on = False;
    if (!XkbGetNamedIndicator(display, atom, nullptr, &on, nullptr, nullptr)) return false;
    return on != False;
}
} // namespace

KeyboardLocks ReadKeyboardLocks() {
    KeyboardLocks locks;
    auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (!application || QGuiApplication::platformName() != QLatin1String("xcb")) return locks;
    auto* x11 = application->nativeInterface<QNativeInterface::QX11Application>();
    Display* display = x11 ? x11->display() : nullptr;
    if (!display) return locks;
    locks.caps = Indicator(display, "Caps Lock");
    locks.num = Indicator(display, "Num Lock");
    locks.scroll = Indicator(display, "Scroll Lock");
    return locks;
}
