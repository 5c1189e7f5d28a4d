#!/usr/bin/env bash
# Longer random walks than CI takes, with fresh seeds, over the built tree (build/):
#   scripts/randomwalk.sh [WALKS_PER_PAIR] [PAIR...]      (default: 20 walks, every pair)
# PAIR is a name as the test rows give it ("VN 0", "VNQ 3", "RTV 1", "RTVQ 1"). Each pair's
# walks run in one process (WALK_BATCH seeds at a time, default 10), WALK_JOBS processes side
# by side (default 3); WALK_STEPS sets the steps of a walk (default: the test's own),
# WALK_FIRST_SEED the first seed (default: a fresh one from the clock) and WALK_SHRINK the walks
# a failing walk's shrinking may take, whole walks included (default: 8 plain reads and writes;
# 0 for none); a walk and its shrinking may take two hours (QTEST_FUNCTION_TIMEOUT) before Qt's
# test runner gives up on them.
#
# A seed draws the configuration the sensor holds field by field from the record layouts
# (tests/sim/simconfigurationdraw.cpp: sensing, EDM, interlock, muting, reference monitoring,
# extended functions with the laser-off area and the scan skip counts, area sequence rows,
# "all assigned" rows and the encoder records' flags, counts, types and static areas, project
# texts and comments, Ethernet and UDP addresses, master/slave, zone shapes and the speed and
# angular bands of the encoder tables; the EtherCAT models also from 1 to 176 active areas with
# the encoder input on or off and zone counts from none to the most an area; then the counts
# that shape a configuration (VN input E and encoder records, the RTV pattern count, a wired
# area count out of range) and the fields past the active areas), mostly to values the sensor
# takes, sometimes to any value of the field's width (lower-case digits, address parts that are
# no number among them); an odd seed starts with
# a window made under another model. The path of every walk that fails lands in
# build/randomwalk/ with the line that replays it, the drawn fields and the fewest of them that
# still fail alike ("shrunk configuration"); tables of walks run, failures and time, by pair
# and by start, end the run.
set -uo pipefail
cd "$(dirname "$0")/.."
walks=${1:-20}
shift || true
jobs=${WALK_JOBS:-3}
batch=${WALK_BATCH:-10}
first=${WALK_FIRST_SEED:-$(($(date +%s) % 1000000 * 1000))}
out=build/randomwalk
mkdir -p "$out"
[ -x build/bin/tst_app ] || { echo "build/bin/tst_app is not built" >&2; exit 2; }

pairs=("$@")
if [ ${#pairs[@]} -eq 0 ]; then
    for v in 0 1 2 3 4 5 6 7 8; do pairs+=("VN $v"); done
    for v in 1 2 3 4 5; do pairs+=("VNQ $v"); done
    pairs+=("RTV 1" "RTVQ 1")
fi

class_of() {
    local model=${1% *} version=${1#* }
    case $model in
    VN) echo "TestRandomWalkVn$version" ;;
    VNQ) echo "TestRandomWalkVnq$version" ;;
    RTV) echo TestRandomWalkRtv ;;
    RTVQ) echo TestRandomWalkRtvq ;;
    esac
}

