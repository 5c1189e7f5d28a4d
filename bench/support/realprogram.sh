# Shared by the scripts that measure the real program from outside (source it):
#   real_program_display        a work folder ($work, removed on exit with every process in
#                               $pids), its own Xvfb and a fresh settings folder
#   real_program_start BIN ARGS starts BIN/varolan ARGS ($varolan), waits for its main window
#                               ($window) and gives it 1280 x 900 at the top left
real_program_display() {
    work=$(mktemp -d)
    pids=()
    trap real_program_cleanup EXIT
    exec 5>"$work/display"
    Xvfb -displayfd 5 -screen 0 1600x1200x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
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
