#!/usr/bin/env bash
# Builds everything twice (plain, and with AddressSanitizer + UndefinedBehaviorSanitizer) and runs every test in both.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

# The tests' environment (headless, private folders, sanitizer options) comes with the build
# (tests/Environment.cmake.in), so ctest alone runs them the same way.
jobs=${T7ZR_JOBS:-$(nproc)}

run() {
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
  ctest --test-dir "$dir" -j "$jobs" --output-on-failure --timeout 600
}

echo "== plain build"
run build
echo "== sanitizer build"
run build-asan -DT7ZR_SANITIZE=ON -DT7ZR_BENCH=OFF
