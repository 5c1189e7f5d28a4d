#!/bin/bash
# The program's CPU in Monitor mode with a sensor that streams as fast as it is asked: starts
# BIN_DIR/varolan on a virtual display with a fresh settings folder, connects it to zebsim's
# FIXTURE (serial, over a pseudo-terminal) without a scan script, so that zebsim answers every
# scan request at once, shows the docks of DOCK_CLICKS (Window menu item heights; by default
# the RTVQ's "Input/Output information") and measures over SECONDS seconds.
#
#   stream_cpu.sh BIN_DIR [FIXTURE] [SECONDS] [SHOT.png]
#
# FIXTURE is rtvq-176 by default. Prints "cpu P% of one core (main thread M%) over N s,
# R requests a second, zebsim Z%, load L" (see ../support/realprogram.sh). ZEBSIM_DIR names
# zebsim's folder (BIN_DIR by default). Positions are those of a 1280 x 900 window in English.
set -u
bin=$(realpath "$1")
fixture=${2:-rtvq-176}
seconds=${3:-20}
shot=${4:-}
here=$(dirname "$(realpath "$0")")
. "$here/../support/realprogram.sh"
real_program_display

real_program_zebsim "$(realpath "${ZEBSIM_DIR:-$bin}")" --fixture "$fixture"
real_program_start "$bin"
sleep 1
# The welcome page's serial Connect button: identification, the read, then the monitor mode.
xdotool mousemove 357 565 click 1
sleep "${CONNECT_WAIT:-25}"
# shellcheck disable=SC2086
real_program_docks ${DOCK_CLICKS-134}
xdotool mousemove 5 890
sleep 3
[ -n "$shot" ] && import -window root "$shot"
real_program_cpu "$seconds"
