#!/usr/bin/env bash
# The program as a screen reader meets it, through Qt's AT-SPI bridge on a private X server and
# session bus: the Common Setting sheet opened from the View menu carries its title, and every control
# on its pages is named by its label (lists too, whatever entry they show), never by its entry; a closed
# list tells its entry as text, and a change of entry (the mouse wheel over it) as a change of that
# text, its name staying its label.
# Usage: AccessibleNames.sh PATH-TO-WKT7ZR
set -u
program=$1
. "$(dirname "$0")/PrivateX.sh"
reader_test Xvfb xdotool
private_x 1280x1024
export PYTHONPATH=$(cd "$(dirname "$0")" && pwd) PYTHONDONTWRITEBYTECODE=1

cat >"$work/check.py" <<'PY'
import subprocess, sys, time
import pyatspi
from gi.repository import GLib

pid = int(sys.argv[1])

from reader import until

desktop = pyatspi.Registry.getDesktop(0)
app = until("the program on the accessibility bus",
            lambda: next((a for a in desktop if a is not None and a.get_process_id() == pid), None))
main = until("the main window", lambda: next((w for w in app if w.name == "Untitled - WK-T7ZR"), None))
window = until("the main window on X", lambda: subprocess.run(
    ["xdotool", "search", "--onlyvisible", "--name", "^Untitled - WK-T7ZR$"],
    capture_output=True, text=True).stdout.split()[0])
def sheet():
    return next((d for d in app if d.getRoleName() == "dialog" and d.name == "Common Setting"), None)
dialog = None
for attempt in range(3): # keys sent before the window takes them are lost: send them again
    # Any key takes the splash away; then View > Common Setting.
    subprocess.run(["xdotool", "windowfocus", "--sync", window])
    subprocess.run(["xdotool", "key", "--delay", "200", "shift", "alt+v", "c"])
    end = time.time() + 10
    while dialog is None and time.time() < end:
        dialog = sheet()
        time.sleep(0.2)
    if dialog is not None:
        break
if dialog is None:
    print("View > Common Setting showed no sheet titled \"Common Setting\"")
    sys.exit(1)

controls = {"combo box", "text", "check box", "radio button", "push button", "spin button"}
faults, lists, told, shown = [], 0, 0, []
def labels_of(a):
    return [r.getTarget(i).name for r in a.getRelationSet()
            if r.getRelationType() == pyatspi.RELATION_LABELLED_BY for i in range(r.getNTargets())]
def walk(a):
    global lists, told
    role = a.getRoleName()
    if role in controls:
        labels = labels_of(a)
        # A list in a grid is named by its column's head and its row's label together.
        named = a.name and (not labels or any(a.name == l or a.name.endswith(" " + l) for l in labels))
        if role == "combo box":
            lists += 1
            entries = [e.name for e in a.getChildAtIndex(0) if e is not None]
            named = named and a.name not in entries
            if a.childCount == 1: # closed and not editable (an editable one has its edit besides)
                entry = a.queryText().getText(0, -1)
                if entries and entry not in entries:
                    faults.append("combo box %r tells %r as its entry, not one of %r" % (a.name, entry, entries))
                told += entry in entries
                if len(entries) > 1 and a.getState().contains(pyatspi.STATE_SHOWING):
                    shown.append((a, entries))
        if not named:
            faults.append("not named by its label: %s %r, labelled %r" % (role, a.name, labels))
    for child in a:
        if child is not None:
            walk(child)
walk(dialog)
for fault in faults:
    print(fault)
if lists == 0 or told == 0 or not shown:
    print("no list found in the sheet that tells its entry (%d lists, %d entries told, %d shown)" % (lists, told, len(shown)))
    sys.exit(1)
print("Common Setting: %d lists among the controls, %d not named by their labels, %d tell their entry"
      % (lists, len(faults), told))

# The wheel over a shown list chooses another entry: the reader hears the new entry as a text change.
combo, entries = shown[0]
name, before = combo.name, combo.queryText().getText(0, -1)
changes = []
def heard(event):
    if event.source == combo:
        changes.append((event.type, event.any_data))
def pump(seconds, done=lambda: False):
    end = time.time() + seconds
    while time.time() < end and not done():
        GLib.MainContext.default().iteration(False)
        time.sleep(0.05)
pyatspi.Registry.registerEventListener(heard, "object:text-changed")
pump(1) # the program learns that someone listens
box = combo.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
step = "5" if entries.index(before) + 1 < len(entries) else "4" # down, or up at the last entry
subprocess.run(["xdotool", "mousemove", str(box.x + box.width // 3), str(box.y + box.height // 2), "click", step])
pump(20, lambda: any(t.endswith("insert") for t, _ in changes))
after = combo.queryText().getText(0, -1)
inserted = [d for t, d in changes if t.endswith("insert")]
print("list %r: %r, after the wheel %r, heard %r" % (name, before, after, changes))
if after == before or after not in entries or combo.name != name or inserted != [after]:
    faults.append("the change of entry was not told as a change of the list's text")
    print(faults[-1])
sys.exit(1 if faults else 0)
PY

on_reader_bus check_program "$program" "$work/check.py"
