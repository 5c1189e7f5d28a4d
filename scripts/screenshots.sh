#!/usr/bin/env bash
# Starts varolan on a virtual X display against the simulated sensor zebsim and saves a PNG of
# every page it can reach into a folder, so that what a user sees can be looked at without a
# desktop.
#
#   bash scripts/screenshots.sh FOLDER [BUILD_DIR]
#
# BUILD_DIR (default build/) must hold bin/varolan and bin/zebsim. A page added to the program
# adds its steps below: each step brings the page up (keys through xdotool) and calls shot.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ $# -lt 1 ]; then
    echo "usage: $0 FOLDER [BUILD_DIR]" >&2
    exit 2
fi
out=$1
build=${2:-build}
mkdir -p "$out"
bash scripts/install-deps.sh

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    for pid in "${pids[@]}"; do
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT

# Runs the command given after PID and WHAT until it succeeds, as long as the process PID runs
# (a loaded machine may take minutes); ends the script, saying why, when the process ends first.
wait_while_running() {
    local pid=$1 what=$2 tenths=0
    shift 2
    until "$@"; do
        if ! kill -0 "$pid" 2>/dev/null; then
            echo "screenshots.sh: $what ended before it was ready" >&2
            exit 1
        fi
        sleep 0.1
        tenths=$((tenths + 1))
        if [ $((tenths % 300)) -eq 0 ]; then
            echo "screenshots.sh: still waiting for $what after $((tenths / 10)) s" >&2
        fi
    done
}

# A display of our own, numbered by Xvfb itself; it does not reset between the program's runs
# (a reset drops whichever client connects just then).
exec 5>"$work/display"
Xvfb -displayfd 5 -screen 0 1600x1200x24 -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
pids+=($!)
wait_while_running $! "the virtual display (see $work/xvfb.log)" test -s "$work/display"
export DISPLAY=":$(head -1 "$work/display")"
# The user's settings of this run stay in the work folder.
export XDG_CONFIG_HOME="$work/config" HOME="$work/home"
mkdir -p "$XDG_CONFIG_HOME" "$HOME"

mkfifo "$work/zebsim.in"
"$build/bin/zebsim" --tcp 0 --pty <"$work/zebsim.in" >"$work/zebsim.out" 2>&1 &
zebsim=$!
pids+=("$zebsim")
exec 6>"$work/zebsim.in"

# Starts the program (with the arguments given) and waits for its main window, as long as the
# program runs: a loaded machine may take minutes. $varolan and $window name them.
main_window_shown() { xdotool search --onlyvisible --name '^Varolan' >/dev/null 2>&1; }
start_varolan() {
    "$build/bin/varolan" "$@" >"$work/varolan.log" 2>&1 &
    varolan=$!
    pids+=("$varolan")
    if ! (wait_while_running "$varolan" "the program" main_window_shown); then
        cat "$work/varolan.log" >&2
        exit 1
    fi
    # A window seen while another (the splash) goes away may fail the search once: ask again
    # until the window found answers.
    window=""
    until [ -n "$window" ] && xdotool getwindowgeometry "$window" >/dev/null 2>&1; do
        window=$(xdotool search --onlyvisible --name '^Varolan' 2>/dev/null | head -1 || true)
        [ -n "$window" ] || sleep 0.2
    done
}
# Ends the program as a termination request does: it closes its window and saves.
stop_varolan() {
    kill -TERM "$varolan"
    wait "$varolan" 2>/dev/null || true
}
# Ends the program without its close sequence: closing from the configuration page asks
# whether to save, and no one is there to answer.
# A termination ends the program without a question, whatever is open.
kill_varolan() {
    kill -TERM "$varolan"
    wait "$varolan" 2>/dev/null || true
}
settle() { sleep 1; }
# The first New of a run builds the configuration page, which a loaded machine takes seconds for.
settle_new() { sleep 5; }
# Closes the modeless wire connection dialog with a click on its Close button, which sits in
# its lower right corner.
close_wiring() {
    local wiring X Y WIDTH HEIGHT
    wiring=$(xdotool search --onlyvisible --name '^(Wire connection|配線|接线|Verdrahtung)$' 2>/dev/null | head -1 || true)
    if [ -z "$wiring" ]; then
        echo "screenshots.sh: the wire connection dialog did not appear" >&2
        return
    fi
    eval "$(xdotool getwindowgeometry --shell "$wiring")"
    xdotool mousemove $((X + WIDTH - 40)) $((Y + HEIGHT - 25)) click 1
    settle
    xdotool windowfocus --sync "$window" 2>/dev/null || true
}
shot() {
    import -window root "$out/$1.png"
    echo "$out/$1.png"
}
# Saves the part WIDTHxHEIGHT+X+Y of the screen, where a whole screen would show it too small.
shot_part() {
    import -window root -crop "$2" +repage "$out/$1.png"
    echo "$out/$1.png"
}
# Starts another simulated sensor (zebsim's arguments given) on a pseudo-terminal of its own and
# waits for it; $simulator_pty names the terminal. Its input stays open until the script ends.
start_simulator() {
    local name=$1 input
    shift
    mkfifo "$work/$name.in"
    "$build/bin/zebsim" "$@" --pty <"$work/$name.in" >"$work/$name.out" 2>&1 &
    local simulator=$!
    pids+=("$simulator")
    exec {input}>"$work/$name.in"
    wait_while_running "$simulator" "the simulated sensor $name" grep -q '^pty ' "$work/$name.out"
    simulator_pty=$(sed -n 's/^pty //p' "$work/$name.out" | tail -1)
}
# Draws a protection zone with the area page's rectangle tool (the tool column right of the
# plot, 38 pixels in from the window's right edge) from one corner to the other (window
# positions).
draw_zone() {
    local X Y WIDTH HEIGHT
    eval "$(xdotool getwindowgeometry --shell "$window")"
    xdotool mousemove --window "$window" $((WIDTH - 38)) 278 click 1
    settle
    xdotool mousemove --window "$window" "$1" "$2" mousedown 1
    sleep 0.3
    xdotool mousemove --window "$window" $((($1 + $3) / 2)) $((($2 + $4) / 2))
    sleep 0.3
    xdotool mousemove --window "$window" "$3" "$4"
    sleep 0.3
    xdotool mouseup 1
    settle
}
# The message boxes of the program carry its name alone as their title: the ones shown now.
message_boxes() {
    xdotool search --onlyvisible --name '^Varolan$' 2>/dev/null | sort || true
}
# Waits up to $2 tenths of a second for a message box that was not among $1; $box names it.
wait_for_message_box() {
    local before=$1 tenths=$2
    box=
    for _ in $(seq "$tenths"); do
        box=$(comm -13 <(echo "$before") <(message_boxes) | head -1)
        [ -n "$box" ] && return 0
        sleep 0.1
    done
    return 1
}

start_varolan

# The welcome page, as the program starts.
xdotool windowsize "$window" 1280 900
xdotool windowfocus --sync "$window" 2>/dev/null || true
settle
shot welcome

# The wire connection dialog (Help, Wire Connection) for the model chosen on the welcome page.
xdotool key --window "$window" ctrl+w
settle
shot wire-connection
close_wiring

# The about dialog (Help, About Application).
xdotool key --window "$window" ctrl+a
settle
shot about
xdotool key Escape
settle

stop_varolan

# A new project (File, New): the configuration page on its General step.
start_varolan
xdotool windowsize "$window" 1500 1000
xdotool windowfocus --sync "$window" 2>/dev/null || true
settle
xdotool key --window "$window" ctrl+n
settle_new
shot new-project
kill_varolan

