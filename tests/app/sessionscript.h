#ifndef SESSIONSCRIPT_H
#define SESSIONSCRIPT_H

#include <QList>
#include <QObject>
#include <QPair>
#include <QTimer>

#include <functional>

// Runs the steps one after the other, each once its condition holds: the window's modal
// dialogs block the test's own code.
class Script : public QObject
{
public:
    void then(std::function<bool()> ready, std::function<void()> step)
    {
        m_steps.append({ std::move(ready), std::move(step) });
        if (!m_timer.isActive()) {
            connect(&m_timer, &QTimer::timeout, this, &Script::tick, Qt::UniqueConnection);
            m_timer.start(10);
        }
    }
    bool done() const { return m_steps.isEmpty(); }

private:
    void tick()
    {
        if (m_steps.isEmpty()) {
            m_timer.stop();
            return;
        }
        if (!m_steps.first().first())
            return;
        const auto step = m_steps.takeFirst().second;
        step();
    }

    QList<QPair<std::function<bool()>, std::function<void()>>> m_steps;
    QTimer m_timer;
};

#endif // SESSIONSCRIPT_H
