#!/bin/bash
# The PDF report of the 128-area project as a user makes it (report_pdf.sh), for two builds in
# turn, RUNS times each: how soon the window answered a ping sent every 10 ms (its longest
# answer per run), the main thread's CPU and the process's over the whole report (from Save
# until the message that the file was saved shows), with the load average at each run.
#
#   report_pdf_compare.sh RUNS BEFORE_BIN AFTER_BIN [MODEL]
#
# MODEL is vn24 (the VN, default), rtv, vnq or rtvq. The project is written by AFTER_BIN's
# bench_pdfreport (configure with -DVAROLAN_BUILD_BENCH=ON), so that a build without the
# benchmarks reports on the same project. Prints each run as it ends, then per build the
# min/median/max of the longest answer, how many runs answered every ping within 100 ms, and
# the min/median/max of the main thread's CPU and the process's (and of the main thread's until
# the file was there, report_pdf.sh's main_cpu_s).
set -u
runs=$1
before=$(realpath "$2")
after=$(realpath "$3")
model=${4:-vn24}
here=$(dirname "$(realpath "$0")")
out=$(mktemp)
trap 'rm -f "$out"' EXIT
for run in $(seq "$runs"); do
    for build in before after; do
        bin=$before
        [ $build = after ] && bin=$after
        line=$(WRITER_BIN=$after "$here/report_pdf.sh" "$bin" "$model" 2>/dev/null | grep "^$model:" | tail -1)
        echo "$build $run: $line"
        echo "$build $line" >>"$out"
    done
done
# min/median/max of one key=value figure of a build's runs.
summary() {
    grep "^$1 " "$out" | sed -n "s/.* $2=\([0-9.]*\).*/\1/p" | sort -g \
        | awk '{ v[NR] = $1 } END { if (NR) printf "%s/%s/%s", v[1], v[int((NR + 1) / 2)], v[NR] }'
}
for build in before after; do
    total=$(grep -c "^$build .*done=1" "$out")
    within=$(grep "^$build .*done=1" "$out" | sed -n 's/.* answer_max_ms=\([0-9.]*\).*/\1/p' \
        | awk '$1 < 100' | wc -l)
    loads=$(grep "^$build " "$out" | sed -n 's/.* load=\([0-9.]*\).*/\1/p' | tr '\n' ' ')
    echo "$build: longest answer $(summary $build answer_max_ms) ms (min/median/max)," \
        "$within of $total runs within 100 ms; main thread CPU" \
        "$(summary $build main_cpu_to_message_s) s, process $(summary $build cpu_to_message_s) s" \
        "(until the file was there: main thread $(summary $build main_cpu_s) s); loads $loads"
done