# Each interface language, kept in the per-user store: the welcome page, its wire connection
# dialog and a new project (the configuration page on its General and Function steps and the
# encoder input page), in the 1280 x 900 window of the English shots, so that a text cut off in
# one language shows beside the others.
mkdir -p "$XDG_CONFIG_HOME/VarolanLabs"
for language in en_US ja_JP zh_CN de_GR; do
    code=${language%%_*}
    printf '[General]\ncurrentLanguage=%s\n' "$language" >"$XDG_CONFIG_HOME/VarolanLabs/Varolan.conf"
    start_varolan
    xdotool windowsize "$window" 1280 900
    xdotool windowfocus --sync "$window" 2>/dev/null || true
    settle
    shot "welcome-$code"
    xdotool key --window "$window" ctrl+w
    settle
    shot "wire-connection-$code"
    close_wiring
    # Typed as a user types it: a shortcut sent to the window directly is taken a second
    # time by the next click, which would ask about the new project again.
    xdotool windowfocus --sync "$window" 2>/dev/null || true
    xdotool key ctrl+n
    settle_new
    shot "new-project-$code"
    # The Function step (the third button of the step bar in every language), whose groups show
    # texts of several forms.
    xdotool mousemove --window "$window" 596 110 click 1
    settle
    shot "function-page-$code"
    # The encoder input turned on from its row (the last of the list), which opens its page.
    xdotool mousemove --window "$window" 13 306 click 1
    settle
    xdotool mousemove --window "$window" 154 306 click 1
    settle
    shot "function-encoder-$code"
    # The new project is unsaved, so a termination request would ask about it.
    kill_varolan
done

# A scan log opened from the command line: the monitor page with its tool box on the player,
# which has replayed the log to its last scan.
rm -f "$XDG_CONFIG_HOME/VarolanLabs/Varolan.conf"
start_varolan "$PWD/tests/fixtures/logs/replay.dsx"
xdotool windowsize "$window" 1280 900
settle
settle
shot monitor-player
stop_varolan

# Report mode against the simulated sensor over its pseudo-terminal: the welcome page's serial
# tab lists it first, its Connect button identifies the sensor and the window goes to the
# monitor mode; the Report button then reads the configuration into the setting sheets.
# Positions are those of the 1280 x 900 window in English.
rm -f "$XDG_CONFIG_HOME/VarolanLabs/Varolan.conf"
wait_while_running "$zebsim" "the simulated sensor" grep -q '^pty ' "$work/zebsim.out"
VAROLAN_SENSOR_DEVICES=$(sed -n 's/^pty //p' "$work/zebsim.out" | tail -1)
export VAROLAN_SENSOR_DEVICES
# Starts the program in a 1280 x 900 window at the screen's corner and connects it with the
# welcome page's serial Connect button; the window then shows the monitor mode.
start_connected_varolan() {
    start_varolan
    xdotool windowsize "$window" 1280 900
    xdotool windowmove "$window" 0 0
    settle
    xdotool mousemove 357 565 click 1
    sleep 8
}
start_connected_varolan
# The monitor page with its docks, the sensor's scans plotted live.
sleep 3
shot monitor-live
xdotool mousemove 646 84 click 1
sleep 15
shot report-general
# The Function sheet (the second button left of the sheets): the function sheets of the
# configuration read.
xdotool mousemove 52 163 click 1
settle
shot report-function
# The Area sheet: the first area of the configuration read, with its zones and plot.
xdotool mousemove 52 186 click 1
settle
shot report-area
# The sensor's error logs, then its detection log report, on the next two tabs.
xdotool mousemove 184 112 click 1
sleep 3
shot report-error-log
xdotool mousemove 328 112 click 1
settle
shot report-detection-log
stop_varolan

# The optical window replacement dialog (Options menu), which the program offers only in setting
# mode: connected again over the pseudo-terminal, the Configuration button of the mode bar asks
# whether to read the sensor (Return: No) and for the password (the simulated sensor's), and
# the sensor goes into setting mode; then the menu's last entry. Positions as above.
# The Configuration button of the mode bar asks whether to read the sensor (Return: No) and for
# the password (the simulated sensor's); the sensor then goes into setting mode.
enter_configuration_mode() {
    xdotool mousemove 375 84 click 1
    sleep 2
    xdotool key Return
    sleep 2
    xdotool type --delay 50 12345678
    xdotool key Return
    sleep 4
}
start_connected_varolan
enter_configuration_mode
xdotool mousemove 205 10 click 1
settle
xdotool mousemove 300 86 click 1
sleep 2
if xdotool search --onlyvisible --name '^Optical Window Replacement$' >/dev/null; then
    shot window-replacement
else
    echo "screenshots.sh: the window replacement dialog did not appear" >&2
fi
# In setting mode a termination request would ask about leaving it.
kill_varolan
unset VAROLAN_SENSOR_DEVICES

# A configuration written to the sensor: a second simulated sensor that restarts after a
# confirmed write, dropping its link for a moment as a real one does. Connected over its
# pseudo-terminal and in setting mode as above, the configuration page walks General, Function,
# Area (one protection zone drawn), Confirm (walked to its area sheet) and Transmit; the write
# question is answered Yes. The transmission view is shot once the sensor has restarted (its
# rows done, the restart wait running), then the message that ends the write. Positions are
# those of the connected configuration page, whose step bar starts with "Read from sensor".
printf '{ "restartOfflineMs": 300 }\n' >"$work/restarting.json"
start_simulator restarting --fixture "$work/restarting.json"
rm -f "$XDG_CONFIG_HOME/VarolanLabs/Varolan.conf"
export VAROLAN_SENSOR_DEVICES=$simulator_pty
start_connected_varolan
enter_configuration_mode
xdotool mousemove --window "$window" 628 110 click 1
settle
xdotool mousemove --window "$window" 732 110 click 1
settle
draw_zone 800 300 960 400
xdotool mousemove --window "$window" 836 110 click 1
settle
xdotool mousemove --window "$window" 50 482 click 1
settle
xdotool mousemove --window "$window" 50 730 click 1
settle
boxes=$(message_boxes)
xdotool mousemove --window "$window" 975 110 click 1
if wait_for_message_box "$boxes" 100; then
    # The question's default button is No.
    xdotool key alt+y
    boxes=$(message_boxes)
    # The restarted sensor offers its terminal again.
    for _ in $(seq 300); do
        [ "$(grep -c '^pty ' "$work/restarting.out")" -ge 2 ] && break
        sleep 0.1
    done
    settle
    shot transmit-sensor
    # The restart wait counts ten seconds before the write is reported.
    if wait_for_message_box "$boxes" 300; then
        settle
        shot transmit-succeeded
    else
        echo "screenshots.sh: the transmission did not end" >&2
    fi
else
    echo "screenshots.sh: the Transmit step asked nothing" >&2
fi
kill_varolan
unset VAROLAN_SENSOR_DEVICES

# Diagnostic mode against a simulated VNQ 1.3 whose sensor information runs through a loop of
# terminal, encoder and contamination states: Connect on the welcome page's serial tab, then the
# mode bar's Diagnostic button (shown for the VNQ versions only).
start_simulator vnq --fixture vnq
rm -f "$XDG_CONFIG_HOME/VarolanLabs/Varolan.conf"
export VAROLAN_SENSOR_DEVICES=$simulator_pty
start_varolan
xdotool windowsize "$window" 1280 900
xdotool windowmove "$window" 0 0
settle
xdotool mousemove 357 565 click 1
sleep 11
xdotool mousemove 754 84 click 1
sleep 4
shot diagnostic
stop_varolan
unset VAROLAN_SENSOR_DEVICES

