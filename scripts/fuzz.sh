#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer) into
# build-fuzz/ and runs them, four at a time, each on a working copy of its seed corpus:
#   scripts/fuzz.sh [SECONDS] [TARGET...]      (default: 600 s, every target)
# Logs, the grown corpora and any crashing input land in build-fuzz/runs/<target>/; a table of
# executions, executions per second and coverage ends the run. An input that runs longer than
# FUZZ_TIMEOUT seconds on the clock (default 60) counts as a hang: the largest seed inputs take
# several seconds under the sanitizers, and a loaded machine stretches that.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}
shift || true
jobs=${FUZZ_JOBS:-4}
timeout=${FUZZ_TIMEOUT:-60}

CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVAROLAN_FUZZ=ON -DVAROLAN_BUILD_TESTS=OFF -DVAROLAN_BUILD_BENCH=OFF >/dev/null
cmake --build build-fuzz -j "$jobs" --target varolan_fuzz

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    for source in fuzz/fuzz_*.cpp; do
        name=$(basename "$source" .cpp)
        targets+=("${name#fuzz_}")
    done
fi

export ASAN_OPTIONS=detect_leaks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS=suppressions=$PWD/cmake/lsan.supp:print_suppressions=0

run_one() {
    local target=$1 seconds=$2 timeout=$3 dir=build-fuzz/runs/$1
    mkdir -p "$dir/corpus" "$dir/artifacts"
    # Targets that parse JSON need whole stacks for the suppression of Qt's parser leak.
    case $target in
    catalogueloader | regionparams) export ASAN_OPTIONS=$ASAN_OPTIONS:fast_unwind_on_malloc=0 ;;
    esac
    local dict=()
    [ -e "fuzz/dict/$target.dict" ] && dict=(-dict="fuzz/dict/$target.dict")
    "build-fuzz/bin/fuzz_$target" "$dir/corpus" "fuzz/corpus/$target" "${dict[@]}" \
        -max_total_time="$seconds" -timeout="$timeout" -rss_limit_mb=2048 -malloc_limit_mb=512 \
        -artifact_prefix="$dir/artifacts/" -print_final_stats=1 >"$dir/log.txt" 2>&1 \
        && echo "$target: done" || echo "$target: FAILED (see $dir/log.txt)"
}
export -f run_one
printf '%s\n' "${targets[@]}" | xargs -P "$jobs" -I{} bash -c "run_one {} $seconds $timeout"

printf '\n%-20s %12s %8s %8s %8s\n' target executions exec/s cov ft
for target in "${targets[@]}"; do
    log=build-fuzz/runs/$target/log.txt
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)
    cov=$(grep -o 'cov: [0-9]*' "$log" | tail -1 | cut -d' ' -f2)
    ft=$(grep -o 'ft: [0-9]*' "$log" | tail -1 | cut -d' ' -f2)
    printf '%-20s %12s %8s %8s %8s\n' "$target" "${runs:--}" "${rate:--}" "${cov:--}" "${ft:--}"
done
