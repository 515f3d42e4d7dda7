# The keyboard conventions of the desktop, as a user presses them: Ctrl+Tab, Ctrl+Shift+Tab,
# Ctrl+PageDown and Ctrl+PageUp switch the Common Setting pages from a control of a page; Escape and
# Ctrl+W close the user guide; the menu key and Shift+F10 open a sheet's context menu at its
# selected row.  Usage: KeyboardConventions.py PID [bare]
# bare: the accessibility bridge is off, as for most users; then only what X shows is checked (the
# guide's window, where the menus open), not the pages nor the rows a screen reader is told of.
import subprocess
import sys
import time

import pyatspi
from reader import *

pid, bare = int(sys.argv[1]), sys.argv[2:] == ["bare"]
if bare:
    window = window_id("Untitled - WK-T7ZR")
    keys(window, "shift")
    until("the splash to go", lambda: not window_shown("Cloning Software For RD-T7ZR") or None, 15)
else:
    app = program(pid)
    main, window = main_window(app)


# --- The Common Setting pages.
def common_setting_pages():
    keys(window, "alt+v", "c")
    sheet = until("the Common Setting sheet", lambda: top(app, "dialog", "Common Setting"))
    sheet_window = window_id("Common Setting")
    bar = until("its page tabs", lambda: next(a for a in walk(sheet) if a.getRoleName() == "page tab list"))
    tabs = [t for t in bar if t is not None and t.getRoleName() == "page tab"]

    def page():
        """The page shown: the tab a reader is told is the current one."""
        return next((i for i, t in enumerate(tabs) if has(t, pyatspi.STATE_SELECTED) or has(t, pyatspi.STATE_FOCUSED)),
                    -1)

    def focus():
        """The control that has the keyboard's focus (the frames around it say so too)."""
        return next((a for a in walk(sheet) if has(a, pyatspi.STATE_FOCUSED)
                     and a.getRoleName() not in ("dialog", "filler", "layered pane", "page tab list", "list", "list item")),
                    None)

    def into_page():
        """Tab until a control of the page (not the tab bar, not a button of the sheet) has the focus."""
        for _ in range(40):
            f = focus()
            if f is not None and f.getRoleName() not in ("page tab", "push button"):
                return f
            keys(sheet_window, "Tab")
        fault("no control of page %d takes the focus" % page())
        return None

    pages = len(tabs)
    expected = 0
    for key, step in (("ctrl+Tab", 1), ("ctrl+Next", 1), ("ctrl+Prior", -1), ("ctrl+shift+Tab", -1),
                      ("ctrl+Prior", -1), ("ctrl+Tab", 1)):
        f = into_page()
        if f is None:
            break
        keys(sheet_window, key)
        expected = (expected + step) % pages
        now = page()
        note("%s on %s %r of page %d: page %d" % (key, f.getRoleName(), f.name, (expected - step) % pages, now))
        if now != expected:
            fault("%s from the %s %r showed page %d, not page %d" % (key, f.getRoleName(), f.name, now, expected))
            expected = now
    keys(sheet_window, "Escape")
    until("the sheet to close", lambda: not window_shown("Common Setting") or None, 10)


if not bare:
    common_setting_pages()

# --- The user guide.
for key in ("Escape", "ctrl+w"):
    keys(window, "F1")
    guide = window_id("WK-T7ZR Help")
    keys(guide, key)
    end = time.time() + 5
    while window_shown("WK-T7ZR Help") and time.time() < end:
        time.sleep(0.2)
    if window_shown("WK-T7ZR Help"):
        fault("%s did not close the user guide" % key)
        keys(guide, "alt+F4")
    else:
        note("%s closed the user guide" % key)

# --- The context menu of the shown sheet, opened from the keyboard with the mouse far away: under the
# selected row, so further down for a row further down, and in the same place for both keys.
subprocess.run(["xdotool", "mousemove", "1200", "1000"])


def menu_at(key):
    """Where the menu that key opens shows (None for no menu); it is closed again."""
    keys(window, key)
    end = time.time() + 5
    while not popups(pid) and time.time() < end:
        time.sleep(0.2)
    if not popups(pid):
        fault("%s opened no context menu" % key)
        return None
    shown = popups(pid)[0]
    keys(window, "Escape")
    until("the menu to close", lambda: not popups(pid) or None, 10)
    return shown


def selected_row():
    """The extents of the selected row's cells in the shown Memory Channel sheet."""
    sheets = [a for a in walk(main) if a.getRoleName() == "tree" and a.name == "Memory Channel"
              and has(a, pyatspi.STATE_SHOWING)]
    if len(sheets) != 1:
        fault("%d shown Memory Channel sheets" % len(sheets))
        finish()
    return [extents(c) for c in sheets[0] if c.getRoleName() == "table cell" and has(c, pyatspi.STATE_SELECTED)]


KEYS = ("Menu", "shift+F10")
keys(window, "Down")  # the second row
upper = {key: menu_at(key) for key in KEYS}
keys(window, "Down", "Down", "Down", "Down", "Down")  # the seventh
row = None if bare else selected_row()
for key in KEYS:
    at = menu_at(key)
    if at is None or upper[key] is None:
        continue
    x, y = at[:2]
    note("%s: menu at %d,%d on the second row, at %d,%d on the seventh" % (key, upper[key][0], upper[key][1], x, y))
    if x != upper[key][0] or y <= upper[key][1]:
        fault("%s opened the menu at %d,%d on the seventh row, at %d,%d on the second" %
              (key, x, y, upper[key][0], upper[key][1]))
    if row:
        top_of_row, bottom_of_row = min(c[1] for c in row), max(c[1] + c[3] for c in row)
        left, right = min(c[0] for c in row), max(c[0] + c[2] for c in row)
        note("%s: the selected row spans %d..%d down, %d..%d across" % (key, top_of_row, bottom_of_row, left, right))
        if not (top_of_row <= y <= bottom_of_row and left <= x <= right):
            fault("%s opened the menu at %d,%d, away from the selected row (%d..%d down, %d..%d across)" %
                  (key, x, y, top_of_row, bottom_of_row, left, right))
if None not in upper.values() and upper["Menu"][:2] != upper["shift+F10"][:2]:
    fault("the menu key and Shift+F10 open the menu in different places: %r, %r" % (upper["Menu"], upper["shift+F10"]))
finish()