# The function setting window of an RTV (the model kept in the per-user store): a new
# configuration (the New button of the welcome page), then the area page's function button (the
# gear at its top left); its General page, then the Sensing, Interlock and Muting pages through
# the buttons of its left column. Window-relative positions, as there is no window manager.
mkdir -p "$XDG_CONFIG_HOME/VarolanLabs/Varolan"
printf '[General]\nModelSelection=1\n' >"$XDG_CONFIG_HOME/VarolanLabs/Varolan/Settings.ini"
rm -f "$XDG_CONFIG_HOME/VarolanLabs/Varolan.conf"
start_varolan
xdotool windowsize "$window" 1280 900
settle
eval "$(xdotool getwindowgeometry --shell "$window")"
xdotool mousemove $((X + 357)) $((Y + 392)) click 1
settle_new
xdotool mousemove $((X + 86)) $((Y + 161)) click 1
settle
functions=$(xdotool search --onlyvisible --name '^Function settings$' | head -1 || true)
if [ -n "$functions" ]; then
    xdotool windowsize "$functions" 1100 640
    settle
    shot function-settings
    eval "$(xdotool getwindowgeometry --shell "$functions")"
    # The column of function buttons, top to bottom: General, Sensing, Interlock, Reference
    # monitor, Muting, Area sequence, Encoder; each about 38 pixels high.
    for page in 1:sensing 2:interlock 4:muting; do
        xdotool mousemove $((X + 26)) $((Y + 22 + ${page%%:*} * 38)) click 1
        settle
        shot "function-settings-${page#*:}"
    done
    # The encoder page with its check box ticked, then its pattern sub-tab.
    xdotool mousemove $((X + 26)) $((Y + 22 + 6 * 38)) click 1
    settle
    xdotool mousemove $((X + 66)) $((Y + 27)) click 1
    settle
    shot function-settings-encoder
    xdotool mousemove $((X + 243)) $((Y + 59)) click 1
    settle
    shot function-settings-encoder-patterns
else
    echo "screenshots.sh: the function setting window did not appear" >&2
fi
# The new configuration is unsaved, so a termination request would ask about it.
kill -KILL "$varolan"
wait "$varolan" 2>/dev/null || true

# The function page of the configuration mode, in English again: the welcome page's New button
# (the large "+" left of the model selector), then the Function tab beside the area page.
rm -f "$XDG_CONFIG_HOME/VarolanLabs/Varolan.conf" "$XDG_CONFIG_HOME/VarolanLabs/Varolan/Settings.ini"
start_varolan
xdotool windowsize "$window" 1280 900
xdotool windowfocus --sync "$window" 2>/dev/null || true
settle
xdotool mousemove --window "$window" 340 392 click 1
settle_new
# The configuration page opens on its General step; the step bar then leads to the Function
# step and on to the Area step (the area edition page).
shot configuration-general
xdotool mousemove --window "$window" 596 110 click 1
settle
shot function-page
xdotool mousemove --window "$window" 700 110 click 1
settle
settle
shot area-edition
# A protection zone drawn with the rectangle tool, so that the area configuration check lets
# the Confirm step through.
draw_zone 781 252 932 378
# The Confirm step shows the configuration on its general sheet; its tabs walk on to the
# function sheet and then the area sheet, which enables the Transmit step.
xdotool mousemove --window "$window" 805 110 click 1
settle
settle
shot confirm-step
xdotool mousemove --window "$window" 50 483 click 1
settle
xdotool mousemove --window "$window" 50 730 click 1
settle
shot confirm-area-sheet
# Without a sensor and with every area shown on the area sheet, the Transmit step opens the
# settings-file output at once.
xdotool mousemove --window "$window" 944 110 click 1
settle
settle
shot transmit-file
kill -KILL "$varolan"
wait "$varolan" 2>/dev/null || true

# The Input/Output information dock of an RTVQ 1.0 in the monitor mode: a second simulated
# sensor, an RTVQ whose scans walk its terminals and outputs through a script, over its own
# pseudo-terminal; the Window menu opens the dock, whose float button brings it over the plot
# at a size that shows its columns. The Hardware tab with its lamps and histories, then the
# Safety Input tab. Positions are those of the 1280 x 900 window in English.
start_simulator rtvq --fixture rtvq --scans tests/fixtures/sim/rtvq-diagnostic-scans.json
rm -f "$XDG_CONFIG_HOME/VarolanLabs/Varolan.conf" "$XDG_CONFIG_HOME/VarolanLabs/Varolan/Settings.ini"
export VAROLAN_SENSOR_DEVICES=$simulator_pty
start_varolan
xdotool windowsize "$window" 1280 900
xdotool windowmove "$window" 0 0
settle
xdotool mousemove 357 565 click 1
sleep 12
xdotool mousemove 270 10 click 1
settle
xdotool mousemove 350 134 click 1
sleep 2
xdotool mousemove 105 82 click 1
settle
dock=$(xdotool search --onlyvisible --name '^Input/Output information$' | head -1 || true)
if [ -n "$dock" ]; then
    xdotool windowsize "$dock" 420 640
    xdotool windowmove "$dock" 150 180
    sleep 2
    shot monitor-diagnostic-panel
    xdotool mousemove 291 214 click 1
    settle
    shot monitor-diagnostic-safety-input
else
    echo "screenshots.sh: the Input/Output information dock did not appear" >&2
fi
stop_varolan
unset VAROLAN_SENSOR_DEVICES

# ---- Views of the plots, sheets, docks and dialogs that must show their texts whole ----
# Each step below is independent of the language steps above; positions are those of the
# 1280 x 900 window in English, as above.

# The monitor page's log table dock with its Recorder page (the first button of the tool box,
# at the top of the second right dock): the scan limit and the counters must show whole. Then
# the detection log report of a sensor whose log holds two detections (area 1 at 1.5 m, area 3
# at 3 m): every column of the list whole beside the plot.
{
    z36=000000000000000000000000000000000000
    detections="000005DC043807D00500${z36}00000E10"
    detections="${detections}02010BB8030000000000${z36}00001C20"
    for _ in $(seq 28); do
        detections="${detections}FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF"
    done
    printf '{ "records": { "DL00": "%s" } }\n' "$detections" >"$work/detections.json"
    start_simulator detections --fixture "$work/detections.json"
    rm -f "$XDG_CONFIG_HOME/VarolanLabs/Varolan.conf" "$XDG_CONFIG_HOME/VarolanLabs/Varolan/Settings.ini"
    export VAROLAN_SENSOR_DEVICES=$simulator_pty
    start_connected_varolan
    sleep 3
    xdotool mousemove 1128 268 click 1
    settle
    shot monitor-log-recorder
    xdotool mousemove 646 84 click 1
    sleep 15
    xdotool mousemove 328 112 click 1
    sleep 3
    shot report-detection-log-entries
    stop_varolan
    unset VAROLAN_SENSOR_DEVICES
}

# The log player's page in the same dock, the log of the fixtures opened from the command
# line: its File, Progress and Controls rows whole.
{
    rm -f "$XDG_CONFIG_HOME/VarolanLabs/Varolan.conf"
    start_varolan "$PWD/tests/fixtures/logs/replay.dsx"
    xdotool windowsize "$window" 1280 900
    xdotool windowmove "$window" 0 0
    sleep 20
    shot monitor-log-player
    stop_varolan
}

# A new configuration's area step with one protection zone drawn: its On/Off delay boxes in
# ms as the sheets show them, the axis labels of the plot's lower left corner apart, and the
# mouse position panel while the mouse is over the plot; then the panel after a visit to the
# Function step (it must not offer the old position), and the Confirm step's area sheet with
# the zone's delays whole.
{
    rm -f "$XDG_CONFIG_HOME/VarolanLabs/Varolan.conf" "$XDG_CONFIG_HOME/VarolanLabs/Varolan/Settings.ini"
    start_varolan
    xdotool windowsize "$window" 1280 900
    xdotool windowmove "$window" 0 0
    xdotool windowfocus --sync "$window" 2>/dev/null || true
    settle
    xdotool mousemove --window "$window" 340 392 click 1
    settle
    xdotool mousemove --window "$window" 596 110 click 1
    settle
    xdotool mousemove --window "$window" 700 110 click 1
    settle
    settle
    draw_zone 781 252 932 378
    xdotool mousemove --window "$window" 860 450
    settle
    shot area-edition-zone
    xdotool mousemove --window "$window" 596 110 click 1
    settle
    xdotool mousemove --window "$window" 700 110 click 1
    settle
    shot area-edition-back
    xdotool mousemove --window "$window" 805 110 click 1
    settle
    settle
    xdotool mousemove --window "$window" 50 483 click 1
    settle
    xdotool mousemove --window "$window" 50 730 click 1
    settle
    shot confirm-area-sheet-zone
    kill_varolan
}

