#!/bin/bash
# Opening a scan log named on the command line, measured from outside the real program: starts
# BIN_DIR/varolan LOG on a virtual display with a fresh settings folder and, from the moment
# its main window shows (the open starts right after), sends it a window manager's ping at a
# time (../support/windowping.c) until the open has ended: the progress panel ("Running") has
# gone for a second with the log held open for replay, or a message box ("Varolan") tells why
# it was not opened. The logs are written by write_scanlog.py, not by the program.
#
#   ROUNDS=N scanlog_open.sh BIN_DIR LOG...
#
# With WINDOWPING_LATE=1 each answer over 100 ms is told as it comes ("late T +A", T in ms of
# the time of day, as the program's own log lines tell theirs); with LOG_OUT=PREFIX the
# program's log of each open is kept as PREFIX.ROUND.NAME.txt.
#
# Prints per round and log: "NAME: opened|refused after MS ms, pings=... answer_max_ms=...
# answer_median_ms=... over_100ms=... unanswered=..., cpu_s=P main_cpu_s=M main_runq_ms=Q, load L":
# the process's CPU and its main thread's from the window's showing until the open ended, and how
# long the main thread was ready to run without a processor meanwhile (the machine's load).
set -u
bin=$(realpath "$1")
shift
logs=()
for log in "$@"; do logs+=("$(realpath "$log")"); done
rounds=${ROUNDS:-1}
here=$(dirname "$(realpath "$0")")
. "$here/../support/realprogram.sh"
real_program_display
cc -O1 -o "$work/windowping" "$here/../support/windowping.c" -lX11 || exit 1

now_ms() { date +%s%3N; }
visible() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1; }
# Whether the program holds the log open (the player keeps it open while it replays).
holds_log() {
    local fd
    for fd in /proc/"$varolan"/fd/*; do
        [ "$(readlink "$fd" 2>/dev/null)" = "$1" ] && return 0
    done
    return 1
}

for round in $(seq "$rounds"); do
    for log in "${logs[@]}"; do
        rm -rf "$XDG_CONFIG_HOME" "$HOME"
        mkdir -p "$XDG_CONFIG_HOME" "$HOME"
        load=$(cut -d' ' -f1 /proc/loadavg)
        real_program_start "$bin" "$log"
        start=$(now_ms)
        ticks_before=$(real_program_ticks "/proc/$varolan/stat")
        read -r main_before runq_before _ <"/proc/$varolan/task/$varolan/schedstat"
        "$work/windowping" "$window" 10 >"$work/ping.txt" &
        ping=$!
        outcome=timeout
        last_busy=$start
        # Up to 10 minutes.
        while [ $(( $(now_ms) - start )) -lt 600000 ]; do
            box=$(xdotool search --onlyvisible --name '^Varolan$' 2>/dev/null | head -1)
            if [ -n "$box" ]; then
                outcome=refused
                last_busy=$(now_ms)
                break
            fi
            if [ -n "$(visible '^Running$')" ]; then
                last_busy=$(now_ms)
            elif [ $(( $(now_ms) - last_busy )) -ge 1000 ] && holds_log "$log"; then
                outcome=opened
                break
            fi
            sleep 0.05
        done
        read -r main_after runq_after _ <"/proc/$varolan/task/$varolan/schedstat"
        cpu=$(awk -v a="$ticks_before" -v b="$(real_program_ticks "/proc/$varolan/stat")" \
            -v hz="$(getconf CLK_TCK)" -v m=$((main_after - main_before)) -v q=$((runq_after - runq_before)) \
            'BEGIN { printf "cpu_s=%.2f main_cpu_s=%.2f main_runq_ms=%.0f", (b - a) / hz, m / 1e9, q / 1e6 }')
        kill -INT "$ping"
        wait "$ping"
        echo "round $round $(basename "$log"): $outcome after $(( last_busy - start )) ms," \
            "$(cat "$work/ping.txt"), $cpu, load $load"
        [ -n "${LOG_OUT:-}" ] && cp "$work/varolan.log" "$LOG_OUT.$round.$(basename "$log").txt"
        kill "$varolan" 2>/dev/null
        for _ in $(seq 50); do [ -d "/proc/$varolan" ] || break; sleep 0.1; done
        kill -KILL "$varolan" 2>/dev/null
        wait "$varolan" 2>/dev/null
    done
done
