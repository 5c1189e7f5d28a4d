#!/usr/bin/env bash
# Installs the dependencies, builds everything and runs every test under a virtual X display.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
jobs=$(nproc)
# Light optimisation and no debug information: the test build compiles about a third faster,
# which keeps a fresh run on a small machine well inside its time.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O1 -DNDEBUG"
cmake --build build -j "$jobs"
# Every GUI test runs on this one display of the run's own.
source scripts/virtual-display.sh
trap virtual_display_stop EXIT
virtual_display_start
ctest --test-dir build --output-on-failure -j "$jobs"
