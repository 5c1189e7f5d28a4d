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
xvfb-run -a -s "-screen 0 1600x1200x24" ctest --test-dir build --output-on-failure -j "$jobs"