# Diagnostic mode of a VNQ 1.3 at 1280 x 900 while its encoders turn: the sensor information
# replies come slowly, so that the first records (all four encoders valid) are the ones shown.
# The final velocity and the four velocities stand on their second lines.
{
    start_simulator vnq-slow --fixture vnq --fault "cmd=SI00,count=-1,delay=300"
    rm -f "$XDG_CONFIG_HOME/VarolanLabs/Varolan.conf"
    export VAROLAN_SENSOR_DEVICES=$simulator_pty
    start_connected_varolan
    sleep 3
    xdotool mousemove 754 84 click 1
    sleep 6
    shot diagnostic-velocities
    stop_varolan
    unset VAROLAN_SENSOR_DEVICES
}

# The window replacement dialog after its folder chooser was answered with a folder in which
# nothing can be written: the red error box, then the dialog, whose "Important" lines must
# keep their red bold. The folder button sits at the right end of the folder row.
{
    rm -f "$XDG_CONFIG_HOME/VarolanLabs/Varolan.conf"
    start_simulator replacement
    export VAROLAN_SENSOR_DEVICES=$simulator_pty
    start_connected_varolan
    enter_configuration_mode
    xdotool mousemove 205 10 click 1
    settle
    xdotool mousemove 300 86 click 1
    sleep 2
    replacement=$(xdotool search --onlyvisible --name '^Optical Window Replacement$' | head -1 || true)
    if [ -n "$replacement" ]; then
        eval "$(xdotool getwindowgeometry --shell "$replacement")"
        xdotool mousemove $((X + 679)) $((Y + 48)) click 1
        sleep 2
        chooser=$(xdotool search --onlyvisible --name '^Select Folder$' | head -1 || true)
        if [ -n "$chooser" ]; then
            xdotool type --delay 20 /proc
            xdotool key Return
            # The dialog's error boxes carry their own titles.
            error=
            for _ in $(seq 50); do
                error=$(xdotool search --onlyvisible --name '^Error$' 2>/dev/null | head -1 || true)
                [ -n "$error" ] && break
                sleep 0.1
            done
            if [ -n "$error" ]; then
                settle
                shot window-replacement-folder-error
                xdotool key Return
                settle
            else
                echo "screenshots.sh: the folder chooser ended without a message" >&2
            fi
            shot window-replacement-after-folder
        else
            echo "screenshots.sh: the folder chooser did not appear" >&2
        fi
    else
        echo "screenshots.sh: the window replacement dialog did not appear" >&2
    fi
    kill_varolan
    unset VAROLAN_SENSOR_DEVICES
}

# From the monitor page of a connected TCP sensor: the Configuration mode (reading nothing),
# the login, one zone drawn on the Area step and the Confirm step's sheets, up to the Transmit
# step's button. With the Ethernet fields the tool bar is lower, and the mode bar and the step
# bar sit 12 pixels higher than on a serial link; the monitor mode's Configuration button is
# where it is on a serial link (a little further right is the Monitor button).
login_edit_and_confirm() {
    xdotool mousemove 375 73 click 1
    sleep 2
    xdotool key Return
    sleep 2
    xdotool type --delay 50 12345678
    xdotool key Return
    sleep 6
    xdotool mousemove --window "$window" 628 98 click 1
    settle
    xdotool mousemove --window "$window" 732 98 click 1
    settle
    settle
    draw_zone 800 288 960 388
    xdotool mousemove --window "$window" 836 98 click 1
    settle
    xdotool mousemove --window "$window" 50 470 click 1
    settle
    xdotool mousemove --window "$window" 50 718 click 1
    settle
}

# ---- What the user sees when things go wrong, and the monitor's docks in German ----
# Connected over TCP through the welcome page's Ethernet tab (its address, port and connect
# button), in a 1280 x 900 window at the screen's corner; positions are those of this window
# with the Ethernet fields in the tool bar.
start_tcp_connected_varolan() {
    # Settings of earlier runs would open the welcome page on its Ethernet tab, laid out apart.
    rm -f "$XDG_CONFIG_HOME/VarolanLabs/Varolan.conf" "$XDG_CONFIG_HOME/VarolanLabs/Varolan/Settings.ini"
    mkdir -p "$XDG_CONFIG_HOME/VarolanLabs"
    [ -z "${2:-}" ] || printf '[General]\ncurrentLanguage=%s\n' "$2" >"$XDG_CONFIG_HOME/VarolanLabs/Varolan.conf"
    start_varolan
    xdotool windowsize "$window" 1280 900
    xdotool windowmove "$window" 0 0
    sleep 3
    xdotool mousemove 540 552 click 1
    settle
    # A triple click selects the whole address, a double click the port's number.
    xdotool mousemove 534 587 click --repeat 3 --delay 80 1
    xdotool type 127.0.0.1
    xdotool mousemove 659 587 click --repeat 2 --delay 80 1
    xdotool type "$1"
    xdotool mousemove 732 578 click 1
}
# Starts zebsim on TCP with the arguments given, its input kept open; $tcp_port names its port.
start_tcp_simulator() {
    local name=$1 input
    shift
    mkfifo "$work/$name.in"
    "$build/bin/zebsim" --tcp 0 "$@" <"$work/$name.in" >"$work/$name.out" 2>&1 &
    local simulator=$!
    pids+=("$simulator")
    exec {input}>"$work/$name.in"
    wait_while_running "$simulator" "the simulated sensor $name" grep -q '^tcp ' "$work/$name.out"
    tcp_port=$(sed -n 's/^tcp .*://p' "$work/$name.out" | tail -1)
}

# From the Confirm step: Transmit, answered Yes; the box that reports the outcome as NAME, then,
# once KEY has answered it, NAME-after. WHAT names the outcome when no box comes.
transmit_and_shoot() {
    local name=$1 key=$2 what=$3 windows
    windows=$(program_windows)
    xdotool mousemove --window "$window" 975 98 click 1
    if wait_for_new_window "$windows" 100; then
        settle
        # What comes up after the question: compared with the windows before it.
        xdotool key alt+y
        sleep 2
        if wait_for_new_window "$windows" 300; then
            settle
            shot "$name"
            xdotool key "$key"
            sleep 2
            shot "$name-after"
        else
            echo "screenshots.sh: $what was not reported" >&2
            shot "$name-unreported"
        fi
    else
        echo "screenshots.sh: the Transmit step asked nothing" >&2
    fi
}

# A configuration write over TCP whose link the sensor drops in the middle of the functional
# settings (at its twentieth "SW" request): connected through the welcome page's Ethernet tab
# (address, port, its connect button), in setting mode, one protection zone drawn, then
# Transmit answered Yes. The transmission view with what the program shows on the loss, then
# after it was answered: the row that was running must show that it failed, not its bar. The
# boxes are found as new windows of the program, whatever their titles.
program_windows() { xdotool search --onlyvisible --pid "$varolan" 2>/dev/null | sort || true; }
# Waits up to $2 tenths of a second for a window of the program that was not among $1.
wait_for_new_window() {
    local before=$1 tenths=$2
    for _ in $(seq "$tenths"); do
        [ -n "$(comm -13 <(echo "$before") <(program_windows) | head -1)" ] && return 0
        sleep 0.1
    done
    return 1
}
{
    start_tcp_simulator dropping --fault "cmd=SW,after=20,drop"
    start_tcp_connected_varolan "$tcp_port"
    sleep 35
    login_edit_and_confirm
    transmit_and_shoot transmit-link-lost Escape "the dropped link"
    kill_varolan
}

