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
here=$(cd "$(dirname "$0")" && pwd)
case $check in /*) ;; *) check=$here/$check ;; esac
. "$here/PrivateX.sh"
reader_test Xvfb openbox xprop xdotool
private_x 1280x1024
window_manager
if [ -n "$settings_name" ]; then
  mkdir -p "$XDG_CONFIG_HOME/Vorn"
  printf '%s\n' "$settings" >"$XDG_CONFIG_HOME/Vorn/$settings_name"
fi
export PYTHONPATH=$here PYTHONDONTWRITEBYTECODE=1
if [ -n "$bare" ]; then
  unset QT_LINUX_ACCESSIBILITY_ALWAYS_ON DBUS_SESSION_BUS_ADDRESS # no bus to find a reader on
  check_program "$program" "$check" "$@" bare
  exit
fi
on_reader_bus check_program "$program" "$check" "$@"
