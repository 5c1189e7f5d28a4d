#!/bin/bash
# The PDF report of the 128-area project as a user makes it (report_pdf.sh), for two builds in
# turn, RUNS times each (../support/interleaved.sh): per build the min/median/max of the
# longest time the window took to answer a ping sent every 10 ms, how many runs answered every
# ping within 100 ms, and the main thread's CPU and the process's over the whole report (from
# Save until the message that the file was saved shows; main_cpu_s: the main thread's until
# the file was there), with the load average at each run.
#
#   report_pdf_compare.sh RUNS BEFORE_BIN AFTER_BIN [MODEL]
#
# MODEL is vn24 (the VN, default), rtv, vnq or rtvq. The project is written by AFTER_BIN's
# bench_pdfreport (configure with -DVAROLAN_BUILD_BENCH=ON), so that a build without the
# benchmarks reports on the same project.
set -u
here=$(dirname "$(realpath "$0")")
WRITER_BIN=$(realpath "$3") KEYS="answer_max_ms main_cpu_to_message_s cpu_to_message_s main_cpu_s" \
    BELOW="answer_max_ms=100" exec "$here/../support/interleaved.sh" "$1" "$here/report_pdf.sh" \
    "$2" "$3" "${4:-vn24}"