# The German monitor of a VNQ with its docks: the Log table dock's event recorder whole (its
# wrapped duration, the [1-15] range, the stop button, the elapsed time), the mouse position
# panel over the plot's far corner (five-digit values apart from the next column), then the
# Player page of the Log table dock expanded (the Function dock keeps its three groups).
{
    start_tcp_simulator monitor-de --fixture tests/fixtures/sim/zeb05vnq.json
    start_tcp_connected_varolan "$tcp_port" de_GR
    sleep 35
    xdotool mousemove 300 300
    settle
    xdotool mousemove 30 200
    settle
    shot monitor-log-de
    xdotool mousemove 1057 450 click 1
    settle
    shot monitor-player-de
    kill_varolan
}

# The same sensor's Report mode, its Area sheet: the protection zone in its own red where the
# warning zones enclose it.
{
    start_tcp_connected_varolan "$tcp_port"
    sleep 35
    xdotool mousemove 579 74 click 1
    sleep 15
    xdotool mousemove 52 176 click 1
    settle
    shot report-area-zones
    kill_varolan
}

# An RTV over TCP in each interface language: it takes no settings over Ethernet, so its
# Configuration button (at 372 74, left of Monitor) stays greyed once the monitor's read has
# ended, and its tool tip, shown with the mouse over it in the focused window, says why.
{
    start_tcp_simulator rtv-tcp --fixture rtv
    for language in en_US ja_JP zh_CN de_GR; do
        code=${language%%_*}
        start_tcp_connected_varolan "$tcp_port" "$language"
        sleep 25
        xdotool mousemove 300 300
        settle
        xdotool windowfocus --sync "$window" 2>/dev/null || true
        xdotool mousemove 370 74
        sleep 0.3
        xdotool mousemove 374 75
        sleep 3
        shot "configuration-refused-rtv-tcp-$code"
        kill_varolan
    done
}

# A port no sensor listens on: the message stands over the welcome page the user connected
# from, not over an empty window. Port 1 of the loopback refuses every connection.
{
    rm -f "$XDG_CONFIG_HOME/VarolanLabs/Varolan.conf" "$XDG_CONFIG_HOME/VarolanLabs/Varolan/Settings.ini"
    start_varolan
    xdotool windowsize "$window" 1280 900
    xdotool windowmove "$window" 0 0
    sleep 3
    windows=$(program_windows)
    xdotool mousemove 540 552 click 1
    settle
    xdotool mousemove 534 587 click --repeat 3 --delay 80 1
    xdotool type 127.0.0.1
    xdotool mousemove 659 587 click --repeat 2 --delay 80 1
    xdotool type 1
    xdotool mousemove 732 578 click 1
    if wait_for_new_window "$windows" 300; then
        settle
        shot connection-refused
    else
        echo "screenshots.sh: the refused connection was not reported" >&2
    fi
    kill_varolan
}

# A configuration write the sensor refuses (every "SW" request after the twentieth answered
# with a refusing status): the write's own message alone, then the transmission view, whose
# state line says which step failed instead of the step that was running. Walked as the
# dropped-link write above.
{
    start_tcp_simulator refusing --fault "cmd=SW,after=20,count=-1,status=60"
    start_tcp_connected_varolan "$tcp_port"
    sleep 35
    login_edit_and_confirm
    transmit_and_shoot transmit-refused Return "the refused write"
    kill_varolan
}

# ---- The monitor's function tree and detection table, the area pages' tabs and the sheets, in
# each interface language ----
# Positions are those of the 1280 x 900 window at the screen's corner; the buttons used stand
# where they stand in every language.
#
# Opens the function setting window of the area page (its gear), its Muting page (the fifth
# button of its left column), ticks the function's box and closes the window again.
tick_muting_in_function_window() {
    local functions X Y WIDTH HEIGHT
    xdotool mousemove 86 161 click 1
    sleep 3
    functions=$(xdotool search --onlyvisible --name '.' 2>/dev/null | while read -r w; do
        [ "$w" != "$window" ] && echo "$w"; done | head -1 || true)
    if [ -z "$functions" ]; then
        echo "screenshots.sh: the function setting window did not appear" >&2
        return
    fi
    xdotool windowsize "$functions" 1100 640
    settle
    eval "$(xdotool getwindowgeometry --shell "$functions")"
    xdotool mousemove $((X + 26)) $((Y + 22 + 4 * 38)) click 1
    settle
    xdotool mousemove $((X + 67)) $((Y + 27)) click 1
    settle
    xdotool key --window "$functions" Escape
    settle
}
# Starts the program in a 1280 x 900 window at the screen's corner with a new configuration of
# the model kept in the per-user store (the welcome page's New button).
start_new_configuration() {
    start_varolan
    xdotool windowsize "$window" 1280 900
    xdotool windowmove "$window" 0 0
    settle
    xdotool mousemove 340 392 click 1
    settle_new
}
for language in en_US ja_JP zh_CN de_GR; do
    code=${language%%_*}
    set_language() {
        mkdir -p "$XDG_CONFIG_HOME/VarolanLabs/Varolan"
        printf '[General]\ncurrentLanguage=%s\n' "$language" >"$XDG_CONFIG_HOME/VarolanLabs/Varolan.conf"
    }
    # Connected to the simulated sensor over its pseudo-terminal: the monitor page with its
    # function tree open and the detection table's rows, then Report mode's Area sheet, whose
    # strip shows three areas whole.
    rm -f "$XDG_CONFIG_HOME/VarolanLabs/Varolan/Settings.ini"
    set_language
    export VAROLAN_SENSOR_DEVICES=$(sed -n 's/^pty //p' "$work/zebsim.out" | tail -1)
    start_connected_varolan
    sleep 3
    shot "monitor-tree-detection-$code"
    # The Function dock (top right) with every row expanded: from its last row up, each row
    # opens all below it. The Value column must stay in sight beside the names.
    xdotool mousemove 1120 140 click 1
    settle
    xdotool key End
    for _ in $(seq 60); do xdotool key asterisk Up; done
    settle
    shot "monitor-function-expanded-$code"
    shot_part "monitor-function-expanded-dock-$code" 300x620+980+70
    xdotool mousemove 646 84 click 1
    sleep 15
    xdotool mousemove 52 186 click 1
    settle
    shot "report-area-$code"
    stop_varolan
    unset VAROLAN_SENSOR_DEVICES

    # A new RTVQ configuration: one protection zone drawn, then muting ticked in the function
    # setting window. The area page with its Protection and Muting tabs; then the Confirm step's
    # function sheet (its interlock and muting entries) and its area sheet (the legend of one
    # warning zone).
    set_language
    printf '[General]\nModelSelection=3\n' >"$XDG_CONFIG_HOME/VarolanLabs/Varolan/Settings.ini"
    start_new_configuration
    draw_zone 800 300 960 400
    tick_muting_in_function_window
    shot "area-edition-rtvq-muting-$code"
    # Its tool bar above the area count, whose label keeps off its box.
    shot_part "area-toolbar-rtvq-$code" 560x220+0+120
    xdotool mousemove 700 110 click 1
    settle
    settle
    xdotool mousemove 50 483 click 1
    settle
    shot "confirm-function-rtvq-$code"
    xdotool mousemove 50 730 click 1
    settle
    shot "confirm-area-sheet-rtvq-$code"
    kill_varolan

    # A new VN 2.4 configuration with muting ticked on the Function step: the Area step's
    # Protection and Muting tabs beside its warning zones.
    rm -f "$XDG_CONFIG_HOME/VarolanLabs/Varolan/Settings.ini"
    set_language
    start_new_configuration
    xdotool mousemove 596 110 click 1
    settle
    xdotool mousemove 12 232 click 1
    settle
    xdotool mousemove 690 110 click 1
    settle
    settle
    shot "area-edition-vn-muting-$code"
    # The area column's tool bar: Import and Export both whole.
    shot_part "area-toolbar-$code" 560x220+0+120
    kill_varolan

    # The area sequence page of a new VN 2.4 configuration with four active areas (the Function
    # step's box, then the page's row ticked and opened, area 1 may be followed by any), then
    # that of a new RTVQ configuration of four areas in the function setting window (its sixth
    # button, the page's box ticked): four rows each.
    rm -f "$XDG_CONFIG_HOME/VarolanLabs/Varolan/Settings.ini"
    set_language
    start_new_configuration
    xdotool mousemove 596 110 click 1
    settle
    xdotool mousemove 780 237 click --repeat 3 --delay 80 1
    xdotool type 4
    xdotool key Return
    settle
    xdotool mousemove 12 258 click 1
    settle
    xdotool mousemove 198 258 click 1
    settle
    xdotool mousemove 407 234 click 1
    settle
    shot "function-area-sequence-vn-$code"
    kill_varolan
    printf '[General]\nModelSelection=3\n' >"$XDG_CONFIG_HOME/VarolanLabs/Varolan/Settings.ini"
    start_new_configuration
    xdotool mousemove 75 259 click --repeat 3 --delay 80 1
    xdotool type 4
    xdotool key Return
    settle
    xdotool mousemove 86 161 click 1
    sleep 3
    functions=$(xdotool search --onlyvisible --name '.' 2>/dev/null | while read -r w; do
        [ "$w" != "$window" ] && echo "$w"; done | head -1 || true)
    if [ -n "$functions" ]; then
        xdotool windowsize "$functions" 1100 640
        settle
        eval "$(xdotool getwindowgeometry --shell "$functions")"
        xdotool mousemove $((X + 26)) $((Y + 22 + 5 * 38)) click 1
        settle
        xdotool mousemove $((X + 67)) $((Y + 27)) click 1
        settle
        shot "function-window-area-sequence-rtvq-$code"
    else
        echo "screenshots.sh: the function setting window did not appear" >&2
    fi
    kill_varolan
