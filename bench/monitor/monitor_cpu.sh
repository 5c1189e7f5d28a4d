#!/bin/bash
# The program's own CPU in Monitor mode: starts build/bin/varolan on a virtual display with a
# fresh settings folder, connects it to zebsim (serial, over a pseudo-terminal) playing 30 scans
# a second, opens every dock the model offers through the Window menu and reads the process's
# CPU from /proc/PID/stat over SECONDS seconds.
#
#   monitor_cpu.sh BIN_DIR vn|vnq [SECONDS] [SHOT.png]
#
# Prints "cpu PERCENT of one core over N s (ticks T), MS ms a scan at 30 a second, load L".
# Positions are those of a 1280 x 900 window in English; DOCK_CLICKS (menu item heights) opens
# the docks a model offers but does not show at first, by default the two more VNQ offers.
set -u
bin=$(realpath "$1")
kind=$2
seconds=${3:-30}
shot=${4:-}
here=$(dirname "$(realpath "$0")")
. "$here/../support/realprogram.sh"
real_program_display

python3 "$here/monitor_scans.py" "$kind" >"$work/scans.json"
fixture=vn24
[ "$kind" = vnq ] && fixture=vnq
real_program_zebsim "$bin" --fixture "$fixture" --scans "$work/scans.json"
real_program_start "$bin"
sleep 1
# The welcome page's serial Connect button: identification, then the monitor mode.
xdotool mousemove 357 565 click 1
sleep "${CONNECT_WAIT:-15}"
# Every dock of the Window menu that is not shown yet: the menu lists them in order.
[ "$kind" = vnq ] && DOCK_CLICKS=${DOCK_CLICKS-134 159}
# shellcheck disable=SC2086
real_program_docks ${DOCK_CLICKS:-}
xdotool mousemove 5 890
sleep 3
if [ -n "${MENU_SHOT:-}" ]; then
    xdotool mousemove 270 10 click 1
    sleep 1
    import -window root "$MENU_SHOT"
    xdotool key Escape
fi
[ -n "$shot" ] && import -window root "$shot"
ticks() { awk '{ print $14 + $15 }' "/proc/$varolan/stat"; }
hz=$(getconf CLK_TCK)
before=$(ticks)
if [ -n "${PERF_OUT:-}" ]; then
    perf record -F 299 ${PERF_CALLS:---call-graph dwarf,16384} -o "$PERF_OUT" -p "$varolan" -- sleep "$seconds" >/dev/null 2>&1
else
    sleep "$seconds"
fi
after=$(ticks)
used=$((after - before))
load=$(cut -d' ' -f1 /proc/loadavg)
awk -v t="$used" -v s="$seconds" -v hz="$hz" -v load="$load" \
    'BEGIN { printf "cpu %.1f%% of one core over %d s (ticks %d), %.2f ms a scan at 30 a second, load %s\n",
             100 * t / hz / s, s, t, 1000 * t / hz / (30 * s), load }'
