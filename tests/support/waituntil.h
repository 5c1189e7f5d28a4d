#ifndef WAITUNTIL_H
#define WAITUNTIL_H

#include <QEventLoop>
#include <QTimer>

// The one bound of the tests' waits for what must come (waitUntil, QTRY_*_WITH_TIMEOUT): a
// hang's, never a measure of how long the work takes. A loaded machine stretches the work many
// times, and a wait whose condition holds ends at once anyway.
constexpr int HangGuardMs = 60000;

// Runs the event loop until the condition holds or the time is up, and says whether it holds.
// The condition is checked every millisecond inside a real event loop, so the wait ends as soon
// as the work does, not at the next step of a coarse polling loop.
template<typename Condition> bool waitUntil(Condition condition, int timeoutMs = HangGuardMs)
{
    if (condition())
        return true;
    QEventLoop loop;
    QTimer poll;
    poll.setTimerType(Qt::PreciseTimer);
    poll.setInterval(1);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&loop, &condition] {
        if (condition())
            loop.quit();
    });
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    poll.start();
    deadline.start(timeoutMs);
    loop.exec();
    return condition();
}

#endif // WAITUNTIL_H
