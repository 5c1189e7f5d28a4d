#!/bin/bash
# The real program's CPU for opening a project named on its command line: starts
# BIN_DIR/varolan PROJECT on a virtual display with a fresh settings folder, reads the
# process's CPU from /proc/PID/stat when the program reports its main window shown (the open
# starts right after) and again once the window shows the project (its title names the file)
# and the process has gone idle. The difference is the open. ROUNDS (default 3) rounds over the
# projects are run one after the other.
#
#   ROUNDS=N open_cpu.sh BIN_DIR PROJECT...
#
# The 176-area RTVQ and 128-area VN projects of bench_app are kept in a folder by
#   VAROLAN_BENCH_PROJECT_DIR=DIR bench_app BenchProjectPages openAndWalkTheSteps
# (DIR/project_3_176.kzx and DIR/project_0_128.kzx).
#
# Prints "round R NAME: shown at MS ms, settled at MS ms, open MS ms, load L".
set -u
bin=$(realpath "$1")
shift
projects=()
for project in "$@"; do projects+=("$(realpath "$project")"); done
rounds=${ROUNDS:-3}
here=$(dirname "$(realpath "$0")")
. "$here/../support/realprogram.sh"
real_program_display

hz=$(getconf CLK_TCK)
ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
for round in $(seq "$rounds"); do
    for project in "${projects[@]}"; do
        name=$(basename "$project")
        rm -rf "$XDG_CONFIG_HOME" "$HOME"
        mkdir -p "$XDG_CONFIG_HOME" "$HOME"
        : >"$work/varolan.log"
        QT_LOGGING_RULES="varolan.start.info=true" "$bin/varolan" "$project" >"$work/varolan.log" 2>&1 &
        varolan=$!
        pids+=("$varolan")
        shown=
        for _ in $(seq 6000); do
            if grep -q "Main window shown" "$work/varolan.log"; then
                shown=$(ticks "$varolan")
                break
            fi
            sleep 0.01
        done
        [ -z "$shown" ] && { echo "no main window" >&2; cat "$work/varolan.log" >&2; exit 1; }
        for _ in $(seq 600); do
            xdotool search --onlyvisible --name "$name" >/dev/null 2>&1 && break
            sleep 0.1
        done
        last=-1
        for _ in $(seq 240); do
            sleep 0.5
            now=$(ticks "$varolan")
            [ "$now" = "$last" ] && break
            last=$now
        done
        kill "$varolan" 2>/dev/null
        for _ in $(seq 50); do [ -d "/proc/$varolan" ] || break; sleep 0.1; done
        kill -KILL "$varolan" 2>/dev/null
        wait "$varolan" 2>/dev/null
        echo "round $round $name: shown at $(( shown * 1000 / hz )) ms," \
            "settled at $(( now * 1000 / hz )) ms, open $(( (now - shown) * 1000 / hz )) ms," \
            "load $(cut -d' ' -f1 /proc/loadavg)"
    done
done
