#!/bin/bash
# The PDF report as a user makes it, measured from outside the real program: writes a 128-area
# project of the model (every zone covering every scan step) with bench_pdfreport, starts
# build/bin/varolan on it on a virtual display with a fresh settings folder, goes to the Confirm
# step, presses Output PDF and saves under the name offered. Reads the process's resident
# memory, CPU and its main thread from /proc while the report is written (report_sampler.py).
#
#   report_pdf.sh BIN_DIR vn24|rtv|vnq|rtvq [KEEP.pdf]
#
# Prints one line: wall time from Save until the file is there, process and main-thread CPU
# until then and until the message that the file was saved shows (main_cpu_to_message_s: the
# whole report, what follows the file's writing included),
# resident memory before, at its peak and AFTER_WAIT (default 3) seconds after (all of it, and the
# process's own memory without the mapped files, anon_kept_mb), the longest
# stretch the main thread did not wait for events, how soon the window answered a window
# manager's ping (../support/windowping.c, one ping at a time from Save until the memory is
# read: answer_max_ms is the longest the window left its events waiting),
# the pages and size of the PDF and the load average; beside them what the window waited on
# that is not its own work (report_sampler.py: run-queue wait, page faults, the host's steal, the
# main thread's state during the longest stall), to tell why a slow run was slow. KEEP.pdf
# keeps the report (compare two with pdftoppm). With PERF_OUT set the report is recorded with
# perf (call graphs: PERF_CALLS, default dwarf; samples a second: PERF_FREQ, default 499); with
# HEAPTRACK_OUT the allocations from Save on are recorded with heaptrack attached to the program
# (heaptrack_print HEAPTRACK_OUT.zst tells what was held at the peak). Positions are those of a
# 1280 x 900 window in English.
set -u
bin=$(realpath "$1")
model=$2
keep=${3:-}
here=$(dirname "$(realpath "$0")")
. "$here/../support/realprogram.sh"
real_program_display
cc -O1 -o "$work/windowping" "$here/../support/windowping.c" -lX11 || exit 1

# The project is written by bench_pdfreport of WRITER_BIN (default BIN_DIR), so that a build
# without the benchmarks (an earlier one, to compare with) reports on the same project.
VAROLAN_REPORT_PROJECTS="$work/projects" "${WRITER_BIN:-$bin}/bench_pdfreport" PdfReportProjects "write:$model" -platform offscreen \
    >"$work/projects.log" 2>&1
project="$work/projects/$model.kzx"
[ -s "$project" ] || { echo "no project written" >&2; cat "$work/projects.log" >&2; exit 1; }

real_program_start "$bin" "$project"
# Waits (up to $2 tenths of a second) for a window whose name matches $1; $found names it.
wait_window() {
    found=
    for _ in $(seq "$2"); do
        found=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1)
        [ -n "$found" ] && return 0
        sleep 0.1
    done
    return 1
}
# The project opens with a progress panel; the configuration page shows its General step.
sleep "${OPEN_WAIT:-8}"
xdotool windowsize "$window" 1280 900
xdotool windowmove "$window" 0 0
sleep 1
[ -n "${SHOT:-}" ] && import -window root "$SHOT-opened.png"
# The steps Function, Area and Confirm, each reached from the one before.
for x in ${STEP_XS:-600 704 808}; do
    xdotool mousemove "$x" 110 click 1
    sleep "${STEP_WAIT:-4}"
