#!/bin/bash
# The whole program's CPU on the Diagnostic page while the sensor's I/O states change with
# every record: starts BIN_DIR/varolan on a virtual display with a fresh settings folder,
# connects it to zebsim's built-in VNQ configuration (serial, over a pseudo-terminal) playing
# 30 scans a second, so that it makes its information 30 times a second too, switches to the
# Diagnostic mode and measures over SECONDS seconds. With UNPACED=1 zebsim plays no scan
# script and answers every information request at once, as fast as the program asks.
#
#   diagnostic_cpu.sh BIN_DIR [SECONDS] [SHOT.png]
#
# Prints "cpu P% of one core (main thread M%) over N s, R requests a second, zebsim Z%, load L"
# (see ../support/realprogram.sh). ZEBSIM_DIR names zebsim's folder (BIN_DIR by default), so
# that two builds of the program can be measured against one simulator. Positions are those of
# a 1280 x 900 window in English.
set -u
bin=$(realpath "$1")
seconds=${2:-20}
shot=${3:-}
here=$(dirname "$(realpath "$0")")
. "$here/../support/realprogram.sh"
real_program_display

python3 "$here/../monitor/monitor_scans.py" vnq >"$work/scans.json"
scans=(--scans "$work/scans.json")
[ "${UNPACED:-0}" = 1 ] && scans=()
real_program_zebsim "$(realpath "${ZEBSIM_DIR:-$bin}")" --fixture vnq "${scans[@]}"
real_program_start "$bin"
sleep 1
# The welcome page's serial Connect button: identification, then the monitor mode.
xdotool mousemove 357 565 click 1
sleep "${CONNECT_WAIT:-15}"
# The mode bar's Diagnostic button.
xdotool mousemove 712 84 click 1
xdotool mousemove 5 890
sleep 3
[ -n "$shot" ] && import -window root "$shot"
real_program_cpu "$seconds"
