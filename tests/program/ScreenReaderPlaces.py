# Where a control is, as a screen reader tells it: a control inside a group box carries the box's
# title (the titles of the boxes around it, the outermost first) as its description, and a group box
# is named by its title, so that controls of the same name ("RX" of the frequencies and "RX" of the
# tones, the scan boxes, the "Long" boxes) can be told apart; no two controls of a dialog or page sound
# alike; the character editor's grid is not named like its thumbnail; the sheets the list frame does
# not show report no focused cell.  Usage: ScreenReaderPlaces.py PID LMR|PMR
import subprocess
import sys

import pyatspi
from reader import *

pid, edition = int(sys.argv[1]), sys.argv[2]
app = program(pid)
main, window = main_window(app)
CONTROLS = {"combo box", "text", "check box", "radio button", "push button", "spin button", "frame"}


def sheets_shown():
    return [t.name for t in walk(main) if t.getRoleName() == "tree" and has(t, pyatspi.STATE_SHOWING)]


def no_focused_cell_in_hidden_sheets(when):
    hidden = [t for t in walk(main) if t.getRoleName() == "tree" and not has(t, pyatspi.STATE_SHOWING)]
    note("%s: %r shown, %d sheets hidden" % (when, sheets_shown(), len(hidden)))
    for sheet in hidden:
        focused = [c.name for c in sheet if c is not None and has(c, pyatspi.STATE_FOCUSED)]
        if focused:
            fault("%s: the hidden sheet %r reports focused cells %r" % (when, sheet.name, focused))


no_focused_cell_in_hidden_sheets("at the start")


def heard(root):
    """(role, name, description) of every control that the keyboard reaches, as a reader hears it."""
    return [(a.getRoleName(), a.name, a.description) for a in walk(root)
            if a.getRoleName() in CONTROLS and has(a, pyatspi.STATE_FOCUSABLE)
            and a.parent.getRoleName() != "combo box"]  # the edit of an editable list is the list's


def alike(where, root):
    seen = {}
    for role, name, description in heard(root):
        if (role, name, description) in seen:
            fault("%s: two %ss sound alike: %r, %r" % (where, role, name, description))
        seen[(role, name, description)] = True


def expect(where, root, role, name, description, count=1):
    found = [a for a in walk(root) if a.getRoleName() == role and a.name == name]
    told = sorted(a.description for a in found)
    if told.count(description) != count:
        fault("%s: %s %r is told with the descriptions %r, not %d x %r" % (where, role, name, told, count,
                                                                           description))


# --- The channel dialog of the edition.
keys(window, "Return")
dialog = until("the channel dialog", lambda: top(app, "dialog", "Edit Memory CH"))
if edition == "LMR":
    cases = [("panel", "Frequency", "", 1), ("panel", "C.Tone", "", 1), ("panel", "Scan", "", 1),
             ("text", "RX", "Frequency", 1), ("combo box", "RX", "C.Tone", 1),
             ("check box", "Simplex", "Frequency", 1), ("check box", "Simplex", "C.Tone", 1),
             ("radio button", "OFF", "Scrambler", 1)]
    cases += [("check box", str(n), "Scan", 1) for n in range(1, 11)]
else:
    cases = [("panel", "5Tone Signaling", "5Tone", 1), ("check box", "Long", "5Tone, 5Tone Signaling, RPT", 1),
             ("check box", "Long", "5Tone, 5Tone Signaling, STN", 1),
             ("check box", "Long", "5Tone, 5Tone Signaling, ID", 1),
             ("text", "RX", "Frequency", 1), ("combo box", "RX", "C.Tone", 1),
             ("check box", "1", "Scan", 1), ("check box", "1", "5Tone, RX C-No", 1)]
for role, name, description, count in cases:
    expect("Edit Memory CH", dialog, role, name, description, count)
alike("Edit Memory CH", dialog)
note("Edit Memory CH: %d controls heard, e.g. %r" % (len(heard(dialog)), [h for h in heard(dialog)
                                                                       if h[2]][:4]))
keys(window_id("Edit Memory CH"), "Escape")
until("the dialog to close", lambda: not window_shown("Edit Memory CH") or None, 10)

# --- The pages of the Common Setting sheet.
keys(window, "alt+v", "c")
sheet = until("the Common Setting sheet", lambda: top(app, "dialog", "Common Setting"))
bar = until("its page tabs", lambda: next(a for a in walk(sheet) if a.getRoleName() == "page tab list"))
tabs = [t for t in bar if t is not None and t.getRoleName() == "page tab"]
for i, tab in enumerate(tabs):
    x, y, w, h = extents(tab)
    subprocess.run(["xdotool", "mousemove", str(x + w // 2), str(y + h // 2), "click", "1"])
    until("page %r" % tab.name, lambda: has(tab, pyatspi.STATE_SELECTED) or has(tab, pyatspi.STATE_FOCUSED), 10)
    page = next(p for p in walk(sheet) if p.getRoleName() == "filler" and p.parent.getRoleName() == "layered pane"
                and has(p, pyatspi.STATE_SHOWING))
    alike("page %r" % tab.name, page)
    if tab.name == "Character Editor":
        frames = sorted(a.name for a in walk(page) if a.getRoleName() == "frame")
        note("Character Editor: %r" % frames)
        if "Glyph A" not in frames or frames.count("A") != 1:
            fault("the character editor's grid and thumbnails are named %r" % frames)
keys(window_id("Common Setting"), "Escape")
until("the sheet to close", lambda: not window_shown("Common Setting") or None, 10)

# --- A sheet shown and then hidden again: Continuous Tone opened from the navigation tree, then Bank 1.
tree = next(t for t in walk(main) if t.getRoleName() == "tree" and t.name == "Navigation")


def open_from_tree(item, sheet):
    """Opens the tree's item with Enter, moving to it with the arrow keys, until sheet is shown."""
    if not has(tree, pyatspi.STATE_FOCUSED):
        keys(window, "Tab")
    keys(window, "Home")
    for _ in range(60):
        current = [c.name for c in tree if c is not None and has(c, pyatspi.STATE_FOCUSED)]
        if current == [item]:
            break
        keys(window, "Down")
    else:
        fault("the navigation tree has no item %r" % item)
        return
    keys(window, "Return")
    until("the %r sheet" % sheet, lambda: sheet in sheets_shown() or None, 10)


open_from_tree("Continuous Tone", "Continuous Tone")
open_from_tree("Bank 1", "Memory Channel")
no_focused_cell_in_hidden_sheets("after Continuous Tone was shown")
finish()
