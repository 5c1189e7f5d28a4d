#!/usr/bin/env bash
# Builds the tests with ThreadSanitizer into build-tsan/ and runs those given by a CTest regex
# (default: the scan-log tests, which own the worker threads) under a virtual X display:
#   scripts/sanitize-thread.sh [regex]
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${SANITIZE_JOBS:-4}
regex=${1:-^logs\\.}
cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVAROLAN_SANITIZE_THREAD=ON \
    -DVAROLAN_BUILD_BENCH=OFF -DVAROLAN_UNITY=OFF
cmake --build build-tsan -j "$jobs" --target tst_logs
source scripts/virtual-display.sh
trap virtual_display_stop EXIT
virtual_display_start
ctest --test-dir build-tsan --output-on-failure -j "$jobs" \
    -R "$regex"
