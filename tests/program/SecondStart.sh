#!/usr/bin/env bash
# The program from outside: a second start while one runs ends at once with status 0, prints nothing,
# writes no setting and makes no temporary file; the first one is unaffected and, closed, writes its
# settings. Usage: SecondStart.sh PATH-TO-WKT7ZR
set -u
program=$1
work=$(mktemp -d)
xvfb=
trap 'kill "$first" 2>/dev/null; [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null; wait 2>/dev/null; rm -rf "$work"' EXIT
mkdir -p "$work/config" "$work/runtime" "$work/tmp" "$work/tmp2" "$work/config2"
chmod 700 "$work/runtime"
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$work/runtime HOME=$work
XDG_CONFIG_HOME=$work/config TMPDIR=$work/tmp "$program" >"$work/first.out" 2>&1 &
first=$!
for _ in $(seq 200); do
  [ -e "$work/runtime/WKT7ZR-APP-Exclusive-Mutex.lock" ] && [ "$(ls -A "$work/tmp")" ] && break
  sleep 0.05
done
[ -e "$work/runtime/WKT7ZR-APP-Exclusive-Mutex.lock" ] || { echo "the first start took no lock"; exit 1; }

start=$(date +%s%N)
XDG_CONFIG_HOME=$work/config2 TMPDIR=$work/tmp2 timeout 10 "$program" >"$work/second.out" 2>&1
status=$?
elapsed=$(( ($(date +%s%N) - start) / 1000000 ))
[ "$status" -eq 0 ] || { echo "second start ended with $status"; exit 1; }
[ ! -s "$work/second.out" ] || { echo "second start printed:"; cat "$work/second.out"; exit 1; }
[ -z "$(ls -A "$work/config2")" ] || { echo "second start wrote settings"; exit 1; }
[ -z "$(ls -A "$work/tmp2")" ] || { echo "second start made temporary files"; exit 1; }
[ "$elapsed" -lt 5000 ] || { echo "second start took $elapsed ms"; exit 1; }
kill -0 "$first" || { echo "the first instance is gone"; exit 1; }

# A crash releases the lock: the next start runs.
kill -KILL "$first"
wait "$first" 2>/dev/null
XDG_CONFIG_HOME=$work/config TMPDIR=$work/tmp "$program" >"$work/third.out" 2>&1 &
first=$!
sleep 1
kill -0 "$first" || { echo "a start after a crash did not run"; cat "$work/third.out"; exit 1; }
# A lock file that cannot be made is no second start: the program says so, in a box on the display
# and on its error output, and fails once the box is answered.
kill -TERM "$first"
wait "$first"
mkdir -p "$work/blocked/WKT7ZR-APP-Exclusive-Mutex.lock"
chmod 700 "$work/blocked"
. "$(dirname "$0")/PrivateX.sh"
private_x 800x600
XDG_RUNTIME_DIR=$work/blocked XDG_CONFIG_HOME=$work/config2 TMPDIR=$work/tmp2 "$program" >"$work/blocked.out" 2>&1 &
first=$!
box=
for _ in $(seq 100); do
  box=$(xdotool search --onlyvisible --pid "$first" 2>/dev/null | head -n1)
  [ -n "$box" ] && [ "$(xprop -id "$box" -notype _NET_WM_NAME 2>/dev/null)" = '_NET_WM_NAME = "WK-T7ZR"' ] && break
  box=
  sleep 0.1
done
[ -n "$box" ] || { echo "a start without its lock file showed no box"; cat "$work/blocked.out"; exit 1; }
xdotool windowfocus --sync "$box" 2>/dev/null
xdotool key Return
timeout 10 tail --pid="$first" -f /dev/null
wait "$first"
status=$?
kill "$xvfb"
[ "$status" -eq 1 ] || { echo "a start without its lock file ended with $status"; exit 1; }
grep -q "^WK-T7ZR cannot start: the lock file $work/blocked/WKT7ZR-APP-Exclusive-Mutex.lock cannot be made (Is a directory)." "$work/blocked.out" ||
  { echo "a start without its lock file said:"; cat "$work/blocked.out"; exit 1; }
[ -z "$(ls -A "$work/config2")" ] && [ -z "$(ls -A "$work/tmp2")" ] || { echo "a start without its lock file left files"; exit 1; }
echo "second start: status 0, silent, no files, $elapsed ms"
