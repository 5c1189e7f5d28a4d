#ifndef SINGLECOMMANDMACHINE_H
#define SINGLECOMMANDMACHINE_H

#include "commandstatemachine.h"

#include "link/runendcause.h"

#include <QByteArray>
#include <QList>
#include <QPointer>

class AbstractProtocol;
class QAbstractState;
class QAbstractTransition;
class QState;

// One verified write: the write request, then the read-back request, then the value the
// protocol kept from the write acknowledgement compared with the one it kept from the read
// reply. It moves on when the protocol has nothing queued or awaited, so it must be the
// protocol's only user while it runs.
class SingleCommandMachine : public CommandStateMachine
{
    Q_OBJECT
public:
    explicit SingleCommandMachine(QObject *parent = nullptr);

    // Binds the machine to a protocol (not owned), dropping the previous one's transitions.
    void setProtocol(AbstractProtocol *protocol);
    AbstractProtocol *protocol() const { return m_protocol; }
    void setWriteRequest(const QByteArray &request) { m_writeRequest = request; }
    void setReadRequest(const QByteArray &request) { m_readRequest = request; }
    QByteArray writeRequest() const { return m_writeRequest; }
    QByteArray readRequest() const { return m_readRequest; }
    // Off: a run sends nothing and ends in success at once.
    void setVerifyEnabled(bool enabled) { m_verify = enabled; }
    bool isVerifyEnabled() const { return m_verify; }
    // Starts a verified run of the two requests. One that is empty cannot be sent, and the run
    // fails: the protocol first reports that what (a group, a region) cannot be written.
    void runVerified(const QByteArray &write, const QByteArray &read, const QString &what);
    // What ended the last run: the link's loss, the sensor's refusal, no answer, a value read
    // back otherwise, or another failure; none for a run that succeeded or still runs.
    RunEndCause::Cause endCause() const { return m_end.cause(); }

Q_SIGNALS:
    void succeeded();
    void singleCommandCancelled();
    void jumpToErrorState();
    void singleCommandReady();
    void verifySucceeded();

private Q_SLOTS:
    void enterStartState();
    void enterWritingState();
    void enterReadingState();
    void enterVerifyingState();
    void enterEndState();
    void enterErrorState();

private:
    void send(const QByteArray &request);

    QPointer<AbstractProtocol> m_protocol;
    QByteArray m_writeRequest;
    QByteArray m_readRequest;
    bool m_verify = true;
    QState *m_start;
    QState *m_writing;
    QState *m_reading;
    QState *m_verifying;
    QAbstractState *m_error;
    QList<QAbstractTransition *> m_protocolTransitions;
    RunEndCause m_end;
};

#endif // SINGLECOMMANDMACHINE_H
