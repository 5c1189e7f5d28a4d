# Sourced by the scripts that need a display: `virtual_display_start` starts an Xvfb of the
# script's own and exports DISPLAY; `virtual_display_stop` ends it (the script's exit trap
# calls it). The server numbers its
# display itself (-displayfd: the first number whose socket it can take), so runs started at
# the same moment never share one, as they can when each probes the lock files for a free
# number (xvfb-run -a). Every process the script starts, and every test that starts the
# program as a child, inherits this DISPLAY.
# -noreset: by default the server resets whenever its last client leaves and drops a connection
# it accepted just then, so a program or test starting as another one ends would find no display.
virtual_display_start() {
    virtual_display_dir=$(mktemp -d)
    exec {virtual_display_fd}>"$virtual_display_dir/number"
    Xvfb -displayfd "$virtual_display_fd" -screen 0 1600x1200x24 -nolisten tcp -noreset \
        >"$virtual_display_dir/xvfb.log" 2>&1 &
    virtual_display_pid=$!
    exec {virtual_display_fd}>&-
    # It writes the number once it takes connections; a loaded machine may take a while.
    until [ -s "$virtual_display_dir/number" ]; do
        if ! kill -0 "$virtual_display_pid" 2>/dev/null; then
            cat "$virtual_display_dir/xvfb.log" >&2
            echo "no virtual display could be started" >&2
            return 1
        fi
        sleep 0.1
    done
    DISPLAY=":$(head -1 "$virtual_display_dir/number")"
    export DISPLAY
}

virtual_display_stop() {
    [ -n "${virtual_display_pid:-}" ] || return 0
    kill "$virtual_display_pid" 2>/dev/null || true
    wait "$virtual_display_pid" 2>/dev/null || true
    rm -rf "$virtual_display_dir"
}
