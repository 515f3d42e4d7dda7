#!/usr/bin/env bash
# Clone transfers as a user meets them: the real program on a private X server under a window manager,
# driven with real input (XTEST), its port on the paced simulator, checked from outside (the windows
# on X, the files it saves, its open descriptors and, where the bridge is on, what a screen reader
# reads). CHECK is one of
#   cancel          a read at normal speed stopped with Escape (accessibility bridge off) and with a
#                   click on Cancel (bridge on): it ends within seconds, " Terminated cloning.  ", the
#                   document unchanged
#   write-progress  a write at high speed: the bar shows about half at half the line time
#   stalled-line    a write whose transceiver stops taking bytes (SIGSTOP): it ends with the time-out's
#                   text and box, and the port is closed
#   signal          SIGTERM in the middle of a write (bridge off): the write runs to its end, then the
#                   program ends with status 0, the transceiver holding the whole image
# Usage: TransferOnX.sh PATH-TO-WKT7ZR PATH-TO-T7ZR-SIM CHECK
set -u
program=$1 sim=$2 check=$3
. "$(dirname "$0")/PrivateX.sh"
reader_test Xvfb openbox xdotool xprop
private_x 1024x768
window_manager

checks=$(dirname "$0")/TransferChecks.py
# Without a bridge: no session bus at all, so nothing but the X server wakes the program.
bridge_off() {
  DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-bus" "$python" "$checks" "$@"
}
# With the bridge: a private session bus and its accessibility bus, the program's bridge always on.
bridge_on() {
  on_reader_bus "$python" "$checks" "$@"
}

case "$check" in
  cancel)
    bridge_off escape "$program" "$sim" "$work/escape" || exit 1
    bridge_on click "$program" "$sim" "$work/click" || exit 1
    ;;
  write-progress) bridge_on progress "$program" "$sim" "$work/progress" || exit 1 ;;
  stalled-line) bridge_on stall "$program" "$sim" "$work/stall" || exit 1 ;;
  signal) bridge_off signal "$program" "$sim" "$work/signal" || exit 1 ;;
  *) echo "unknown check $check"; exit 2 ;;
esac
