#!/usr/bin/env bash
# The maker-reserved caution box at start-up, on a real X server under a window manager, opens where
# every other box of the program opens: centred over the main window (the no-printer box of Print
# is the one compared with).
# Usage: CautionBox.sh PATH-TO-WKT7ZR
set -u
program=$1
. "$(dirname "$0")/PrivateX.sh"
x_test Xvfb openbox xdotool xprop
private_x 1280x1024
window_manager

unset WKT7ZR_PRINT_PDF
export CUPS_SERVER=$work/no-print-server
"$program" /klombat >"$work/app.log" 2>&1 &
app=$!

# The centre of a window on the screen, "x y".
centre() {
  eval "$(xdotool getwindowgeometry --shell "$1")"
  echo "$((X + WIDTH / 2)) $((Y + HEIGHT / 2))"
}

caution=$(window "WK-T7ZR") || exit 1
sleep 0.5 # where the window manager leaves it
read -r cx cy <<<"$(centre "$caution")"
keys "$caution" Escape
main=$(window "Untitled - WK-T7ZR") || exit 1
for _ in $(seq 50); do [ "$(xdotool search --onlyvisible --pid "$app" | wc -l)" -eq 1 ] && break; sleep 0.1; done
keys "$main" ctrl+p
box=$(window "WK-T7ZR") || exit 1
sleep 0.5
read -r bx by <<<"$(centre "$box")"
keys "$box" Return
dx=$((cx - bx)) dy=$((cy - by))
if [ "${dx#-}" -le 2 ] && [ "${dy#-}" -le 2 ]; then
  echo "the caution box opens centred like the no-printer box ($cx,$cy and $bx,$by)"
  exit 0
fi
echo "the caution box is centred at $cx,$cy, another box at $bx,$by"
exit 1
