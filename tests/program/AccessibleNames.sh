#!/usr/bin/env bash
# The program as a screen reader meets it, through Qt's AT-SPI bridge on a private X server and
# session bus: the Common Setting sheet opened from the View menu carries its title, and every control
# on its pages is named by its label (lists too, whatever entry they show), never by its entry.
# Usage: AccessibleNames.sh PATH-TO-WKT7ZR
set -u
program=$1
python=/usr/bin/python3 # the system's, which has the AT-SPI bindings
for tool in Xvfb dbus-run-session dbus-send xdotool; do
  command -v "$tool" >/dev/null || { echo "missing $tool (scripts/setup.sh installs it)"; exit 1; }
done
"$python" -c 'import pyatspi' 2>/dev/null || { echo "missing python3-pyatspi (scripts/setup.sh installs it)"; exit 1; }
work=$(mktemp -d)
trap 'kill "${xvfb:-}" 2>/dev/null; wait 2>/dev/null; rm -rf "$work"' EXIT
. "$(dirname "$0")/PrivateX.sh"
private_x 1280x1024
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

cat >"$work/check.py" <<'PY'
import subprocess, sys, time
import pyatspi

pid = int(sys.argv[1])

def until(what, find, seconds=60):
    end = time.time() + seconds
    while time.time() < end:
        try:
            found = find()
        except Exception:
            found = None
        if found is not None:
            return found
        time.sleep(0.2)
    print("timed out waiting for " + what)
    sys.exit(1)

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
faults, lists = [], 0
def labels_of(a):
    return [r.getTarget(i).name for r in a.getRelationSet()
            if r.getRelationType() == pyatspi.RELATION_LABELLED_BY for i in range(r.getNTargets())]
def walk(a):
    global lists
    role = a.getRoleName()
    if role in controls:
        labels = labels_of(a)
        # A list in a grid is named by its column's head and its row's label together.
        named = a.name and (not labels or any(a.name == l or a.name.endswith(" " + l) for l in labels))
        if role == "combo box":
            lists += 1
            entries = [e.name for e in a.getChildAtIndex(0) if e is not None]
            named = named and a.name not in entries
        if not named:
            faults.append("%s %r, labelled %r" % (role, a.name, labels))
    for child in a:
        if child is not None:
            walk(child)
walk(dialog)
for fault in faults:
    print("not named by its label:", fault)
if lists == 0:
    print("no list found in the sheet")
    sys.exit(1)
print("Common Setting: %d lists among the controls, %d not named by their labels" % (lists, len(faults)))
sys.exit(1 if faults else 0)
PY

dbus-run-session -- bash -c '
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1
  "$1" >"$XDG_RUNTIME_DIR/app.log" 2>&1 &
  app=$!
  "$2" "$3" "$app"; status=$?
  kill "$app" 2>/dev/null; wait "$app" 2>/dev/null
  [ "$status" -eq 0 ] || { echo "the program said:"; cat "$XDG_RUNTIME_DIR/app.log"; }
  exit "$status"' _ "$program" "$python" "$work/check.py" 2>&1 |
  grep --line-buffered -v -e 'fd limit' -e 'dbus-daemon\[' -e SpiRegistry
exit "${PIPESTATUS[0]}"
