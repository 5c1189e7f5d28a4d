#include "turnpacer.h"

#include <QTimer>

TurnPacer::TurnPacer(int stepsPerTurn, QObject *parent)
    : QObject(parent), m_stepsPerTurn(qMax(1, stepsPerTurn))
{ }

void TurnPacer::add(std::function<void()> step)
{
    m_steps.push_back(std::move(step));
    schedule();
}

void TurnPacer::schedule()
{
    if (m_scheduled || m_steps.empty())
        return;
    m_scheduled = true;
    QTimer::singleShot(0, this, &TurnPacer::runTurn);
}

// What a step starts (a timer, an event it posts) comes before the next turn's steps.
void TurnPacer::runTurn()
{
    m_scheduled = false;
    for (int run = 0; run < m_stepsPerTurn && !m_steps.empty(); ++run) {
        const std::function<void()> step = std::move(m_steps.front());
        m_steps.pop_front();
        step();
    }
    schedule();
}
