#!/usr/bin/env bash
# The program on a real X server under a window manager, as the user sees it: the X11 title of each
# window is exactly its own title (nothing appended), the splash shows over the main window, and
# Print without a printer says so in a box of the program's title.
# Usage: X11Windows.sh PATH-TO-WKT7ZR
set -u
program=$1
. "$(dirname "$0")/PrivateX.sh"
x_test Xvfb openbox xdotool xprop
private_x 1024x768
window_manager

# No printer: no print server to ask (a developer's own default printer stays out of it), no PDF.
unset WKT7ZR_PRINT_PDF
export CUPS_SERVER=$work/no-print-server
"$program" >"$work/app.log" 2>&1 &
app=$!


status=0
main=$(window "Untitled - WK-T7ZR") || status=1
splash=$(window "Cloning Software For RD-T7ZR") || status=1
[ -n "$main" ] || exit 1
# The window manager's stacking order, bottom to top: the splash above the main window.
if [ -n "$splash" ]; then
  stacking=$(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/, /\n/g' | while read -r id; do printf '%d\n' "$id"; done)
  below=$(echo "$stacking" | grep -n "^$main\$" | cut -d: -f1)
  above=$(echo "$stacking" | grep -n "^$splash\$" | cut -d: -f1)
  [ -n "$below" ] && [ -n "$above" ] && [ "$above" -gt "$below" ] ||
    { echo "the splash is not over the main window (stacking: $(echo $stacking))"; status=1; }
fi
# Any key removes the splash; then the file dialog and the About box.
keys "$main" shift
for _ in $(seq 50); do
  [ "$(xdotool search --onlyvisible --pid "$app" 2>/dev/null | wc -l)" -eq 1 ] && break
  sleep 0.1
done
keys "$main" ctrl+o
open=$(window "Open") || status=1
[ -n "$open" ] && keys "$open" Escape
keys "$main" alt+h a
about=$(window "About WK-T7ZR") || status=1
[ -n "$about" ] && keys "$about" Return
keys "$main" ctrl+p
noprinter=$(window "WK-T7ZR") || status=1
[ -n "$noprinter" ] && keys "$noprinter" Return
[ "$status" -eq 0 ] && echo "X11 titles: main window, splash, Open, About, the no-printer box as they are; the splash over the main window"
exit "$status"
