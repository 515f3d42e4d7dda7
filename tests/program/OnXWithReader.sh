#!/usr/bin/env bash
# Runs a program as a user with a screen reader meets it: on a private X server under a window
# manager, with Qt's AT-SPI bridge on a private session bus; then CHECK (a Python script, given the
# program's process id and ARGS) sends it real keys through XTEST and reads what a reader hears.
# --settings writes the text into the program's settings file NAME (in the Vorn folder) first.
# --bare leaves the bridge off, as most users have it: the check reads only what X shows, and is
# given "bare" after ARGS.
# Usage: OnXWithReader.sh [--bare] [--settings NAME TEXT] PROGRAM CHECK [ARGS...]
# (CHECK: a path, or a name here)
set -u
settings_name= settings= bare=
if [ "${1:-}" = --bare ]; then bare=1; shift; fi
if [ "${1:-}" = --settings ]; then settings_name=$2 settings=$3; shift 3; fi
program=$1 check=$2
shift 2
python=/usr/bin/python3 # the system's, which has the AT-SPI bindings
for tool in Xvfb openbox xprop dbus-run-session dbus-send xdotool; do
  command -v "$tool" >/dev/null || { echo "missing $tool (scripts/setup.sh installs it)"; exit 1; }
done
"$python" -c 'import pyatspi' 2>/dev/null || { echo "missing python3-pyatspi (scripts/setup.sh installs it)"; exit 1; }
work=$(mktemp -d)
trap 'kill "${wm:-}" "${xvfb:-}" 2>/dev/null; wait 2>/dev/null; rm -rf "$work"' EXIT
here=$(cd "$(dirname "$0")" && pwd)
case $check in /*) ;; *) check=$here/$check ;; esac
. "$here/PrivateX.sh"
private_x 1280x1024
window_manager
if [ -n "$settings_name" ]; then
  mkdir -p "$XDG_CONFIG_HOME/Vorn"
  printf '%s\n' "$settings" >"$XDG_CONFIG_HOME/Vorn/$settings_name"
fi
export PYTHONPATH=$here PYTHONDONTWRITEBYTECODE=1
if [ -n "$bare" ]; then
  unset QT_LINUX_ACCESSIBILITY_ALWAYS_ON DBUS_SESSION_BUS_ADDRESS # no bus to find a reader on
  "$program" >"$work/app.log" 2>&1 &
  app=$!
  "$python" "$check" "$app" "$@" bare; status=$?
  kill "$app" 2>/dev/null; wait "$app" 2>/dev/null
  [ "$status" -eq 0 ] || { echo "the program said:"; cat "$work/app.log"; }
  exit "$status"
fi
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
dbus-run-session -- bash -c '
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1
  program=$1 python=$2 check=$3
  shift 3
  "$program" >"$XDG_RUNTIME_DIR/app.log" 2>&1 &
  app=$!
  "$python" "$check" "$app" "$@"; status=$?
  kill "$app" 2>/dev/null; wait "$app" 2>/dev/null
  [ "$status" -eq 0 ] || { echo "the program said:"; cat "$XDG_RUNTIME_DIR/app.log"; }
  exit "$status"' _ "$program" "$python" "$check" "$@" 2>&1 |
  grep --line-buffered -v -e 'fd limit' -e 'dbus-daemon\[' -e SpiRegistry
exit "${PIPESTATUS[0]}"
