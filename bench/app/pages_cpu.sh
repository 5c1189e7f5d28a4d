#!/bin/bash
# The real program's main-thread CPU for each page a user reaches with a project open: starts
# BIN_DIR/varolan on a virtual display with a fresh settings folder, opens PROJECT through the
# welcome page's Open button and the file dialog (a model change inside the program), then
# walks the configuration steps, the Confirm step's sheets and the Monitor and Configuration
# modes by clicks, ROUNDS times (default 3) in one run of the program. Each figure is the
# main thread's CPU (/proc/PID/task/PID/schedstat, in nanoseconds) from the click until the
# thread has been quiet for 300 ms (at most 20 s).
#
#   ROUNDS=N [FIRST=PROJECT] pages_cpu.sh BIN_DIR vn|rtvq PROJECT
#
# The projects of bench_app are kept in a folder by
#   VAROLAN_BENCH_PROJECT_DIR=DIR bench_app BenchProjectPages openAndWalkTheSteps
# (DIR/project_0_128.kzx for vn, DIR/project_3_176.kzx for rtvq).
#
# PERF_LABEL=REGEX records the main thread with perf during the actions whose label matches,
# into PERF_DIR/NN_LABEL.data; SHOTS=DIR keeps a picture of the screen after each action.
#
# Prints "WHAT, VISIT: MS ms" per action and "load L" at the end. Positions are those of a
# 1280 x 900 window in English.
set -u
bin=$(realpath "$1")
kind=$2
project=$(realpath "$3")
rounds=${ROUNDS:-3}
here=$(dirname "$(realpath "$0")")
. "$here/../support/realprogram.sh"
real_program_display

QT_LOGGING_RULES="varolan.start.info=true" "$bin/varolan" >"$work/varolan.log" 2>&1 &
varolan=$!
pids+=("$varolan")
for _ in $(seq 1200); do
    grep -q "Main window shown" "$work/varolan.log" && break
    sleep 0.1
done
window=$(xdotool search --onlyvisible --name '^Varolan' 2>/dev/null | head -1)
[ -z "$window" ] && { echo "no main window" >&2; cat "$work/varolan.log" >&2; exit 1; }
xdotool windowsize "$window" 1280 900
xdotool windowmove "$window" 0 0
sleep 2
. "$here/../support/mainthreadcpu.sh"

settle
# open_project PATH: through the welcome page's Open button or, once a project is open, the
# File menu's Open (its question whether to save answered No), the file name typed into the dialog.
open_project() {
    local path=$1 name
    name=$(basename "$path")
    if xdotool getwindowname "$window" | grep -q '\.kz'; then
        click 20 10
        sleep 1
        click 57 59
        sleep 1
        key alt+n
    else
        click 336 487
    fi
    sleep 2
    xdotool type --delay 5 "$path"
    sleep 1
    measure "open $name: file chosen" key Return
    # A project that does not record its pair shows the import selector first: its Import
    # button.
    if ! xdotool getwindowname "$window" | grep -qF "$name"; then
        measure "open $name: Import" click 630 508
    fi
    # A warning after the load (an active area count the load corrected) is answered, so that
    # the walk goes on.
    sleep 1
    if [ "$(xdotool search --onlyvisible --name '^Varolan' 2>/dev/null | wc -l)" -gt 1 ]; then
        echo "open $name: a warning was answered"
        key Return
        sleep 1
    fi
    park
}
# FIRST=PROJECT opens another project before, so that the measured one changes the model of a
# configuration page made already.
[ -n "${FIRST:-}" ] && open_project "$(realpath "$FIRST")"
open_project "$project"

# Step buttons and Confirm sheets of a 1280-wide configuration page; the mode buttons move
# left when the monitor page shows its docks.
case $kind in
vn)
    steps=("General 493" "Function 597" "Area 701" "Confirm 805")
    transmit="Transmit 944"
    ;;
rtvq)
    steps=("Setting 597" "Confirm 701")
    transmit="Transmit 840"
    ;;
*)
    echo "kind is vn or rtvq" >&2
    exit 2
    ;;
esac
# Each round starts where Configuration mode opens (General, or the area page for the models
# with the function setting window) and ends there again.
for round in $(seq "$rounds"); do
    visit=first
    [ "$round" -gt 1 ] && visit=again
    for step in "${steps[@]:1}"; do
        measure "step ${step% *}, $visit" click "${step#* }" 110
    done
    # The Area sheet, reached after the Function sheet, opens the Transmit step.
    measure "Confirm sheet Function, $visit" click 50 483
    measure "Confirm sheet Area, $visit" click 50 730
    # Not every area was looked at on the sheet: the question is answered Yes.
    click "${transmit#* }" 110
    sleep 1
    measure "step ${transmit% *}, $visit" key alt+y
    measure "step ${steps[0]% *} from ${transmit% *}, $visit" click "${steps[0]#* }" 110
    park
    # Monitor, answering No to saving; then back to Configuration.
    click 639 85
    sleep 1
    measure "mode Monitor, $visit" key alt+n
    park
    measure "mode Configuration, $visit" click 376 85
    park
done
echo "load $(cut -d' ' -f1 /proc/loadavg)"
