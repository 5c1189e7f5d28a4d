#!/bin/bash
# The real program's main-thread CPU for each mode switch a user makes with a sensor connected:
# starts BIN_DIR/varolan on a virtual display with a fresh settings folder, connects it to
# zebsim (serial, over a pseudo-terminal) through the welcome page's Connect button, then goes
# from Monitor to Report (and its Function, Area and General sheets) and back, ROUNDS times
# (default 3), and last into Configuration (the read question answered No, the password
# typed) and back to Monitor. Each figure is the main thread's CPU from the click until the
# thread has been quiet for 300 ms (bench/support/mainthreadcpu.sh).
#
#   ROUNDS=N [SCAN_PERIOD=MS] [AREA=N] modes_cpu.sh BIN_DIR vn|rtvq
#
# vn is zebsim's VN 2.4 (vn24), rtvq its RTVQ with all 176 areas (rtvq-176). zebsim plays the
# scans of bench/monitor/monitor_scans.py in area AREA (default 1), one every SCAN_PERIOD ms
# (default 2000): a monitor fed faster is never quiet, and the first scan after a switch (the one
# that shows the area) is answered at once either way. ZEBSIM_DIR names the folder of zebsim
# (BIN_DIR by default), so that two builds are measured against one simulator.
#
# Prints "WHAT, VISIT: MS ms" per action and "load L" at the end. Positions are those of a
# 1280 x 900 window in English.
set -u
bin=$(realpath "$1")
kind=$2
rounds=${ROUNDS:-3}
period=${SCAN_PERIOD:-2000}
zebsim_dir=$(realpath "${ZEBSIM_DIR:-$bin}")
here=$(dirname "$(realpath "$0")")
. "$here/../support/realprogram.sh"
real_program_display

case $kind in
vn) fixture=vn24 ;;
rtvq) fixture=rtvq-176 ;;
*)
    echo "kind is vn or rtvq" >&2
    exit 2
    ;;
esac
python3 "$here/../monitor/monitor_scans.py" "$kind" | python3 -c "
import json, sys
script = json.load(sys.stdin)
script['periodMs'] = $period
for scan in script['scans']:
    scan['area'] = ${AREA:-1}
json.dump(script, sys.stdout)" >"$work/scans.json"
mkfifo "$work/zebsim.in"
"$zebsim_dir/zebsim" --fixture "$fixture" --scans "$work/scans.json" --pty <"$work/zebsim.in" \
    >"$work/zebsim.out" 2>&1 &
pids+=($!)
# The simulator answers ahead of the builds on a loaded machine: a reply held up would end a
# measure before the work it brings.
renice -n -10 -p $! >/dev/null 2>&1
exec 6>"$work/zebsim.in"
for _ in $(seq 300); do grep -q '^pty ' "$work/zebsim.out" && break; sleep 0.1; done
VAROLAN_SENSOR_DEVICES=$(sed -n 's/^pty //p' "$work/zebsim.out" | tail -1)
export VAROLAN_SENSOR_DEVICES

real_program_start "$bin"
. "$here/../support/mainthreadcpu.sh"
# The progress panel of a configuration read.
BUSY_WINDOW='^Running$'
sleep 2
settle
# The welcome page's serial Connect button: identification, then the monitor mode and its read.
measure "connect" click 357 565
park
# The other modes open 1.5 s after the monitor's read.
sleep 2
# The mode bar with a sensor: Configuration, Monitor, Report. The monitor's docks move it left.
for round in $(seq "$rounds"); do
    visit=first
    [ "$round" -gt 1 ] && visit=again
    measure "mode Report, $visit" click 643 85
    measure "Report sheet Function, $visit" click 52 163
    measure "Report sheet Area, $visit" click 52 187
    measure "Report sheet General, $visit" click 52 139
    measure "mode Monitor from Report, $visit" click 639 85
    park
    sleep 2
done
# Configuration from Report: the question whether to read the sensor (No), the password, then
# the setting mode; back to Monitor.
measure "mode Report, again" click 643 85
measure "mode Configuration from Report" click 505 85
sleep 1
measure "Configuration: no read" key Return
sleep 1
xdotool type --delay 20 12345678
measure "Configuration: setting mode" key Return
park
measure "mode Monitor from Configuration" click 639 85
# A configuration page with changes asks whether to save them first (No).
if xdotool search --onlyvisible --name '^Varolan$' >/dev/null 2>&1; then
    measure "mode Monitor from Configuration: not saved" key alt+n
fi
park
# The monitor reads the configuration again after the setting mode; its progress panel may
# leave quiet stretches on the way.
sleep 10
measure "mode Report, again" click 643 85
measure "mode Monitor from Report, again" click 639 85
echo "load $(cut -d' ' -f1 /proc/loadavg)"
