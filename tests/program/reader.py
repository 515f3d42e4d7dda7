# What the checks run by OnXWithReader.sh share: finding the program on the accessibility bus and its
# windows on X, sending real keys, and reading the accessibility tree as a screen reader does.
import subprocess
import sys
import time

import pyatspi

faults = []


def fault(text):
    faults.append(text)
    print("FAULT: " + text, flush=True)


def note(text):
    print(text, flush=True)


def finish():
    sys.exit(1 if faults else 0)


def until(what, find, seconds=60):
    end = time.time() + seconds
    while time.time() < end:
        try:
            found = find()
        except Exception:
            found = None
        if found is not None and found is not False:
            return found
        time.sleep(0.2)
    print("timed out waiting for " + what, flush=True)
    sys.exit(1)


def program(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    return until("the program on the accessibility bus",
                 lambda: next((a for a in desktop if a is not None and a.get_process_id() == pid), None), 60)


def window_id(title, seconds=30):
    """The X window shown with exactly this title."""
    def find():
        ids = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^%s$" % title],
                             capture_output=True, text=True).stdout.split()
        return ids[0] if ids else None
    return until("the window titled %r on X" % title, find, seconds)


def window_shown(title):
    return subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^%s$" % title],
                          capture_output=True, text=True).stdout.split() != []


def keys(window, *names):
    subprocess.run(["xdotool", "windowactivate", "--sync", window], capture_output=True)
    subprocess.run(["xdotool", "windowfocus", "--sync", window], capture_output=True)
    subprocess.run(["xdotool", "key", "--delay", "150"] + list(names))
    time.sleep(0.4)


def walk(a):
    yield a
    for child in a:
        if child is not None:
            yield from walk(child)


def has(a, state):
    return a.getState().contains(state)


def named(root, role, name):
    return next((a for a in walk(root) if a.getRoleName() == role and a.name == name), None)


def top(app, role, name):
    """A top-level object of the program (a frame or a dialog) by its role and name."""
    return next((w for w in app if w is not None and w.getRoleName() == role and w.name == name), None)


def extents(a):
    e = a.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return e.x, e.y, e.width, e.height


def main_window(app):
    """The main window, the splash taken away by a key."""
    main = until("the main window", lambda: top(app, "frame", "Untitled - WK-T7ZR"))
    window = window_id("Untitled - WK-T7ZR")
    keys(window, "shift")
    until("the splash to go", lambda: not window_shown("Cloning Software For RD-T7ZR") or None, 15)
    return main, window


def popups(pid):
    """The program's override-redirect windows on X (its menus), as (x, y, width, height)."""
    shown = []
    ids = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)],
                         capture_output=True, text=True).stdout.split()
    for i in ids:
        info = subprocess.run(["xwininfo", "-id", i], capture_output=True, text=True).stdout
        if "Override Redirect State: yes" not in info:
            continue
        field = dict(line.strip().split(":", 1) for line in info.splitlines() if ":" in line)
        shown.append(tuple(int(field[k]) for k in ("Absolute upper-left X", "Absolute upper-left Y", "Width",
                                                    "Height")))
    return shown
