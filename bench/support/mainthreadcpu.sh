# Shared by the scripts that measure the real program's main thread from outside (source it
# after real_program_display; $varolan names the process):
#   measure LABEL COMMAND...    runs the command (a click, a key) and prints the main thread's
#                               CPU (/proc/PID/task/PID/schedstat, in nanoseconds) from before
#                               it until the thread has been quiet for 300 ms (at most 20 s)
#   settle                      waits for such a quiet stretch
# PERF_LABEL=REGEX records the main thread with perf during the actions whose label matches,
# into PERF_DIR/NN_LABEL.data (NN counts the recordings). SHOTS=DIR keeps a picture of the
# screen after each action.
# Read and waited for with the shell's own commands: a loaded machine takes longer to start a
# program than a poll lasts.
cpu_ns() {
    local ns rest
    read -r ns rest <"/proc/$varolan/task/$varolan/schedstat"
    echo "$ns"
}
exec {poll_fd}<> <(:)
poll_pause() { read -rt 0.1 -u "$poll_fd"; }
# A window of the program shown while it works (BUSY_WINDOW, a name pattern: a progress
# panel) keeps the thread from counting as quiet: a loaded machine may hold up the peer it
# waits for longer than a quiet stretch.
busy_window_shown() {
    [ -n "${BUSY_WINDOW:-}" ] && xdotool search --onlyvisible --name "$BUSY_WINDOW" >/dev/null 2>&1
}
# Waits until the main thread has used less than 1 ms in each of three 100 ms polls; prints
# its CPU at the start of that quiet stretch.
settled_ns() {
    local last now quiet=0 mark rest
    read -r last rest <"/proc/$varolan/task/$varolan/schedstat"
    mark=$last
    for _ in $(seq 200); do
        poll_pause
        read -r now rest <"/proc/$varolan/task/$varolan/schedstat"
        if [ $((now - last)) -lt 1000000 ] && ! busy_window_shown; then
            [ "$quiet" -eq 0 ] && mark=$last
            quiet=$((quiet + 1))
            [ "$quiet" -ge 3 ] && break
        else
            quiet=0
        fi
        last=$now
    done
    echo "$mark"
}
settle() { settled_ns >/dev/null; }
shot_number=0
shoot() {
    [ -z "${SHOTS:-}" ] && return
    shot_number=$((shot_number + 1))
    import -window root -crop 1280x900+0+0 "$SHOTS/$(printf %02d $shot_number)_$1.png"
}
measure() {
    local label=$1 before after
    shift
    settle
    local recorder=
    if [ -n "${PERF_LABEL:-}" ] && [[ $label =~ $PERF_LABEL ]]; then
        perf_number=$((${perf_number:-0} + 1))
        perf record -q --call-graph dwarf,16384 -F 2000 -t "$varolan" \
            -o "$PERF_DIR/$(printf %02d $perf_number)_$(echo "$label" | tr -c 'A-Za-z0-9\n' _).data" \
            >/dev/null 2>&1 &
        recorder=$!
        sleep 0.5
    fi
    before=$(cpu_ns)
    "$@"
    after=$(settled_ns)
    if [ -n "$recorder" ]; then
        kill -INT "$recorder"
        wait "$recorder"
    fi
    printf '%-44s %7.1f ms\n' "$label:" "$(echo "($after - $before) / 1000000" | bc -l)"
    shoot "$(echo "$label" | tr -c 'A-Za-z0-9\n' _)"
}
click() { xdotool mousemove "$1" "$2" click 1; }
key() { xdotool key "$@"; }
park() { xdotool mousemove 1275 895; }
