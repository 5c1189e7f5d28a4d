#!/bin/bash
# The real program's CPU while it sits idle with a project open, measured from outside: starts
# BIN_DIR/varolan PROJECT on a virtual display with a fresh settings folder, waits until the
# window shows the project (its title names the file) and the process has gone quiet, then
# adds up the CPU time of every thread (/proc/PID/task/*/schedstat, nanoseconds) over
# IDLE_SECONDS (default 20). With WAKEUPS=1 the event loop's wake-ups over the same time are
# counted afterwards with strace (a separate stretch: tracing costs CPU of its own). ROUNDS
# (default 3) starts of the program one after the other.
#
#   ROUNDS=N IDLE_SECONDS=S WAKEUPS=1 idle_cpu.sh BIN_DIR PROJECT
#
# The 176-area RTVQ project of bench_app is written by
#   VAROLAN_BENCH_PROJECT_DIR=DIR bench_app BenchProjectPages 'openAndWalkTheSteps:RTVQ, 176 areas'
# (DIR/project_3_176.kzx).
#
# Prints per round "round R: CPU MS ms in S s (P% of a core)[, W wake-ups], load L" and then
# min/median/max.
set -u
bin=$(realpath "$1")
project=$(realpath "$2")
rounds=${ROUNDS:-3}
seconds=${IDLE_SECONDS:-20}
here=$(dirname "$(realpath "$0")")
. "$here/../support/realprogram.sh"
real_program_display

hz=$(getconf CLK_TCK)
ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
# CPU time of every live thread of the process, in nanoseconds.
thread_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ s += $1 } END { printf "%.0f\n", s }'; }
name=$(basename "$project")
figures=()
for round in $(seq "$rounds"); do
    rm -rf "$XDG_CONFIG_HOME" "$HOME"
    mkdir -p "$XDG_CONFIG_HOME" "$HOME"
    "$bin/varolan" "$project" >"$work/varolan.log" 2>&1 &
    varolan=$!
    pids+=("$varolan")
    for _ in $(seq 1200); do
        xdotool search --onlyvisible --name "$name" >/dev/null 2>&1 && break
        sleep 0.1
    done
    # Quiet: no CPU tick counted over a whole second.
    last=-1
    for _ in $(seq 240); do
        sleep 1
        now=$(ticks "$varolan")
        [ "$now" = "$last" ] && break
        last=$now
    done
    threads=$(ls "/proc/$varolan/task" | wc -l)
    before=$(thread_ns "$varolan")
    sleep "$seconds"
    after=$(thread_ns "$varolan")
    used_ms=$(awk -v a="$after" -v b="$before" 'BEGIN { printf "%.1f", (a - b) / 1e6 }')
    percent=$(awk -v u="$used_ms" -v s="$seconds" 'BEGIN { printf "%.3f", u / (10 * s) }')
    wakeups=
    if [ "${WAKEUPS:-0}" = 1 ]; then
        timeout -s INT "$seconds" strace -f -qq -p "$varolan" -e trace=poll,ppoll,select,pselect6,epoll_wait,epoll_pwait \
            -o "$work/strace.log" >/dev/null 2>&1
        wakeups=", $(grep -vc 'resumed>\|+++\|---' "$work/strace.log" 2>/dev/null || echo 0) wake-ups"
    fi
    kill "$varolan" 2>/dev/null
    for _ in $(seq 50); do [ -d "/proc/$varolan" ] || break; sleep 0.1; done
    kill -KILL "$varolan" 2>/dev/null
    wait "$varolan" 2>/dev/null
    figures+=("$used_ms")
    echo "round $round $name: CPU $used_ms ms in $seconds s ($percent% of a core)$wakeups," \
        "$threads threads, load $(cut -d' ' -f1 /proc/loadavg)"
done
printf '%s\n' "${figures[@]}" | sort -n | awk -v s="$seconds" '
    { v[NR] = $1 }
    END {
        m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
        printf "min/median/max CPU: %.1f / %.1f / %.1f ms in %d s (%.3f / %.3f / %.3f%% of a core)\n",
            v[1], m, v[NR], s, v[1] / (10 * s), m / (10 * s), v[NR] / (10 * s)
    }'
