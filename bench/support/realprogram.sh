# Shared by the scripts that measure the real program from outside (source it):
#   real_program_display        a work folder ($work, removed on exit with every process in
#                               $pids), its own Xvfb and a fresh settings folder
#   real_program_start BIN ARGS starts BIN/varolan ARGS ($varolan), waits for its main window
#                               ($window) and gives it 1280 x 900 at the top left
#   real_program_zebsim DIR ARGS
#                               starts DIR/zebsim ARGS on a pseudo-terminal ($zebsim, its
#                               commands through file descriptor 6) and names the terminal to
#                               the program (VAROLAN_SENSOR_DEVICES)
#   real_program_docks Y...     shows docks through the Window menu, one click per menu item
#                               height Y
#   real_program_cpu SECONDS    the CPU of the program, of its main thread and of zebsim over
#                               SECONDS, and how many requests zebsim answered a second, as one
#                               line ("cpu P% of one core (main thread M%) over N s, R requests
#                               a second, zebsim Z%, load L"); PERF_OUT=FILE records the
#                               program with perf meanwhile
real_program_display() {
    work=$(mktemp -d)
    pids=()
    trap real_program_cleanup EXIT
    exec 5>"$work/display"
    # -noreset: a reset when the last client leaves drops whichever client connects just then.
    Xvfb -displayfd 5 -screen 0 1600x1200x24 -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
    pids+=($!)
    for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
    export DISPLAY=":$(head -1 "$work/display")"
    export XDG_CONFIG_HOME="$work/config" HOME="$work/home"
    mkdir -p "$XDG_CONFIG_HOME" "$HOME"
}

real_program_cleanup() {
    for pid in "${pids[@]}"; do kill -KILL "$pid" 2>/dev/null; done
    rm -rf "$work"
}

real_program_start() {
    local bin=$1
    shift
    "$bin/varolan" "$@" >"$work/varolan.log" 2>&1 &
    varolan=$!
    pids+=("$varolan")
    window=
    for _ in $(seq 1200); do
        window=$(xdotool search --onlyvisible --name '^Varolan' 2>/dev/null | head -1)
        [ -n "$window" ] && break
        sleep 0.1
    done
    [ -z "$window" ] && { echo "no main window" >&2; cat "$work/varolan.log" >&2; exit 1; }
    xdotool windowsize "$window" 1280 900
    xdotool windowmove "$window" 0 0
}

real_program_zebsim() {
    local dir=$1
    shift
    mkfifo "$work/zebsim.in"
    "$dir/zebsim" "$@" --pty <"$work/zebsim.in" >"$work/zebsim.out" 2>&1 &
    zebsim=$!
    pids+=("$zebsim")
    exec 6>"$work/zebsim.in"
    for _ in $(seq 300); do grep -q '^pty ' "$work/zebsim.out" && break; sleep 0.1; done
    VAROLAN_SENSOR_DEVICES=$(sed -n 's/^pty //p' "$work/zebsim.out" | tail -1)
    export VAROLAN_SENSOR_DEVICES
}

real_program_docks() {
    local y
    for y in "$@"; do
        xdotool mousemove 270 10 click 1
        sleep 0.5
        xdotool mousemove 350 "$y" click 1
        sleep 0.5
    done
}

real_program_requests() {
    echo requests >&6
    sleep 0.2
    sed -n 's/^requests //p' "$work/zebsim.out" | tail -1
}

real_program_ticks() { awk '{ print $14 + $15 }' "$1"; }

real_program_cpu() {
    local seconds=$1 hz asked before main_before zebsim_before used main zebsim_used answered
    hz=$(getconf CLK_TCK)
    asked=$(real_program_requests)
    before=$(real_program_ticks "/proc/$varolan/stat")
    main_before=$(real_program_ticks "/proc/$varolan/task/$varolan/stat")
    zebsim_before=$(real_program_ticks "/proc/$zebsim/stat")
    if [ -n "${PERF_OUT:-}" ]; then
        perf record -F 499 ${PERF_CALLS:---call-graph dwarf,16384} -o "$PERF_OUT" \
            -p "$varolan" -- sleep "$seconds" >/dev/null 2>&1
    else
        sleep "$seconds"
    fi
    used=$(($(real_program_ticks "/proc/$varolan/stat") - before))
    main=$(($(real_program_ticks "/proc/$varolan/task/$varolan/stat") - main_before))
    zebsim_used=$(($(real_program_ticks "/proc/$zebsim/stat") - zebsim_before))
    answered=$(($(real_program_requests) - asked))
    awk -v t="$used" -v m="$main" -v z="$zebsim_used" -v r="$answered" -v s="$seconds" \
        -v hz="$hz" -v load="$(cut -d' ' -f1 /proc/loadavg)" \
        'BEGIN { printf "cpu %.1f%% of one core (main thread %.1f%%) over %d s, %.0f requests a second, zebsim %.1f%%, load %s\n",
                 100 * t / hz / s, 100 * m / hz / s, s, r / s, 100 * z / hz / s, load }'
}
