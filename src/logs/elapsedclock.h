#ifndef ELAPSEDCLOCK_H
#define ELAPSEDCLOCK_H

#include <QElapsedTimer>

// The time source of the event recorder: milliseconds since the last restart, wrapping to 0
// after 24 hours as a time of day does. Read from worker threads; tests drive their own.
class ElapsedClock
{
public:
    static constexpr int Day = 86400000;

    virtual ~ElapsedClock() = default;
    virtual void restart() { m_timer.start(); }
    virtual int elapsed() const { return m_timer.isValid() ? int(m_timer.elapsed() % Day) : 0; }

private:
    QElapsedTimer m_timer;
};

#endif // ELAPSEDCLOCK_H
