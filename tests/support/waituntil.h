#ifndef WAITUNTIL_H
#define WAITUNTIL_H

#include <QEventLoop>
#include <QTimer>

// Runs the event loop until the condition holds or the time is up, and says whether it holds.
// The condition is checked every millisecond inside a real event loop, so the wait ends as soon
// as the work does, not at the next step of a coarse polling loop. The default bound is a
// hang's: a loaded machine stretches the work, and a wait that holds ends at once anyway.
template<typename Condition> bool waitUntil(Condition condition, int timeoutMs = 60000)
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
