# Sourced by the tests that run the program on X.

# x_test TOOLS... starts a test on X: it ends with status 1 when one of the tools is missing, makes
# $work, and on exit ends the program ($app), the window manager ($wm) and the X server ($xvfb) and
# removes $work.
x_test() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null || { echo "missing $tool (scripts/setup.sh installs xvfb, openbox, xdotool and x11-utils)"; exit 1; }
  done
  work=$(mktemp -d)
  app= wm= xvfb=
  trap '[ -n "$app" ] && kill "$app" 2>/dev/null; [ -n "$wm" ] && kill "$wm" 2>/dev/null; [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null; wait 2>/dev/null; rm -rf "$work"' EXIT
}

# reader_test TOOLS... is x_test for a test that reads the program as a screen reader does: it also
# needs the session bus's tools and the system's Python with the AT-SPI bindings (exported as $python).
reader_test() {
  x_test dbus-run-session dbus-send "$@"
  export python=/usr/bin/python3
  "$python" -c 'import pyatspi' 2>/dev/null || { echo "missing python3-pyatspi (scripts/setup.sh installs it)"; exit 1; }
}

# on_reader_bus COMMAND... runs COMMAND with Qt's accessibility bridge always on, on a private session
# bus whose accessibility bus is up, leaving the buses' own chatter out of what it prints; it returns
# the command's status.
on_reader_bus() {
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 dbus-run-session -- bash -c '
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1
    "$@"' _ "$@" 2>&1 |
    grep --line-buffered -v -e 'fd limit' -e 'dbus-daemon\[' -e SpiRegistry
  return "${PIPESTATUS[0]}"
}

# check_program PROGRAM CHECK [ARGS...] starts PROGRAM, runs the Python CHECK with the program's
# process id and ARGS, then ends the program; when the check fails it prints what the program said.
# It returns the check's status; on_reader_bus can run it.
check_program() {
  local program=$1 check=$2 status
  shift 2
  "$program" >"$XDG_RUNTIME_DIR/app.log" 2>&1 &
  app=$!
  "$python" "$check" "$app" "$@"; status=$?
  kill "$app" 2>/dev/null; wait "$app" 2>/dev/null
  [ "$status" -eq 0 ] || { echo "the program said:"; cat "$XDG_RUNTIME_DIR/app.log"; }
  return "$status"
}
export -f check_program

# private_x SIZE makes the program's own config, runtime and temporary folders in $work (exported as
# XDG_CONFIG_HOME, XDG_RUNTIME_DIR, TMPDIR and HOME) and starts an Xvfb of SIZE (e.g. 1024x768) on a
# display of its own: DISPLAY and QT_QPA_PLATFORM=xcb exported, $xvfb its process. The test ends with
# status 1 when it does not start.
private_x() {
  mkdir -p "$work/config" "$work/runtime" "$work/tmp"
  chmod 700 "$work/runtime"
  exec 3<>"$work/display"
  Xvfb -displayfd 3 -screen 0 "${1}x24" -nolisten tcp >"$work/xvfb.log" 2>&1 &
  xvfb=$!
  for _ in $(seq 200); do [ -s "$work/display" ] && break; sleep 0.05; done
  [ -s "$work/display" ] || { echo "Xvfb did not start:"; cat "$work/xvfb.log"; exit 1; }
  export DISPLAY=:$(head -n1 "$work/display") QT_QPA_PLATFORM=xcb
  export XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime TMPDIR=$work/tmp HOME=$work
}

# window_manager starts openbox on that display ($wm its process) and waits until it manages the
# screen; the test ends with status 1 when it does not.
window_manager() {
  openbox >"$work/wm.log" 2>&1 &
  wm=$!
  for _ in $(seq 200); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break; sleep 0.05; done
  xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' || { echo "openbox did not start:"; cat "$work/wm.log"; exit 1; }
}

# window TITLE prints the X11 id of the visible window of process $app titled exactly TITLE, waiting
# for it up to ten seconds; when none shows it lists the program's windows and returns 1.
window() {
  local id
  for _ in $(seq 100); do
    for id in $(xdotool search --onlyvisible --pid "$app" 2>/dev/null); do
      [ "$(xprop -id "$id" -notype _NET_WM_NAME 2>/dev/null)" = "_NET_WM_NAME = \"$1\"" ] && { echo "$id"; return 0; }
    done
    sleep 0.1
  done
  echo "no window titled \"$1\"; the program's windows are:" >&2
  for id in $(xdotool search --onlyvisible --pid "$app" 2>/dev/null); do xprop -id "$id" -notype _NET_WM_NAME >&2; done
  return 1
}

# keys WINDOW KEYS... focuses the window and types the keys.
keys() {
  xdotool windowfocus --sync "$1" 2>/dev/null
  shift
  xdotool key --delay 50 "$@"
}
