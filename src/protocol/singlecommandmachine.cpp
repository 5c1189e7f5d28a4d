/*
 * Drives one write, read-back and compare as a Qt state machine. Entering a state runs its
 * handler, which sends a request or emits one of the machine's own signals, and the protocol's
 * allCommandsReceived moves writing to reading and reading to verifying. A failing step notes its
 * cause in m_end and asks for the error state, which emits singleCommandCancelled; the end state
 * emits succeeded. A verified run needs setProtocol() first, since without a protocol its first
 * send fails.
 */
#include "singlecommandmachine.h"

#include "runendtransition.h"

#include "link/abstractprotocol.h"

#include <QFinalState>
#include <QSignalTransition>

SingleCommandMachine::SingleCommandMachine(QObject *parent)
    : CommandStateMachine(parent),
      m_start(new QState(this)),
      m_writing(new QState(this)),
      m_reading(new QState(this)),
      m_verifying(new QState(this)),
      m_error(new QFinalState(this))
{
    auto *end = new QFinalState(this);
    setInitialState(m_start);
    connect(m_start, &QState::entered, this, &SingleCommandMachine::enterStartState);
    connect(m_writing, &QState::entered, this, &SingleCommandMachine::enterWritingState);
    connect(m_reading, &QState::entered, this, &SingleCommandMachine::enterReadingState);
    connect(m_verifying, &QState::entered, this, &SingleCommandMachine::enterVerifyingState);
    connect(end, &QState::entered, this, &SingleCommandMachine::enterEndState);
    connect(m_error, &QState::entered, this, &SingleCommandMachine::enterErrorState);
    // A run its owner stopped has ended too.
    connect(this, &QStateMachine::stopped, this, [this] { m_end.end(); });

    m_start->addTransition(this, &SingleCommandMachine::singleCommandReady, m_writing);
    // Taken when verification is off: the start state emits verifySucceeded itself and the run
    // ends with nothing sent.
    m_start->addTransition(this, &SingleCommandMachine::verifySucceeded, end);
    m_verifying->addTransition(this, &SingleCommandMachine::verifySucceeded, end);
    for (QState *state : { m_start, m_writing, m_reading, m_verifying })
        state->addTransition(this, &SingleCommandMachine::jumpToErrorState, m_error);
}

void SingleCommandMachine::setProtocol(AbstractProtocol *protocol)
{
    if (!protocol)
        return;
    // The old transitions go first, or the previous protocol's signals would still move this
    // machine.
    qDeleteAll(m_protocolTransitions);
    m_protocolTransitions.clear();
    m_protocol = protocol;
    m_protocolTransitions
        << m_writing->addTransition(protocol, &AbstractProtocol::allCommandsReceived, m_reading)
        << m_reading->addTransition(protocol, &AbstractProtocol::allCommandsReceived, m_verifying);
    // Whatever the engine gives up ends the run, with the cause it gives.
    for (QState *state : { m_start, m_writing, m_reading, m_verifying })
        m_protocolTransitions << new RunEndTransition(protocol, &m_end, state, m_error);
}

void SingleCommandMachine::runVerified(const QByteArray &write, const QByteArray &read,
                                       const QString &what)
{
    // This only reports; the run still starts below, and the start state fails it because of the
    // empty request.
    if ((write.isEmpty() || read.isEmpty()) && m_protocol)
        m_protocol->reportError(QStringLiteral("Write error:"),
                                QStringLiteral("%1 cannot be written to this sensor.").arg(what));
    m_writeRequest = write;
    m_readRequest = read;
    m_verify = true;
    run();
}

void SingleCommandMachine::enterStartState()
{
    m_succeeded = false;
    m_end.begin();
    if (!m_verify) {
        // The state machine handles a signal emitted during entry once the entry is done, so the
        // handler may ask for the next state right here.
        emit verifySucceeded();
    } else if (!m_writeRequest.isEmpty() && !m_readRequest.isEmpty()) {
        emit singleCommandReady();
    } else {
        m_end.note(RunEndCause::Failure);
        emit jumpToErrorState();
    }
}

void SingleCommandMachine::send(const QByteArray &request)
{
    // A halted machine neither sends nor asks for another state.
    if (isHalted())
        return;
    if (!m_protocol) {
        m_end.note(RunEndCause::Failure);
        emit jumpToErrorState();
        return;
    }
    // A link that went down takes nothing more.
    if (!m_protocol->isLinkUp() && m_protocol->connection()) {
        m_end.note(RunEndCause::LinkLost);
        m_protocol->reportConnectionLost();
        emit jumpToErrorState();
        return;
    }
    // Also reached when the protocol has no connection object: the test above refuses only a
    // connection that exists and is down.
    m_protocol->appendCommand(request);
}

void SingleCommandMachine::enterWritingState()
{
    // Nothing kept from an earlier exchange may pass for this one's value.
    if (m_protocol && !isHalted()) {
        m_protocol->setWrittenData(QByteArray());
        m_protocol->setReadData(QByteArray());
    }
    send(m_writeRequest);
}

void SingleCommandMachine::enterReadingState()
{
    send(m_readRequest);
}

void SingleCommandMachine::enterVerifyingState()
{
    if (isHalted())
        return;
    if (!m_protocol) {
        m_end.note(RunEndCause::Failure);
        emit jumpToErrorState();
        return;
    }
    // The reply handlers keep both values before the protocol reports the exchange done.
    const QByteArray written = m_protocol->writtenData();
    const QByteArray read = m_protocol->readData();
    // Null means that no value was kept since the writing state cleared both, so two missing
    // values do not pass as equal, whereas two kept but empty ones do. Written "12" and read "13"
    // end the run with the cause Differs.
    if (!written.isNull() && !read.isNull() && written == read) {
        emit verifySucceeded();
        return;
    }
    m_end.note(RunEndCause::Differs);
    m_protocol->reportError(QStringLiteral("Verification error:"),
                            QStringLiteral("write:%1 read:%2")
                                .arg(QString::fromLatin1(written), QString::fromLatin1(read)));
    emit jumpToErrorState();
}

void SingleCommandMachine::enterEndState()
{
    m_end.end();
    // Set before the signal, so a directly connected slot already finds the outcome of this run.
    m_succeeded = true;
    emit succeeded();
}

void SingleCommandMachine::enterErrorState()
{
    // Failed starts, failed sends and mismatches meet here, which keeps singleCommandCancelled to
    // one emission for a failed run.
    m_end.end();
    m_succeeded = false;
    emit singleCommandCancelled();
}
