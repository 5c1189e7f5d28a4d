#ifndef SCRIPTWATCHDOG_H
#define SCRIPTWATCHDOG_H

#include <condition_variable>
#include <ctime>
#include <functional>
#include <mutex>
#include <thread>

// Stops a script that runs longer than its limit, from a thread of its own. The limit counts
// the processor time of the thread that runs the script, not the time on the clock, so a busy
// machine never stops a script that was merely waiting for its turn.
class ScriptWatchdog
{
public:
    // `interrupt` is called on the watchdog's thread and must be safe to call from there.
    explicit ScriptWatchdog(std::function<void()> interrupt);
    ~ScriptWatchdog();
    ScriptWatchdog(const ScriptWatchdog &) = delete;
    ScriptWatchdog &operator=(const ScriptWatchdog &) = delete;

    // Called on the script's thread before the script runs.
    void arm(int limitMs);
    // Called on the same thread after it; true when the limit was reached meanwhile.
    bool disarm();

private:
    void watch();

    const std::function<void()> m_interrupt;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::thread m_thread;
    bool m_stopping = false;
    bool m_armed = false;
    bool m_fired = false;
    clockid_t m_clock {};
    long long m_startNs = 0;
    long long m_limitNs = 0;
};

#endif // SCRIPTWATCHDOG_H
