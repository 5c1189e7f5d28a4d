#!/bin/bash
# The real program's CPU while its progress panel waits on a slow sensor, measured from outside:
# starts BIN_DIR/varolan on a virtual display with a fresh settings folder, connects it to
# zebsim's FIXTURE (default rtvq-176: a read of many requests; serial over a pseudo-terminal)
# through the welcome page's Connect
# button, goes to Report, makes zebsim answer every request DELAY ms late (default 100), and
# goes back to Monitor: the monitor reads the configuration again behind its progress panel.
# Once the panel is up, the CPU of the program and of its main thread over SECONDS (default
# 10, SECONDS_MEASURED) is read from /proc/PID/stat (../support/realprogram.sh, real_program_cpu).
#
#   [FIXTURE=NAME] [DELAY=MS] [SECONDS_MEASURED=S] progress_wait_cpu.sh BIN_DIR
#
# ZEBSIM_DIR names the folder of zebsim (BIN_DIR by default), so that two builds are measured
# against one simulator. Prints the line of real_program_cpu. Positions are those of a
# 1280 x 900 window in English.
set -u
bin=$(realpath "$1")
delay=${DELAY:-100}
seconds=${SECONDS_MEASURED:-10}
zebsim_dir=$(realpath "${ZEBSIM_DIR:-$bin}")
here=$(dirname "$(realpath "$0")")
. "$here/../support/realprogram.sh"
real_program_display
real_program_zebsim "$zebsim_dir" --fixture "${FIXTURE:-rtvq-176}"
renice -n -10 -p "$zebsim" >/dev/null 2>&1
real_program_start "$bin"
sleep 2
# The welcome page's serial Connect button: identification, then the monitor and its read.
xdotool mousemove 357 565 click 1
for _ in $(seq 600); do
    xdotool search --onlyvisible --name '^Running$' >/dev/null 2>&1 || break
    sleep 0.1
done
sleep 3
# Report, then the slow sensor, then Monitor again: its read waits on every reply.
xdotool mousemove 643 85 click 1
sleep 2
echo "fault delay=$delay,count=-1" >&6
sleep 0.5
grep -q '^ok' "$work/zebsim.out" || { echo "zebsim took no fault" >&2; exit 1; }
xdotool mousemove 639 85 click 1
shown=
for _ in $(seq 100); do
    if xdotool search --onlyvisible --name '^Running$' >/dev/null 2>&1; then
        shown=1
        break
    fi
    sleep 0.1
done
[ -z "$shown" ] && { echo "no progress panel" >&2; exit 1; }
sleep 1
line=$(real_program_cpu "$seconds")
xdotool search --onlyvisible --name '^Running$' >/dev/null 2>&1 \
    || { echo "the panel went before the measure ended" >&2; exit 1; }
echo "$line"
