#!/usr/bin/env bash
# The program from outside: SIGTERM, SIGINT or SIGHUP ends it (its document unmodified) with status
# 0, its settings written, no temporary file left behind and nothing printed.
# Usage: EndOnSignal.sh PATH-TO-WKT7ZR
set -u
program=$1
work=$(mktemp -d)
app=
trap '[ -n "$app" ] && kill -KILL "$app" 2>/dev/null; wait 2>/dev/null; rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen HOME=$work
# Job control: background jobs keep SIGINT instead of ignoring it.
set -m
status=0
for signal in TERM INT HUP; do
  dir=$work/$signal
  mkdir -p "$dir/config" "$dir/runtime" "$dir/tmp"
  chmod 700 "$dir/runtime"
  XDG_CONFIG_HOME=$dir/config XDG_RUNTIME_DIR=$dir/runtime TMPDIR=$dir/tmp "$program" >"$dir/out" 2>&1 &
  app=$!
  for _ in $(seq 200); do
    ls "$dir/tmp" | grep -q '^~WK' && break
    sleep 0.05
  done
  ls "$dir/tmp" | grep -q '^~WK' || { echo "SIG$signal: the program made no temporary file"; exit 1; }
  sleep 0.3
  kill -"$signal" "$app"
  for _ in $(seq 100); do kill -0 "$app" 2>/dev/null || break; sleep 0.05; done
  if kill -0 "$app" 2>/dev/null; then
    echo "SIG$signal: the program is still running"; status=1; kill -KILL "$app"
  fi
  wait "$app"; code=$?
  app=
  [ "$code" -eq 0 ] || { echo "SIG$signal: ended with $code"; status=1; }
  [ ! -s "$dir/out" ] || { echo "SIG$signal: the program printed:"; cat "$dir/out"; status=1; }
  [ -z "$(ls -A "$dir/tmp")" ] || { echo "SIG$signal: left" $(ls -A "$dir/tmp"); status=1; }
  grep -q '^ModelVer=0' "$dir/config/Vorn/WK-T7ZR.ini" 2>/dev/null || { echo "SIG$signal: no settings written"; status=1; }
done
[ "$status" -eq 0 ] && echo "SIGTERM, SIGINT, SIGHUP: status 0, settings written, no temporary file left, nothing printed"
exit "$status"
