#!/bin/bash
# Entering Monitor mode again with a sensor connected, measured from outside the real program:
# starts BIN_DIR/varolan on a virtual display with a fresh settings folder, connects it to
# zebsim's RTVQ with all 176 areas (rtvq-176, serial over a pseudo-terminal) through the
# welcome page's Connect button, then goes Monitor -> Report -> Monitor ROUNDS times (default
# 10). zebsim plays the scans of monitor_scans.py in area AREA (default 1), one every
# SCAN_PERIOD ms (default 2000), so that the monitor shows an area with its zones.
#
#   ROUNDS=N [AREA=N] [SCAN_PERIOD=MS] monitor_reentry.sh BIN_DIR
#
# For each entry into Monitor mode: the main thread's CPU from the click until it has been
# quiet for 300 ms (../support/mainthreadcpu.sh), and a window manager's ping sent every 10 ms
# over the same stretch (../support/windowping.c) with its longest answer. Then min / median /
# max of both over the rounds, with the machine's load (uptime) before and after. ZEBSIM_DIR
# names the folder of zebsim (BIN_DIR by default), so that two builds are measured against one
# simulator; a build's catalogue is the "plugins" folder beside its program.
#
# Prints per round "Monitor from Report N: MS ms, pings=... answer_max_ms=... ..." and at the
# end "cpu ms min/median/max A/B/C; ping max ms min/median/max D/E/F; load before L1 after L2".
# Positions are those of a 1280 x 900 window in English.
set -u
bin=$(realpath "$1")
rounds=${ROUNDS:-10}
period=${SCAN_PERIOD:-2000}
zebsim_dir=$(realpath "${ZEBSIM_DIR:-$bin}")
here=$(dirname "$(realpath "$0")")
. "$here/../support/realprogram.sh"
real_program_display
cc -O1 -o "$work/windowping" "$here/../support/windowping.c" -lX11 || exit 1
load_before=$(uptime | sed 's/.*load average: //')

python3 "$here/monitor_scans.py" rtvq | python3 -c "
import json, sys
script = json.load(sys.stdin)
script['periodMs'] = $period
for scan in script['scans']:
    scan['area'] = ${AREA:-1}
json.dump(script, sys.stdout)" >"$work/scans.json"
real_program_zebsim "$zebsim_dir" --fixture rtvq-176 --scans "$work/scans.json"
# The simulator answers ahead of the builds on a loaded machine: a reply held up would end a
# measure before the work it brings.
renice -n -10 -p "$zebsim" >/dev/null 2>&1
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

cpu=()
pings=()
for round in $(seq "$rounds"); do
    measure "mode Report $round" click 643 85 >/dev/null
    sleep 1
    "$work/windowping" "$window" 10 >"$work/ping.txt" &
    ping=$!
    line=$(measure "Monitor from Report $round" click 639 85)
    kill -INT "$ping"
    wait "$ping"
    echo "$line, $(cat "$work/ping.txt")"
    cpu+=("$(echo "$line" | awk '{ print $(NF - 1) }')")
    pings+=("$(sed -n 's/.*answer_max_ms=\([0-9.]*\).*/\1/p' "$work/ping.txt")")
    park
    sleep 2
done
stats() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { printf "%s/%s/%s", v[1], v[int((NR + 1) / 2)], v[NR] }'; }
echo "cpu ms min/median/max $(stats "${cpu[@]}"); ping max ms min/median/max $(stats "${pings[@]}");" \
    "load before $load_before after $(uptime | sed 's/.*load average: //')"
