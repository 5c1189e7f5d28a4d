#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer into build-asan/ and
# runs every test (the fuzz corpus replays included) under a virtual X display:
#   scripts/sanitize.sh
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${SANITIZE_JOBS:-4}
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVAROLAN_SANITIZE=ON \
    -DVAROLAN_BUILD_BENCH=OFF
cmake --build build-asan -j "$jobs"
xvfb-run -a -s "-screen 0 1600x1200x24" ctest --test-dir build-asan --output-on-failure -j "$jobs"
