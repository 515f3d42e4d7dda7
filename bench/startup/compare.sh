#!/usr/bin/env bash
# Start-up of WKT7ZR against the minimal Qt window, both measured from outside on a private X server
# of their own (no window manager), interleaved, each run with fresh settings:
#   bash bench/startup/compare.sh [BUILD_DIR] [RUNS] [SETTLE_MS]
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
runs=${2:-20}
settle=${3:-1500}
work=$(mktemp -d)
trap 'kill "$xvfb" 2>/dev/null || true; wait 2>/dev/null || true; rm -rf "$work"' EXIT

exec 3<>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 200); do [ -s "$work/display" ] && break; sleep 0.05; done
[ -s "$work/display" ] || { echo "Xvfb did not start:"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=:$(head -n1 "$work/display")

echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
"$build/bench/StartupCompare" --runs "$runs" --settle "$settle" \
  --title " - WK-T7ZR" "$build/program/WKT7ZR" \
  --title "Minimal Window" "$build/bench/MinimalWindow"
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
