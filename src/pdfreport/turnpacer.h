#ifndef TURNPACER_H
#define TURNPACER_H

#include <QObject>

#include <deque>
#include <functional>

// Runs the steps given to it in order, a few at each turn of the event loop, so that work that
// arrives all at once (pictures a pool has made meanwhile) is spread over turns and the window
// answers between them. A step left when the pacer goes is dropped.
class TurnPacer : public QObject
{
    Q_OBJECT
public:
    explicit TurnPacer(int stepsPerTurn, QObject *parent = nullptr);

    void add(std::function<void()> step);

private:
    void schedule();
    void runTurn();

    int m_stepsPerTurn;
    std::deque<std::function<void()>> m_steps;
    bool m_scheduled = false;
};

#endif // TURNPACER_H