done
rm -f "$XDG_CONFIG_HOME/VarolanLabs/Varolan.conf" "$XDG_CONFIG_HOME/VarolanLabs/Varolan/Settings.ini"

# An RTVQ configuration of 32 areas with muting on: the largest area count beside the zones
# that remain (each further area takes a protection and a muting zone).
{
    mkdir -p "$XDG_CONFIG_HOME/VarolanLabs/Varolan"
    printf '[General]\nModelSelection=3\n' >"$XDG_CONFIG_HOME/VarolanLabs/Varolan/Settings.ini"
    start_new_configuration
    tick_muting_in_function_window
    xdotool mousemove 54 259 click --repeat 3 --delay 80 1
    xdotool type 32
    xdotool key Return
    settle
    shot area-edition-rtvq-32-areas
    kill_varolan
    rm -f "$XDG_CONFIG_HOME/VarolanLabs/Varolan/Settings.ini"
}

# A VN 2.4 configuration's area step with one protection zone, the plot turned by 90 degrees
# (the turn box below the plot): the vertex table's angles are those of the turned plot, as the
# mouse position panel reads them there.
{
    start_new_configuration
    xdotool mousemove 596 110 click 1
    settle
    xdotool mousemove 690 110 click 1
    settle
    settle
    draw_zone 800 300 960 400
    xdotool mousemove 1030 823 click --repeat 3 --delay 80 1
    xdotool type 90
    xdotool key Return
    settle
    # Over the zone's first vertex, whose angle the mouse position panel then reads.
    xdotool mousemove 805 345
    settle
    shot area-edition-rotated
    kill_varolan
}

# ---- Refusals that name their reason, dialogs over their window, panels after a disconnection ----
# Positions are those of the 1280 x 900 window at the screen's corner, in English.
#
# A project file named on the command line that is empty, then one larger than any project
# (a sparse file): each refusal names the file and its reason, sizes in MiB.
{
    rm -f "$XDG_CONFIG_HOME/VarolanLabs/Varolan.conf" "$XDG_CONFIG_HOME/VarolanLabs/Varolan/Settings.ini"
    : >"$work/empty.kzx"
    truncate -s 600M "$work/large.kzx"
    for name in empty large; do
        start_varolan "$work/$name.kzx"
        if wait_for_message_box "" 300; then
            settle
            shot "open-$name-project"
        else
            echo "screenshots.sh: the $name project was not refused" >&2
        fi
        kill_varolan
    done
    rm -f "$work/large.kzx"
}

# The welcome page's Open, cancelled: the page stays as it was, at its own width (the window's
# right part shows no dock laid out beside it).
{
    start_varolan
    xdotool windowsize "$window" 1280 900
    xdotool windowmove "$window" 0 0
    settle
    xdotool mousemove 336 487 click 1
    sleep 3
    dialog=$(xdotool search --onlyvisible --name '^Open project file' 2>/dev/null | head -1 || true)
    if [ -n "$dialog" ]; then
        xdotool windowfocus "$dialog" 2>/dev/null || true
        xdotool key Escape
        sleep 0.2
        shot welcome-after-cancelled-open
    else
        echo "screenshots.sh: the welcome page's Open showed no dialog" >&2
    fi
    kill_varolan
}

# The area page's XML import of a new VN 2.4 configuration (Import, above the area column): the
# Open XML file dialog over the window, then the refusal of a file of 40,000 nested elements,
# which names its reason.
{
    printf '<?xml version="1.0"?><Varolan><Areas>' >"$work/deep.xml"
    printf '<a>%.0s' $(seq 40000) >>"$work/deep.xml"
    start_new_configuration
    xdotool mousemove 596 110 click 1
    settle
    xdotool mousemove 700 110 click 1
    settle
    settle
    xdotool mousemove 33 166 click 1
    sleep 3
    dialog=$(xdotool search --onlyvisible --name '^Open XML file$' 2>/dev/null | head -1 || true)
    if [ -n "$dialog" ]; then
        shot area-xml-open-dialog
        before=$(message_boxes)
        xdotool windowfocus "$dialog" 2>/dev/null || true
        xdotool type --delay 20 "$work/deep.xml"
        xdotool key Return
        if wait_for_message_box "$before" 300; then
            settle
            shot area-xml-too-deep
        else
            echo "screenshots.sh: the deeply nested XML file was not refused" >&2
        fi
    else
        echo "screenshots.sh: the area page's Import showed no dialog" >&2
    fi
    kill_varolan
}

# Connected to a simulated RTVQ over its own pseudo-terminal (its monitor shows area 0, the
# reference contour), then the log player's Open (the Player page of the Log table dock, its
# folder button) answered Yes to disconnecting: with the file dialog up, the Function dock shows
# no configuration and the Plot panel lists the zones of none, not the reference of the sensor
# that was connected.
{
    rm -f "$XDG_CONFIG_HOME/VarolanLabs/Varolan.conf" "$XDG_CONFIG_HOME/VarolanLabs/Varolan/Settings.ini"
    start_simulator player-rtvq --fixture rtvq
    export VAROLAN_SENSOR_DEVICES=$simulator_pty
    start_connected_varolan
    sleep 6
    xdotool mousemove 1057 473 click 1
    settle
    shot monitor-before-player-open
    before=$(message_boxes)
    xdotool mousemove 1256 381 click 1
    if wait_for_message_box "$before" 100; then
        xdotool key alt+y
        sleep 3
        shot monitor-disconnected-for-player
        dialog=$(xdotool search --onlyvisible --name '^Open measurement file$' 2>/dev/null | head -1 || true)
        [ -z "$dialog" ] || xdotool key --window "$dialog" Escape
        # The dialog cancelled: still no configuration in the Function dock, no zone in the plot.
        sleep 3
        shot monitor-player-open-cancelled
    else
        echo "screenshots.sh: the player's Open asked nothing" >&2
    fi
    kill_varolan
    unset VAROLAN_SENSOR_DEVICES
}

