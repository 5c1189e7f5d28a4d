#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer into build-asan/ and
# runs every test (the fuzz corpus replays included) under a virtual X display:
#   scripts/sanitize.sh
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${SANITIZE_JOBS:-4}
# The instrumented build is slow; a second run reuses what ccache kept of the first.
launcher=()
if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVAROLAN_SANITIZE=ON \
    -DVAROLAN_BUILD_BENCH=OFF "${launcher[@]}"
cmake --build build-asan -j "$jobs"
source scripts/virtual-display.sh
trap virtual_display_stop EXIT
virtual_display_start
ctest --test-dir build-asan --output-on-failure -j "$jobs"
