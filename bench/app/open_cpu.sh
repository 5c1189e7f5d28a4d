#!/bin/bash
# The real program's CPU for opening a project named on its command line: starts
# BIN_DIR/varolan on a virtual display with a fresh settings folder, once without a project
# and once with PROJECT, and reads the process's CPU from /proc/PID/stat once the main window
# shows the project (its title names the file) and the process has gone idle. The difference
# of the two is the open; ROUNDS pairs (default 3) are run one after the other.
#
#   open_cpu.sh BIN_DIR PROJECT [ROUNDS]
#
# Prints "start: MS ms, with the project: MS ms, open: MS ms, load L" per round.
set -u
bin=$(realpath "$1")
project=$(realpath "$2")
rounds=${3:-3}
here=$(dirname "$(realpath "$0")")
. "$here/../support/realprogram.sh"
real_program_display

hz=$(getconf CLK_TCK)
ticks() { awk '{ print $14 + $15 }' "/proc/$varolan/stat"; }
# CPU in milliseconds once two readings half a second apart agree.
settled_cpu() {
    local last=-1 now
    for _ in $(seq 240); do
        sleep 0.5
        now=$(ticks)
        [ "$now" = "$last" ] && break
        last=$now
    done
    echo $(( now * 1000 / hz ))
}
stop_program() {
    kill "$varolan" 2>/dev/null
    for _ in $(seq 50); do [ -d "/proc/$varolan" ] || break; sleep 0.1; done
    kill -KILL "$varolan" 2>/dev/null
    wait "$varolan" 2>/dev/null
    rm -rf "$XDG_CONFIG_HOME" "$HOME"
    mkdir -p "$XDG_CONFIG_HOME" "$HOME"
}

name=$(basename "$project")
for round in $(seq "$rounds"); do
    real_program_start "$bin"
    start=$(settled_cpu)
    stop_program
    real_program_start "$bin" "$project"
    for _ in $(seq 600); do
        xdotool search --onlyvisible --name "$name" >/dev/null 2>&1 && break
        sleep 0.1
    done
    opened=$(settled_cpu)
    stop_program
    echo "round $round: start: $start ms, with the project: $opened ms," \
        "open: $(( opened - start )) ms, load $(cut -d' ' -f1 /proc/loadavg)"
done