# ---- Recording and replaying scan logs ----
# Positions are those of the 1280 x 900 window at the screen's corner, in English.
#
# The Recorder page (the first button of the Log table dock's tool box) while it records from a
# simulated sensor over its own pseudo-terminal, with a scan limit it does not reach: the log's
# path in its line, the progress bar and the elapsed time, the Language and Help menus greyed
# with the others. (The page starts at the highest limit; it is typed again all the same.)
{
    rm -f "$XDG_CONFIG_HOME/VarolanLabs/Varolan.conf" "$XDG_CONFIG_HOME/VarolanLabs/Varolan/Settings.ini"
    start_simulator recorder
    export VAROLAN_SENSOR_DEVICES=$simulator_pty
    start_connected_varolan
    sleep 3
    xdotool mousemove 1128 268 click 1
    settle
    # The page keeps a row for the progress bar between the file's line (with the start button
    # right of it) and the Scan limit box, also while it does not record.
    xdotool mousemove 1140 355 click 1
    xdotool key ctrl+a
    xdotool type 100000
    xdotool key Tab
    settle
    xdotool mousemove 1237 276 click 1
    sleep 3
    dialog=$(xdotool search --onlyvisible --name '^Save measurement file$' 2>/dev/null | head -1 || true)
    if [ -n "$dialog" ]; then
        xdotool windowfocus "$dialog" 2>/dev/null || true
        xdotool type --delay 20 "$work/recorded.dsx"
        xdotool key Return
        sleep 5
        shot monitor-recording
    else
        echo "screenshots.sh: the Recorder's start showed no dialog" >&2
    fi
    kill_varolan
    unset VAROLAN_SENSOR_DEVICES
}

# A long scan log (the fixture's first scan repeated 32,768 times) named on the command line: the
# panel while the log is checked, with the storage picture (the file's side) left of the
# computer, then the replay, with the Language and Help menus greyed as the other menus are.
{
    rm -f "$XDG_CONFIG_HOME/VarolanLabs/Varolan.conf" "$XDG_CONFIG_HOME/VarolanLabs/Varolan/Settings.ini"
    fixture=tests/fixtures/logs/replay.dsx
    sed -n 354,384p "$fixture" >"$work/scan"
    for _ in $(seq 15); do
        cat "$work/scan" "$work/scan" >"$work/scans"
        mv "$work/scans" "$work/scan"
    done
    { head -n 353 "$fixture"; cat "$work/scan"; tail -n +385 "$fixture"; } >"$work/long.dsx"
    rm -f "$work/scan"
    start_varolan "$work/long.dsx"
    # The panel (titled "Running") stands for the seconds the check of the log takes.
    panel=
    for _ in $(seq 300); do
        panel=$(xdotool search --onlyvisible --name '^Running$' 2>/dev/null | head -1 || true)
        [ -n "$panel" ] && break
        sleep 0.1
    done
    if [ -n "$panel" ]; then
        shot scan-log-check-panel
    else
        echo "screenshots.sh: no panel stood while the long log was checked" >&2
    fi
    xdotool windowsize "$window" 1280 900
    xdotool windowmove "$window" 0 0
    sleep 20
    shot monitor-replaying
    kill_varolan
    rm -f "$work/long.dsx"
}

# ---- The Recorder's scan limit and the untitled title, in each interface language ----
# Connected to an RTVQ over its pseudo-terminal: the Recorder page (the first button of the Log
# table dock's tool box) with the scan limit it starts at, its highest, so that a first recording
# runs until it is stopped. The window's title, connected and after File > New (no window
# manager draws it here), goes to titles.txt: the untitled "<program> <version> -* ".
start_simulator limit-rtvq --fixture rtvq
for language in en_US ja_JP zh_CN de_GR; do
    code=${language%%_*}
    rm -f "$XDG_CONFIG_HOME/VarolanLabs/Varolan/Settings.ini"
    mkdir -p "$XDG_CONFIG_HOME/VarolanLabs/Varolan"
    printf '[General]\ncurrentLanguage=%s\n' "$language" >"$XDG_CONFIG_HOME/VarolanLabs/Varolan.conf"
    export VAROLAN_SENSOR_DEVICES=$simulator_pty
    start_connected_varolan
    sleep 3
    echo "$code connected: $(xdotool getwindowname "$window")" >>"$out/titles.txt"
    xdotool mousemove 1062 295 click 1
    settle
    shot_part "monitor-recorder-limit-$code" 300x620+980+70
    xdotool key --window "$window" ctrl+n
    settle_new
    echo "$code new project: $(xdotool getwindowname "$window")" >>"$out/titles.txt"
    kill_varolan
    unset VAROLAN_SENSOR_DEVICES
done

# ---- The warning after a read, in each interface language ----
# Positions are those of the 1280 x 900 window at the screen's corner.
#
# A VNQ 1.4 with its encoder input on that holds an area input delay and an EDM on-delay its
# lists have no code for, a contamination warning level beyond the highest, an encoder tolerance
# of 99 %, a first pattern made static with area 100 of its 3 and 99 active areas (the zones
# of the areas past its own, in millimetres, come down with the count): connected over its
# pseudo-terminal, the mode bar's Configuration button asks whether to read the sensor (Yes, left
# of the default No) and for the password. The warning after the read names each value as the
# pages show it, in the interface's language (the lists' texts, the tolerance with its unit, the
# areas by their names); then the Function step itself. A loaded machine may take a minute to
# connect and to read.
{
    rm -f "$XDG_CONFIG_HOME/VarolanLabs/Varolan/Settings.ini"
    {
        echo "# VNQ 1.4: 99 active areas, area input delay code 63, contamination warning level F,"
        echo "# EDM 1 on delay code 63, encoder tolerance 63, pattern 1 static in area 63"
        grep -v '^\(#\|00 \|03 \|1A \)' tests/fixtures/records/vnq14-enc-on-3-aseq-off.fix
        echo "00 1F636300"
        echo "03 01630C00030A"
        sed -n 's/^1A \(.\{26\}\)..\(..\).\(.......\)..\(.*\)$/1A \163\21\363\4/p' \
            tests/fixtures/records/vnq14-enc-on-3-aseq-off.fix
    } >"$work/out-of-range.fix"
    start_simulator out-of-range --fixture "$work/out-of-range.fix"
    export VAROLAN_SENSOR_DEVICES=$simulator_pty
    mkdir -p "$XDG_CONFIG_HOME/VarolanLabs"
    for language in en_US ja_JP zh_CN de_GR; do
        code=${language%%_*}
        printf '[General]\ncurrentLanguage=%s\n' "$language" >"$XDG_CONFIG_HOME/VarolanLabs/Varolan.conf"
        start_connected_varolan
        boxes=$(message_boxes)
        xdotool mousemove 310 84 click 1
        if wait_for_message_box "$boxes" 1200; then
            settle
            xdotool windowfocus "$box" 2>/dev/null || true
            xdotool key shift+Tab space
            sleep 3
            xdotool type --delay 50 12345678
            boxes=$(message_boxes)
            xdotool key Return
            if wait_for_message_box "$boxes" 1200; then
                settle
                shot "read-warning-$code"
                xdotool key Return
                settle
                # The Function step, third of the step bar, whose width follows the language.
                xdotool mousemove 590 110 click 1
                settle
                shot "read-warning-function-$code"
            else
                echo "screenshots.sh: the read of the $code run showed no warning" >&2
            fi
        else
            echo "screenshots.sh: Configuration asked nothing in the $code run" >&2
        fi
        kill_varolan
    done
    unset VAROLAN_SENSOR_DEVICES
    rm -f "$XDG_CONFIG_HOME/VarolanLabs/Varolan.conf"
}

# ---- The Function dock beside the Function sheet and the read's progress in each interface
# language; the log player's Open answered every way (in English), and a refused read ----
# Positions are those of the 1280 x 900 window at the screen's corner.
#
# Drags with the left button from $1 $2 to $3 $4 (screen positions).
drag_mouse() {
    xdotool mousemove "$1" "$2" mousedown 1
    sleep 0.3
    xdotool mousemove $((($1 + $3) / 2)) $((($2 + $4) / 2))
    sleep 0.3
    xdotool mousemove "$3" "$4"
    sleep 0.3
    xdotool mouseup 1
    settle
}
# Widens the right column of docks (its separator from the plot) so that the Function dock's
# rows show whole, and walks the dock's tree down from its first row to the second auxiliary
# output, which the tree scrolls into view.
show_auxiliary_outputs() {
    drag_mouse 1020 400 760 400
    xdotool mousemove 840 122 click 1
    xdotool key Home
    for _ in 1 2 3 4 5 6 7 8 9; do
        xdotool key Down
    done
    settle
}

