#!/bin/bash
# Runs one of the scripts that measure the real program for two builds in turn, RUNS times
# each, and gives the whole program's CPU and its main thread's as min/median/max per build,
# with the load seen at each run. The simulator of the second build serves both (ZEBSIM_DIR),
# so that both programs face the same sensor.
#
#   interleaved.sh RUNS SCRIPT BEFORE_BIN AFTER_BIN [SCRIPT ARGS...]
#
# SCRIPT is called as "SCRIPT BIN SCRIPT_ARGS..." and prints the line of real_program_cpu. With
# KEYS set (names separated by spaces) its last line gives key=value figures instead, and those
# are summed up; BELOW=KEY=LIMIT counts the runs whose KEY stayed below LIMIT.
set -u
runs=$1 script=$2 before=$(realpath "$3") after=$(realpath "$4")
shift 4
export ZEBSIM_DIR=${ZEBSIM_DIR:-$after}
out=$(mktemp)
trap 'rm -f "$out"' EXIT
for run in $(seq "$runs"); do
    for build in before after; do
        bin=$before
        [ $build = after ] && bin=$after
        line=$("$script" "$bin" "$@" | tail -1)
        echo "$build $run: $line"
        echo "$build $line" >>"$out"
    done
done
# The figure after PATTERN in a build's lines, as min/median/max.
summary() {
    grep "^$1 " "$out" | sed -n "s/.*$2\([0-9.]*\).*/\1/p" | sort -g \
        | awk '{ v[NR] = $1 } END { if (NR) printf "%s/%s/%s", v[1], v[int((NR + 1) / 2)], v[NR] }'
}
for build in before after; do
    loads=$(grep "^$build " "$out" | sed -n 's/.*load[ =]\([0-9.]*\).*/\1/p' | sort -g | tr '\n' ' ')
    if [ -z "${KEYS:-}" ]; then
        echo "$build: process $(summary $build 'cpu ')%, main thread $(summary $build 'main thread ')% (min/median/max), loads $loads"
        continue
    fi
    figures=
    for key in $KEYS; do
        figures+="$key $(summary $build " $key=") "
    done
    below=
    if [ -n "${BELOW:-}" ]; then
        key=${BELOW%%=*} limit=${BELOW#*=}
        below="; $key below $limit in $(grep "^$build " "$out" | sed -n "s/.* $key=\([0-9.]*\).*/\1/p" \
            | awk -v l="$limit" '$1 < l' | wc -l) of $(grep -c "^$build " "$out") runs"
    fi
    echo "$build: ${figures}(min/median/max)$below; loads $loads"
done