# One batch of seeds of one pair: prints "<pair>|<walks>|<failures>|<seconds>", and for each
# walk "walk|<pair>|<configuration>|<start>|<1 when it failed>".
run_batch() {
    local pair=$1 seeds=$2 log
    log=$(mktemp "$out/walk.XXXXXX")
    local start=$SECONDS
    # Through env: an assignment that comes from an expansion is not one to the shell.
    env VAROLAN_PLUGINS_DIR="$PWD/build/bin/plugins" VAROLAN_WALK_VERBOSE=1 \
        VAROLAN_WALK_PAIR="$pair" VAROLAN_WALK_SEEDS="$seeds" \
        ${WALK_SHRINK:+VAROLAN_WALK_SHRINK=$WALK_SHRINK} \
        QTEST_FUNCTION_TIMEOUT="${QTEST_FUNCTION_TIMEOUT:-7200000}" \
        ${WALK_STEPS:+VAROLAN_WALK_STEPS=$WALK_STEPS} \
        build/bin/tst_app "$(class_of "$pair")" \
        -maxwarnings 0 >"$log" 2>&1
    local failed walked
    walked=$(grep -c '^PASS   : .*walkWritesWhatItRead' "$log")
    failed=$(grep -c '^FAIL!  : .*walkWritesWhatItRead' "$log")
    # "walkWritesWhatItRead(<pair> seed <n>: <configuration>[, window made under <pair>])"
    sed -n 's/^\(PASS\|FAIL!\)  *: .*walkWritesWhatItRead(\([^)]*\) seed [0-9]*: \([^)]*\)).*/\1|\2|\3/p' "$log" |
        awk -F'|' '{ start = "own"; config = $3
                     if (sub(/, window made under .*/, "", config)) start = "another model first"
                     print "walk|" $2 "|" config "|" start "|" ($1 == "FAIL!" ? 1 : 0) }'
    # A process that died mid-walk leaves its walk without a verdict.
    local listed
    listed=$(echo "$seeds" | tr ',' '\n' | wc -l)
    if [ $((walked + failed)) -lt "$listed" ]; then
        failed=$((listed - walked))
    fi
    if [ "$failed" -gt 0 ]; then
        local keep="$out/failed-${pair// /}-${seeds%%,*}.log"
        mv "$log" "$keep"
        grep -h -A1 'walk of .*seed' "$keep" | grep -v '^--' | sed 's/^QWARN  : [^ ]* //' >&2
        # The shrunk configuration: its heading and each field left.
        sed -n '/shrunk configuration of/,/^\(PASS\|FAIL\|QWARN\|QDEBUG\)/p' "$keep" |
            grep -v '^\(PASS\|FAIL\|QDEBUG\)' | sed 's/^QWARN  : [^ ]* //' >&2
        echo "  path and log: $keep" >&2
    else
        rm -f "$log"
    fi
    echo "$pair|$((walked + failed))|$failed|$((SECONDS - start))"
}
export -f run_batch class_of
export out

tasks=()
for pair in "${pairs[@]}"; do
    for ((from = 0; from < walks; from += batch)); do
        seeds=$(seq -s, $((first + from)) $((first + (from + batch < walks ? from + batch : walks) - 1)))
        tasks+=("$pair" "$seeds")
    done
done

# The walks run side by side on one display of the run's own.
source scripts/virtual-display.sh
trap virtual_display_stop EXIT
virtual_display_start || exit 2

echo "random walks: ${#pairs[@]} pairs, $walks walks each, seeds from $first, $jobs at a time"
start=$SECONDS
results=$(printf '%s\0' "${tasks[@]}" | xargs -0 -n 2 -P "$jobs" bash -c 'run_batch "$1" "$2"' _)

printf '%-8s %6s %8s %8s\n' pair walks failed seconds
total=0
failures=0
for pair in "${pairs[@]}"; do
    line=$(echo "$results" | awk -F'|' -v p="$pair" '$1 == p { w += $2; f += $3; s += $4 }
        END { printf "%d %d %d", w, f, s }')
    read -r w f s <<<"$line"
    printf '%-8s %6d %8d %8d\n' "$pair" "$w" "$f" "$s"
    total=$((total + w))
    failures=$((failures + f))
done
echo
printf '%-8s %-20s %6s %8s\n' pair start walks failed
echo "$results" | awk -F'|' '$1 == "walk" { key = $2 "|" $4; w[key]++; f[key] += $5 }
    END { for (key in w) { split(key, k, "|")
              printf "%-8s %-20s %6d %8d\n", k[1], k[2], w[key], f[key] } }' | sort
echo "walks: $total, failed: $failures, seeds $first..$((first + walks - 1)), $((SECONDS - start)) s"
[ "$failures" -eq 0 ]
