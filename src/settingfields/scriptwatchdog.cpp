#include "scriptwatchdog.h"

#include <chrono>
#include <pthread.h>

namespace {
long long scriptThreadCpuNs(clockid_t clock)
{
    timespec now {};
    if (::clock_gettime(clock, &now) != 0)
        return 0;
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}
} // namespace

ScriptWatchdog::ScriptWatchdog(std::function<void()> interrupt) : m_interrupt(std::move(interrupt))
{ }

ScriptWatchdog::~ScriptWatchdog()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

void ScriptWatchdog::arm(int limitMs)
{
    clockid_t clock {};
    if (limitMs <= 0 || ::pthread_getcpuclockid(::pthread_self(), &clock) != 0)
        return;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_clock = clock;
        m_startNs = scriptThreadCpuNs(clock);
        m_limitNs = static_cast<long long>(limitMs) * 1000000LL;
        m_fired = false;
        m_armed = true;
        // The thread starts with the first script, not with the program.
        if (!m_thread.joinable())
            m_thread = std::thread([this] { watch(); });
    }
    m_changed.notify_all();
}

bool ScriptWatchdog::disarm()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_armed = false;
    const bool fired = m_fired;
    m_fired = false;
    return fired;
}

void ScriptWatchdog::watch()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!m_stopping) {
        if (!m_armed) {
            m_changed.wait(lock);
            continue;
        }
        const long long used = scriptThreadCpuNs(m_clock) - m_startNs;
        if (used >= m_limitNs) {
            m_interrupt();
            m_fired = true;
            m_armed = false;
            continue;
        }
        // Processor time never runs ahead of the clock: after the rest of the limit on the
        // clock the script has used at most its limit, and is looked at again.
        m_changed.wait_for(lock, std::chrono::nanoseconds(m_limitNs - used));
    }
}
