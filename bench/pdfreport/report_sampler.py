#!/usr/bin/env python3
"""Watches the program while it writes a report: samples its resident memory and its main
thread every 10 ms until the file TARGET appears (or TIMEOUT seconds pass), then prints one line
of key=value figures.

    report_sampler.py PID TARGET TIMEOUT COMMAND...

COMMAND (the user's action that starts the report, e.g. an xdotool key) is run once the first
figures are taken.

With THREADS_CPU set, the CPU of each thread other than the main one is added up by the thread's
name (threads that end during the report are counted up to their last sample) and printed as
`threads_cpu_s=name:seconds,...`.

The main thread counts as not answering for as long as it does not once wait voluntarily (an
event loop that has nothing to do waits in poll); the longest such stretch is `stall_ms`.

What the process waited on besides its own work, to tell a slow run's cause: `main_runq_ms`, how
long the main thread was ready to run but had no processor (the machine's load), and
`major_faults`, the pages of the process read from the disk (libraries or files mapped and not in
the page cache) meanwhile, and `steal_ms`, the time the virtual machine's processors were held by
its host (summed over the processors): a wait no figure of the process shows. During the longest
stall the main thread's state is sampled too: `stall_states` counts R (running or ready), S
(sleeping: an event, a reply of the display server, a lock) and D (waiting on the disk), and
`stall_wchan` names the kernel function it slept in most often (fdatasync's waits, for one).
"""
import os
import subprocess
import sys
import time


def status(pid, tid=None):
    path = f"/proc/{pid}/status" if tid is None else f"/proc/{pid}/task/{tid}/status"
    values = {}
    with open(path) as f:
        for line in f:
            key, _, rest = line.partition(":")
            values[key] = rest.split()
    return values


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def main_thread_run_seconds(pid):
    with open(f"/proc/{pid}/task/{pid}/schedstat") as f:
        return int(f.read().split()[0]) / 1e9


def main_thread_runqueue_seconds(pid):
    with open(f"/proc/{pid}/task/{pid}/schedstat") as f:
        return int(f.read().split()[1]) / 1e9


def machine_steal_seconds():
    with open("/proc/stat") as f:
        fields = f.readline().split()
    return int(fields[8]) / os.sysconf("SC_CLK_TCK") if len(fields) > 8 else 0.0


def major_faults(pid):
    with open(f"/proc/{pid}/stat") as f:
        return int(f.read().rsplit(")", 1)[1].split()[9])


def main_thread_state(pid):
    """The main thread's state letter and the kernel function it sleeps in ("0" when running)."""
    try:
        with open(f"/proc/{pid}/task/{pid}/stat") as f:
            state = f.read().rsplit(")", 1)[1].split()[0]
        with open(f"/proc/{pid}/task/{pid}/wchan") as f:
            return state, f.read().strip() or "0"
    except OSError:
        return "?", "0"


def thread_run_seconds(pid):
    """Run time of every thread but the main one, by thread id, with its name."""
    threads = {}
    for tid in os.listdir(f"/proc/{pid}/task"):
        if int(tid) == pid:
            continue
        try:
            with open(f"/proc/{pid}/task/{tid}/comm") as f:
                name = f.read().strip()
            with open(f"/proc/{pid}/task/{tid}/schedstat") as f:
                threads[tid] = (name, int(f.read().split()[0]) / 1e9)
        except OSError:
            pass
    return threads


def main():
    pid, target = int(sys.argv[1]), sys.argv[2]
    timeout = float(sys.argv[3])
    start = time.monotonic()
    cpu_start = cpu_seconds(pid)
    main_start = main_thread_run_seconds(pid)
    runqueue_start = main_thread_runqueue_seconds(pid)
    faults_start = major_faults(pid)
    steal_start = machine_steal_seconds()
    watch_threads = bool(os.environ.get("THREADS_CPU"))
    threads_start = thread_run_seconds(pid) if watch_threads else {}
    threads_seen = dict(threads_start)
    subprocess.run(sys.argv[4:], check=True)
    peak_kb = 0
    switches = None
    stall_start = None
    longest_stall = 0.0
    stall_samples = []
    longest_stall_samples = []
    done = False
    while time.monotonic() - start < timeout:
        now = time.monotonic()
        try:
            thread = status(pid, pid)
            process = status(pid)
        except OSError:
            break
        peak_kb = max(peak_kb, int(process["VmRSS"][0]))
        if watch_threads:
            threads_seen.update(thread_run_seconds(pid))
        voluntary = int(thread["voluntary_ctxt_switches"][0])
        if switches is not None and voluntary == switches:
            if stall_start is None:
                stall_start = last
                stall_samples = []
            stall_samples.append(main_thread_state(pid))
            if now - stall_start > longest_stall:
                longest_stall = now - stall_start
                longest_stall_samples = list(stall_samples)
        else:
            stall_start = None
        switches = voluntary
        last = now
        if os.path.exists(target):
            done = True
            break
        time.sleep(0.01)
    wall = time.monotonic() - start
    runqueue = main_thread_runqueue_seconds(pid) - runqueue_start
    faults = major_faults(pid) - faults_start
    steal = machine_steal_seconds() - steal_start
    states = {}
    wchans = {}
    for state, wchan in longest_stall_samples:
        states[state] = states.get(state, 0) + 1
        if wchan != "0":
            wchans[wchan] = wchans.get(wchan, 0) + 1
    stall_wchan = max(wchans, key=wchans.get) if wchans else "-"
    if watch_threads:
        threads_seen.update(thread_run_seconds(pid))
    by_name = {}
    for tid, (name, seconds) in threads_seen.items():
        used = seconds - threads_start.get(tid, (name, 0.0))[1]
        if used > 0.0005:
            by_name[name] = by_name.get(name, 0.0) + used
    print(f"done={int(done)} wall_s={wall:.2f} cpu_s={cpu_seconds(pid) - cpu_start:.2f} "
          f"main_cpu_s={main_thread_run_seconds(pid) - main_start:.2f} "
          f"peak_rss_mb={peak_kb / 1024:.0f} stall_ms={longest_stall * 1000:.0f} "
          f"main_runq_ms={runqueue * 1000:.0f} major_faults={faults} steal_ms={steal * 1000:.0f} "
          f"stall_states={','.join(f'{k}:{v}' for k, v in sorted(states.items())) or '-'} "
          f"stall_wchan={stall_wchan}"
          + (" threads_cpu_s=" + ",".join(f"{name.replace(' ', '_')}:{seconds:.2f}"
                                         for name, seconds in sorted(by_name.items()))
             if watch_threads else ""))


if __name__ == "__main__":
    main()
