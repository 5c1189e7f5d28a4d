#ifndef OWR_ABSTRACTMACHINE_H
#define OWR_ABSTRACTMACHINE_H

#include "link/runendcause.h"
#include "link/sharpgeneraldata.h"

#include <QStateMachine>
#include <QString>
#include <QTimer>

#include <functional>

#include <QFinalState>
#include <QState>

// The base of every machine of the window replacement procedure: an error text that gathers
// the user-visible failures one per line, a reset hook, the control signals with one meaning
// throughout, and the slots through which the procedure's common failures reach whichever
// machine runs.
class OWR_AbstractMachine : public QStateMachine
{
    Q_OBJECT
public:
    explicit OWR_AbstractMachine(QObject *parent = nullptr);

    QString errorMessage() const { return m_errorMessage; }
    void appendErrorMessage(const QString &text);
    void clearErrorMessage() { m_errorMessage.clear(); }
    // The two lines a failed restart or a failed check shows.
    static QString calibrationFailedText();
    virtual void initializeParameter() { }

public Q_SLOTS:
    void commandRetryCountError();
    void forceDisconnectedError();
    void failedContamiAveSignal();
    // A "#" value write the machine asked for did not succeed: told by what ended it, the
    // value named by title in the user's words.
    void configurationWriteFailed(const SharpGeneralData &data, const QString &title,
                                  RunEndCause::Cause cause);

Q_SIGNALS:
    void successSignal();
    void failureSignal();
    void nextStateSignal();
    void returnStateSignal();
    void errorSignal();

protected:
    // A plain state whose entry runs the given slot of this machine.
    template<typename Machine> QState *addEntryState(void (Machine::*entry)())
    {
        auto *state = new QState(this);
        connect(state, &QState::entered, static_cast<Machine *>(this), entry);
        return state;
    }
    template<typename Machine> QFinalState *addFinalEntryState(void (Machine::*entry)())
    {
        auto *state = new QFinalState(this);
        connect(state, &QState::entered, static_cast<Machine *>(this), entry);
        return state;
    }
    // Links the states one after another on nextStateSignal, the first on started() and the
    // last to end; every state of the chain goes to error on errorSignal.
    void chainStates(const QList<QState *> &chain, QAbstractState *end, QAbstractState *error);
    // The same without a start: every state moves on to the next on nextStateSignal.
    void linkStates(const QList<QState *> &chain, QAbstractState *end, QAbstractState *error);
    static void log(const QString &text);
    // Runs then after ms on a single-shot timer, unless the machine has stopped by then; one
    // wait at a time, a new one replaces it. Replies that arrive meanwhile are handled by the
    // state the machine is in, never inside the wait.
    void waitThen(int ms, const std::function<void()> &then);
    bool isWaiting() const { return m_wait.isActive(); }
    // Logs the line, then moves on after the settle wait that follows a mode change, a flash
    // write start or a checksum.
    void settleThenNext(const QString &logLine);

private:
    void failWith(const char *logLine, const QString &text);

    QString m_errorMessage;
    QTimer m_wait;
    std::function<void()> m_afterWait;
};

#endif // OWR_ABSTRACTMACHINE_H
