#!/bin/bash
# The program's own CPU while it connects to a sensor and the monitor page reads the whole
# configuration: starts BIN_DIR/varolan on a virtual display with a fresh settings folder,
# connects it to zebsim's FIXTURE (serial, over a pseudo-terminal) through the welcome page's
# Connect button and reads the process's CPU from /proc/PID/stat each second for SECONDS
# seconds after the click.
#
#   connect_cpu.sh BIN_DIR [FIXTURE] [SECONDS] [SHOT.png]
#
# Prints the CPU used second by second after the click ("t=S cpu MS ms") and then
# "connect: MS ms CPU in N s, load L". ZEBSIM_DIR names the folder of zebsim (BIN_DIR by
# default), so that two builds of the program can be measured against one simulator.
set -u
bin=$(realpath "$1")
fixture=${2:-rtvq-176}
seconds=${3:-60}
shot=${4:-}
zebsim_dir=$(realpath "${ZEBSIM_DIR:-$bin}")
here=$(dirname "$(realpath "$0")")
. "$here/../support/realprogram.sh"
real_program_display

mkfifo "$work/zebsim.in"
"$zebsim_dir/zebsim" --fixture "$fixture" --pty <"$work/zebsim.in" >"$work/zebsim.out" 2>&1 &
pids+=($!)
exec 6>"$work/zebsim.in"
for _ in $(seq 300); do grep -q '^pty ' "$work/zebsim.out" && break; sleep 0.1; done
VAROLAN_SENSOR_DEVICES=$(sed -n 's/^pty //p' "$work/zebsim.out" | tail -1)
export VAROLAN_SENSOR_DEVICES

real_program_start "$bin"
sleep 3
ticks() { awk '{ print $14 + $15 }' "/proc/$varolan/stat"; }
hz=$(getconf CLK_TCK)
before=$(ticks)
# The welcome page's serial Connect button: identification, then the monitor mode and its read.
xdotool mousemove 357 565 click 1
xdotool mousemove 5 890
for second in $(seq "$seconds"); do
    sleep 1
    echo "t=$second cpu $(( ($(ticks) - before) * 1000 / hz )) ms"
done
[ -n "$shot" ] && import -window root "$shot"
used=$(( ($(ticks) - before) * 1000 / hz ))
echo "connect: $used ms CPU in $seconds s, load $(cut -d' ' -f1 /proc/loadavg)"