# An RTV whose auxiliary outputs, interlock, muting and reference monitoring are not the
# defaults, connected over its pseudo-terminal: the Function dock of the monitor, then the
# Report mode's Function sheet (the second button left of the sheets) of the same configuration,
# side by side in one picture: both name the auxiliary outputs alike. What the program printed
# on its start goes to start-output-CODE.txt (no line of its own).
start_simulator sheet-rtv --fixture rtv
for language in en_US ja_JP zh_CN de_GR; do
    code=${language%%_*}
    rm -f "$XDG_CONFIG_HOME/VarolanLabs/Varolan/Settings.ini"
    mkdir -p "$XDG_CONFIG_HOME/VarolanLabs/Varolan"
    printf '[General]\ncurrentLanguage=%s\n' "$language" >"$XDG_CONFIG_HOME/VarolanLabs/Varolan.conf"
    export VAROLAN_SENSOR_DEVICES=$simulator_pty
    start_connected_varolan
    cp "$work/varolan.log" "$out/start-output-$code.txt"
    sleep 3
    show_auxiliary_outputs
    import -window root -crop 522x200+758+75 +repage "$work/dock-$code.png"
    # The docks back at their width: the mode bar's buttons where the steps below click.
    drag_mouse 760 400 1020 400
    xdotool mousemove 646 84 click 1
    sleep 15
    xdotool mousemove 52 163 click 1
    settle
    import -window root -crop 760x420+0+60 +repage "$work/sheet-$code.png"
    convert "$work/dock-$code.png" "$work/sheet-$code.png" +append \
        "$out/function-dock-beside-sheet-$code.png"
    echo "$out/function-dock-beside-sheet-$code.png"
    kill_varolan
    unset VAROLAN_SENSOR_DEVICES
done

# Waits up to $3 tenths of a second until the screen's pixel at $1 $2 is blue, as the sensor's
# picture on the progress panel is once the sensor is identified (grey while connecting).
wait_for_blue_pixel() {
    local red green blue
    for _ in $(seq "$3"); do
        read -r red green blue < <(import -window root -crop "1x1+$1+$2" -depth 8 txt:- 2>/dev/null \
            | sed -n 's/.*(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \2 \3/p' | head -1)
        if [ -n "$blue" ] && [ "$blue" -gt $((red + 60)) ]; then
            return 0
        fi
        sleep 0.1
    done
    return 1
}

# An RTV holding one active area of two protection zones and a warning zone, muting off, whose
# second protection zone and warning zone come 15 s after they are asked for: the monitor's read
# of its configuration on the panel at one of its three zones (33 %), then at two (67 %). The
# read has begun once the panel shows the identified sensor's picture.
printf '# RTV, one active area, muting off\npair 1:1\nareas 1\n06 000100642EE05DC0%s\n' \
    "$(printf '0000002207D007D0%.0s' 1 2 3 4 5 6 7)" >"$work/three-zones.fix"
for language in en_US ja_JP zh_CN de_GR; do
    code=${language%%_*}
    start_simulator "three-zones-$code" --fixture "$work/three-zones.fix" \
        --fault "cmd=PR,after=1,delay=15000" --fault "cmd=WR,delay=15000"
    rm -f "$XDG_CONFIG_HOME/VarolanLabs/Varolan/Settings.ini"
    mkdir -p "$XDG_CONFIG_HOME/VarolanLabs/Varolan"
    printf '[General]\ncurrentLanguage=%s\n' "$language" >"$XDG_CONFIG_HOME/VarolanLabs/Varolan.conf"
    export VAROLAN_SENSOR_DEVICES=$simulator_pty
    start_varolan
    xdotool windowsize "$window" 1280 900
    xdotool windowmove "$window" 0 0
    settle
    xdotool mousemove 357 565 click 1
    if wait_for_blue_pixel 485 420 1200; then
        sleep 5
        shot_part "monitor-read-progress-33-$code" 480x260+400+320
        sleep 15
        shot_part "monitor-read-progress-67-$code" 480x260+400+320
    else
        echo "screenshots.sh: the $code run showed no read of the sensor" >&2
    fi
    kill_varolan
    unset VAROLAN_SENSOR_DEVICES
done
rm -f "$XDG_CONFIG_HOME/VarolanLabs/Varolan.conf"

# The same RTV as above (auxiliary outputs, interlock, muting and reference monitoring not the
# defaults) connected, in English: the log player's Open (the Player page of the Log table dock,
# its folder button) answered No, then closed with Escape: the Function dock and the zones stay
# as they were. Then answered Yes and given an empty log: its refusal, and after it the monitor
# of the sensor let go, with no configuration in the Function dock and no zone in the plot.
{
    rm -f "$XDG_CONFIG_HOME/VarolanLabs/Varolan/Settings.ini"
    : >"$work/empty.dsx"
    start_simulator player-rtv --fixture rtv
    export VAROLAN_SENSOR_DEVICES=$simulator_pty
    start_connected_varolan
    sleep 6
    xdotool mousemove 1083 428 click 1
    settle
    shot player-open-before
    for answer in alt+n Escape; do
        before=$(message_boxes)
        xdotool mousemove 1242 341 click 1
        if wait_for_message_box "$before" 100; then
            # The key goes to the box, wherever a loaded display left the focus.
            xdotool windowfocus "$box" 2>/dev/null || true
            settle
            xdotool key "$answer"
            sleep 3
            shot "player-open-answered-${answer#alt+}"
        else
            echo "screenshots.sh: the player's Open asked nothing" >&2
        fi
    done
    before=$(message_boxes)
    xdotool mousemove 1242 341 click 1
    if wait_for_message_box "$before" 100; then
        xdotool windowfocus "$box" 2>/dev/null || true
        settle
        xdotool key alt+y
        sleep 3
        dialog=$(xdotool search --onlyvisible --name '^Open measurement file$' 2>/dev/null | head -1 || true)
        if [ -n "$dialog" ]; then
            xdotool windowfocus "$dialog" 2>/dev/null || true
            xdotool type --delay 30 "$work/empty.dsx"
            boxes=$(message_boxes)
            xdotool key Return
            if wait_for_message_box "$boxes" 100; then
                settle
                shot player-open-empty-log
                xdotool key Return
                sleep 3
                shot player-open-empty-log-after
            else
                echo "screenshots.sh: the empty log was not refused" >&2
            fi
        else
            echo "screenshots.sh: the player's Open showed no file dialog" >&2
        fi
    else
        echo "screenshots.sh: the player's Open asked nothing the third time" >&2
    fi
    kill_varolan
    unset VAROLAN_SENSOR_DEVICES
}

# A sensor that refuses every read of its settings, in each interface language: the monitor's
# read ends with the link's message, and no "Reading the settings from sensor..." panel stands
# under it.
start_simulator refused-read --fixture rtv --fault "cmd=SR,count=-1,status=60"
for language in en_US ja_JP zh_CN de_GR; do
    code=${language%%_*}
    rm -f "$XDG_CONFIG_HOME/VarolanLabs/Varolan/Settings.ini"
    mkdir -p "$XDG_CONFIG_HOME/VarolanLabs/Varolan"
    printf '[General]\ncurrentLanguage=%s\n' "$language" >"$XDG_CONFIG_HOME/VarolanLabs/Varolan.conf"
    export VAROLAN_SENSOR_DEVICES=$simulator_pty
    boxes=$(message_boxes)
    start_connected_varolan
    if wait_for_message_box "$boxes" 600; then
        settle
        shot "monitor-read-refused-$code"
    else
        echo "screenshots.sh: the refused read of the $code run showed no message" >&2
    fi
    kill_varolan
    unset VAROLAN_SENSOR_DEVICES
done
rm -f "$XDG_CONFIG_HOME/VarolanLabs/Varolan.conf"
