#ifndef COMMANDSTATEMACHINE_H
#define COMMANDSTATEMACHINE_H

#include <QStateMachine>

// A machine that writes to the sensor on behalf of an owner. Its owner may halt it: from then
// on the run sends nothing more and starts no further step, even while the queued stop of
// QStateMachine has not yet been processed; the run may still reach an end by the signals
// already on their way. The next run is started with run().
class CommandStateMachine : public QStateMachine
{
    Q_OBJECT
public:
    explicit CommandStateMachine(QObject *parent = nullptr) : QStateMachine(parent) { }

    // True only after the last run reached the success end state.
    bool isSucceeded() const { return m_succeeded; }
    bool isHalted() const { return m_halted; }
    // Lifts a halt and starts.
    void run();
    virtual void halt() { m_halted = true; }
    // Halts and ends the run.
    void haltAndStop();

protected:
    // Deletes every state, so that the graph can be built anew.
    void removeStates();

    bool m_succeeded = false;

private:
    bool m_halted = false;
};

#endif // COMMANDSTATEMACHINE_H
