#!/usr/bin/env bash
# Builds everything and starts the cloning program; with the first argument "adjust", the adjust
# utility WKT7ZRADJ instead (the other arguments go to the program).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)"
if [ "${1:-}" = adjust ]; then
  shift
  exec build/adjust/WKT7ZRADJ "$@"
fi
exec build/program/WKT7ZR "$@"