done
[ -n "${SHOT:-}" ] && import -window root "$SHOT-confirm.png"
# REPORTS (default 1) reports one after the other, each under a name of its own: whether the
# memory a report keeps is kept once or adds up.
rss() { awk '/^VmRSS:/ { printf "%.0f", $2 / 1024 }' "/proc/$varolan/status"; }
# The process's own memory (heap, stacks), without the pages of files it maps (libraries).
anon() { awk '/^RssAnon:/ { printf "%.0f", $2 / 1024 }' "/proc/$varolan/status"; }
# The main thread's run time in nanoseconds, and the process's CPU in clock ticks.
main_ns() { cut -d' ' -f1 "/proc/$varolan/task/$varolan/schedstat"; }
process_ticks() { awk '{ print $14 + $15 }' "/proc/$varolan/stat"; }
first=$(rss)
for report in $(seq "${REPORTS:-1}"); do
    xdotool mousemove "${OUTPUT_X:-1237}" "${OUTPUT_Y:-849}" click 1
    wait_window '^Save project report$' 300 || { echo "no save dialog" >&2; exit 1; }
    dialog=$found
    sleep 1
    # The dialog offers "Report file.pdf" in the project's folder, the program's current one.
    name="Report file.pdf"
    if [ "$report" -gt 1 ]; then
        name="Report file $report.pdf"
        xdotool windowfocus --sync "$dialog" key ctrl+a type "$name"
    fi
    target="$work/projects/$name"
    # The memory before, and the high-water mark reset to it (clear_refs 5).
    before=$(rss)
    anon_before=$(anon)
    echo 5 >"/proc/$varolan/clear_refs" 2>/dev/null
    load=$(cut -d' ' -f1-3 /proc/loadavg)
    if [ -n "${PERF_OUT:-}" ]; then
        perf record -F "${PERF_FREQ:-499}" ${PERF_CALLS:---call-graph dwarf,16384} -o "$PERF_OUT" -p "$varolan" \
            >/dev/null 2>&1 &
        perf=$!
        sleep 2
    fi
    if [ -n "${HEAPTRACK_OUT:-}" ]; then
        heaptrack -o "$HEAPTRACK_OUT" -p "$varolan" >"$work/heaptrack.log" 2>&1 &
        heaptrack=$!
        for _ in $(seq 300); do grep -q "injected\|output will be written" "$work/heaptrack.log" && break; sleep 0.1; done
        sleep 2
    fi
    "$work/windowping" "$window" 10 >"$work/ping.txt" &
    ping=$!
    main_ns_before=$(main_ns)
    ticks_before=$(process_ticks)
    # Keys go to the focused dialog through the server (XTEST): one sent to a window that has
    # lost the focus by its release would come as a synthetic event the server never sees, and
    # the key would repeat into the next window (the message after the report).
    figures=$(python3 "$here/report_sampler.py" "$varolan" "$target" 600 \
        xdotool windowfocus --sync "$dialog" key Return)
    hwm=$(awk '/^VmHWM:/ { printf "%.0f", $2 / 1024 }' "/proc/$varolan/status")
    # The message that says the file was saved, then a few seconds for the memory to settle.
    # The CPU until it shows covers the whole report, what follows the file's writing too.
    wait_window '^Varolan$' 300
    to_message="main_cpu_to_message_s=$(awk -v a="$main_ns_before" -v b="$(main_ns)" \
        'BEGIN { printf "%.2f", (b - a) / 1e9 }') cpu_to_message_s=$(awk -v a="$ticks_before" \
        -v b="$(process_ticks)" -v hz="$(getconf CLK_TCK)" 'BEGIN { printf "%.2f", (b - a) / hz }')"
    [ -n "$found" ] && xdotool windowfocus --sync "$found" key Return
    sleep "${AFTER_WAIT:-3}"
    kill -INT "$ping"
    wait "$ping"
    # The recording covers what the pings do: the report's end and the release after it too.
    [ -n "${PERF_OUT:-}" ] && { kill -INT "$perf"; wait "$perf"; }
    after=$(rss)
    anon_after=$(anon)
    pages=$(pdfinfo "$target" 2>/dev/null | awk '/^Pages:/ { print $2 }')
    size=$(du -k "$target" 2>/dev/null | cut -f1)
    echo "$model: $figures $to_message $(cat "$work/ping.txt") rss_before_mb=$before hwm_mb=$hwm over_mb=$((hwm - before))" \
        "rss_after_mb=$after kept_mb=$((after - before)) kept_since_first_mb=$((after - first))" \
        "anon_kept_mb=$((anon_after - anon_before))" \
        "pages=${pages:-0} pdf_kb=${size:-0} load=${load// /,}"
done
[ -n "$keep" ] && cp "$work/projects/Report file.pdf" "$keep"
# heaptrack writes its data once the program has ended.
[ -n "${HEAPTRACK_OUT:-}" ] && { kill "$varolan"; wait "$heaptrack"; }
