#!/bin/bash
# The progress panel's wait on a slow sensor, two builds side by side: runs progress_wait_cpu.sh
# (Report, then Monitor with zebsim answering every request DELAY ms late; the CPU of the whole
# program over SECONDS_MEASURED while the panel stands) RUNS times for each build in turn, and
# gives the program's CPU and its main thread's as min/median/max per build, with the load
# before and after.
#
#   [RUNS=5] [FIXTURE=NAME] [DELAY=MS] [SECONDS_MEASURED=S] progress_wait_compare.sh BEFORE_BIN AFTER_BIN
set -u
here=$(dirname "$(realpath "$0")")
echo "before the runs: $(uptime)"
"$here/../support/interleaved.sh" "${RUNS:-5}" "$here/progress_wait_cpu.sh" "$1" "$2" 2> >(grep -v Killed >&2)
echo "after the runs: $(uptime)"
