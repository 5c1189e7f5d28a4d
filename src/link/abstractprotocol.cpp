#include "abstractprotocol.h"

#include "abstractprotocolformat.h"
#include "kconnection.h"
#include "ksecretmask.h"
#include "protocolmanager.h"

AbstractProtocol::AbstractProtocol(QObject *parent)
    : QObject(parent), m_manager(new ProtocolManager(this))
{
    m_replyTimer.setSingleShot(true);
    connect(&m_replyTimer, &QTimer::timeout, this, &AbstractProtocol::onTimeout);
    m_pauseTimer.setSingleShot(true);
    connect(&m_pauseTimer, &QTimer::timeout, this, &AbstractProtocol::endSendPause);
    // Machines take the cause from the signal's argument.
    static const int registered = qRegisterMetaType<RunEndCause::Cause>("RunEndCause::Cause");
    Q_UNUSED(registered)
}

AbstractProtocol::~AbstractProtocol()
{
    if (m_connection)
        disconnect(m_connection, nullptr, this, nullptr);
    delete m_format;
}

QByteArray AbstractProtocol::makeFrame(const QByteArray &payload)
{
    return m_format ? m_format->buildFrame(payload) : QByteArray();
}

void AbstractProtocol::setFormat(AbstractProtocolFormat *format)
{
    if (m_format) {
        disconnect(m_format, nullptr, this, nullptr);
        delete m_format;
    }
    m_format = format;
    if (!format)
        return;
    format->setCalculator(&m_crc16);
    format->setConnection(m_connection);
    // Frames taken without their CRC check are traced.
    connect(format, &AbstractProtocolFormat::warn, this,
            [this](const QString &header, const QString &message) {
                trace((header + QStringLiteral(": ") + message).toLatin1());
            });
}

void AbstractProtocol::trace(const QByteArray &line) const
{
    if (m_connection)
        m_connection->debugMessage(line);
}

void AbstractProtocol::setConnection(KConnection *connection)
{
    unsetConnection();
    if (!connection)
        return;
    m_connection = connection;
    m_manager->setConnection(connection);
    if (m_format)
        m_format->setConnection(connection);
    m_lossReported = false;
    connect(connection, &KConnection::disconnected, this, &AbstractProtocol::onLinkLost,
            Qt::UniqueConnection);
    connect(connection, &KConnection::connectionFailed, this, &AbstractProtocol::onLinkLost,
            Qt::UniqueConnection);
    connect(connection, &KConnection::connected, this, &AbstractProtocol::onConnected,
            Qt::UniqueConnection);
    connect(connection, &KConnection::info, this, &AbstractProtocol::info);
    connect(connection, &KConnection::warning, this, &AbstractProtocol::warning);
    connect(connection, &KConnection::error, this, &AbstractProtocol::error);
}

void AbstractProtocol::unsetConnection()
{
    emptyLists();
    m_manager->setConnection(nullptr);
    if (m_format)
        m_format->setConnection(nullptr);
    if (m_connection)
        disconnect(m_connection, nullptr, this, nullptr);
    m_connection = nullptr;
    ondisconnected();
}

void AbstractProtocol::setCommand(AbstractProtocolCommand *command)
{
    if (m_command)
        disconnect(m_command, nullptr, this, nullptr);
    m_command = command;
}

void AbstractProtocol::emptyLists()
{
    ++m_listsGeneration;
    m_sendQueue.clear();
    m_awaitedReplies.clear();
    m_awaitedRefused = false;
    // A pause for a request that is gone ends with it; the next request pauses anew.
    m_pauseTimer.stop();
    m_sending = false;
    m_pauseServed = false;
    m_unansweredOf.clear();
    m_unansweredSendings = 0;
    m_lateReplyOf.clear();
    m_lateRepliesDue = 0;
}

void AbstractProtocol::clearQueue()
{
    emptyLists();
    // A timer left running would hold back the next request until it fired.
    m_replyTimer.stop();
}

void AbstractProtocol::clearBuffer()
{
    m_manager->clearBuffer();
}

bool AbstractProtocol::isIdle() const
{
    return m_sendQueue.isEmpty() && m_awaitedReplies.isEmpty() && !m_sending;
}

bool AbstractProtocol::isLinkUp() const
{
    return m_connection && m_connection->isConnected();
}

bool AbstractProtocol::appendCommand(const QByteArray &payload)
{
    if (payload.isEmpty()) {
        appendCommands({});
        return false;
    }
    const bool wasEmpty = m_sendQueue.isEmpty();
    m_sendQueue.append(payload);
    return wasEmpty ? SendCommand() : true;
}

void AbstractProtocol::appendCommands(const QList<QByteArray> &payloads)
{
    const bool wasEmpty = m_sendQueue.isEmpty();
    bool queued = false;
    for (const QByteArray &payload : payloads) {
        if (payload.isEmpty())
            continue;
        m_sendQueue.append(payload);
        queued = true;
    }
    if (!queued) {
        // A machine waiting for this batch must not wait for ever.
        if (isIdle()) {
            emit allCommandsSent();
            emit allCommandsReceived();
        }
        return;
    }
    if (wasEmpty)
        SendCommand();
}

void AbstractProtocol::endSendPause()
{
    m_sending = false;
    // Whatever is first in the queue now goes: requests queued or dropped during the pause
    // are taken as they stand, none is lost.
    if (m_sendQueue.isEmpty())
        return;
    m_pauseServed = true;
    SendCommand();
}

bool AbstractProtocol::SendCommand()
{
    if (!m_connection)
        return false;
    trace("SafetyProtocol::SendCommand");
    if (!m_connection->isConnected()) {
        trace("diconnection state");
        dropRequestsOfLostLink();
        return false;
    }
    if (m_sending) {
        trace("Send in progress");
        return true;
    }
    if (m_sendQueue.isEmpty()) {
        trace("send command is empty");
        emit allCommandsSent();
        return true;
    }
    if (!m_awaitedReplies.isEmpty()) {
        trace("Not received command yet: " + KSecretMask::maskPayload(m_awaitedReplies.first()));
        return true;
    }
    if (m_replyTimer.isActive()) {
        trace("Timeout timer is already activated");
        return true;
    }
    if (m_commandInterval > 0 && !m_pauseServed) {
        // The pause runs on a timer, not in a nested event loop: what handlers do meanwhile
        // (empty the lists, queue the next scan) cannot strand a request taken before it.
        m_sending = true;
        m_pauseTimer.start(m_commandInterval);
        return true;
    }
    m_pauseServed = false;
    const QByteArray payload = m_sendQueue.takeFirst();
    const QByteArray frame = makeFrame(payload);
    if (frame.isEmpty()) {
        onUnframablePayload(payload);
        return false;
    }
    // Awaited before it leaves: a refused send then fails like an unanswered one, by the
    // reply time-out, and is repeated up to the limit.
    m_awaitedReplies.append(payload);
    m_replyTimer.start(m_replyTimeout);
    if (m_connection->send(frame) < 0) {
        trace("Send refused: " + KSecretMask::maskPayload(payload));
        return false;
    }
    return true;
}

void AbstractProtocol::onUnframablePayload(const QByteArray &payload)
{
    // Its layout is not what the frame format expects, so a carrying request is masked whole.
    trace("Request cannot be framed: " + KSecretMask::maskCarrierWhole(payload, 0).left(16));
    emit error(QStringLiteral("Connection"),
               QStringLiteral("A request of %1 bytes cannot be framed.").arg(payload.size()));
    emptyLists();
    emit retryCountError();
    emit exchangeEnded(RunEndCause::Failure);
    SendCommand();
}

void AbstractProtocol::ondataRecived(const QByteArray &bytes)
{
    m_replyTimer.stop();
    trace("AbstractProtocol::ondataRecived");
    if (!m_format)
        return;
    const QPointer<AbstractProtocol> self(this);
    const ReceivedEventArgs reply = m_format->parseFrame(bytes);
    if (!self)
        return;
    if (reply.isEmpty()) {
        onReceptionFailure();
    } else {
        m_timeoutCount = 0;
        if (isLateReply(reply)) {
            dropLateReply(reply);
        } else if (m_awaitedReplies.isEmpty()) {
            trace("Reply without request dropped: " + reply.command);
        } else if (!m_awaitedReplies.first().startsWith(reply.command) || !m_command) {
            const QByteArray awaited = m_awaitedReplies.first();
            const bool mismatch = !awaited.startsWith(reply.command);
            onReceptionFailure();
            // The awaited request's own reply is still on its way.
            if (mismatch && !m_sendQueue.isEmpty() && m_sendQueue.first() == awaited)
                noteUnansweredSending(awaited);
        } else {
            const quint64 generation = m_listsGeneration;
            const QByteArray awaited = m_awaitedReplies.first();
            const bool wasAnswering = m_answering;
            const quint64 wasAnsweringGeneration = m_answeringGeneration;
            m_answering = true;
            m_answeringGeneration = generation;
            const bool accepted = m_command->judgeReply(reply);
            if (!self)
                return;
            m_answering = wasAnswering;
            m_answeringGeneration = wasAnsweringGeneration;
            // The judge's listeners may have emptied the lists meanwhile.
            const bool unchanged = generation == m_listsGeneration && !m_awaitedReplies.isEmpty()
                && m_awaitedReplies.first() == awaited;
            if (accepted) {
                m_receptionFailureCount = 0;
                m_awaitedRefused = false;
                if (unchanged) {
                    m_awaitedReplies.removeFirst();
                    noteAnswered(awaited, reply);
                }
                if (m_storeReplies)
                    m_storedReplies.append(reply);
            } else if (unchanged) {
                // A refusal counts as a failed reply: a sensor busy at the first sending may
                // take the next one.
                if (m_awaitedRefused)
                    trace("Request refused: " + KSecretMask::maskPayload(awaited));
                onReceptionFailure();
            }
        }
        if (isIdle())
            emit allCommandsReceived();
    }
    if (self)
        SendCommand();
}

void AbstractProtocol::onReceptionFailure()
{
    // Noise while nothing is awaited is no failure of any request.
    if (m_awaitedReplies.isEmpty())
        return;
    requeueAwaited(false);
}

void AbstractProtocol::onTimeout()
{
    trace("AbstractProtocol::onTimeout");
    m_replyTimer.stop();
    // No repeat on a link that is down.
    if (m_connection && !m_connection->isConnected()) {
        dropRequestsOfLostLink();
        return;
    }
    if (!m_awaitedReplies.isEmpty())
        requeueAwaited(true);
    SendCommand();
}

void AbstractProtocol::requeueAwaited(bool timedOut)
{
    if (!(timedOut ? countTimeout() : countReceptionFailure()))
        return;
    if (m_awaitedReplies.isEmpty())
        return;
    clearBuffer();
    m_sendQueue.prepend(m_awaitedReplies.takeFirst());
    if (timedOut)
        noteUnansweredSending(m_sendQueue.first());
}

void AbstractProtocol::noteUnansweredSending(const QByteArray &payload)
{
    if (m_unansweredOf != payload) {
        m_unansweredOf = payload;
        m_unansweredSendings = 0;
    }
    ++m_unansweredSendings;
}

namespace {
// The command letters and the two characters after them, which a reply repeats.
QByteArray replyHead(const QByteArray &payload)
{
    return payload.size() >= 4 ? payload.left(4) : QByteArray();
}
} // namespace

bool AbstractProtocol::isLateReply(const ReceivedEventArgs &reply) const
{
    if (m_lateRepliesDue <= 0 || !m_lateReplyOf.startsWith(reply.command))
        return false;
    if (m_awaitedReplies.isEmpty() || !m_awaitedReplies.first().startsWith(reply.command))
        return true;
    // The awaited request has the same command letters: only a reply repeating the late
    // request's head, which the awaited one does not share, is told apart.
    const QByteArray lateHead = replyHead(m_lateReplyOf);
    return !lateHead.isEmpty() && lateHead != replyHead(m_awaitedReplies.first())
        && replyHead(reply.command + reply.data) == lateHead;
}

void AbstractProtocol::dropLateReply(const ReceivedEventArgs &reply)
{
    trace("Further reply to a request sent again dropped: " + reply.command);
    if (--m_lateRepliesDue <= 0) {
        m_lateReplyOf.clear();
        m_lateRepliesDue = 0;
    }
    // The request awaited still has its whole time to be answered.
    if (!m_awaitedReplies.isEmpty())
        m_replyTimer.start(m_replyTimeout);
}

void AbstractProtocol::noteAnswered(const QByteArray &awaited, const ReceivedEventArgs &reply)
{
    int due = awaited == m_unansweredOf ? m_unansweredSendings : 0;
    // A late reply that cannot be told from this one may have been taken for it: the one it
    // stood for may still come.
    if (m_lateRepliesDue > 0 && m_lateReplyOf.startsWith(reply.command)
        && replyHead(m_lateReplyOf) == replyHead(awaited))
        due += m_lateRepliesDue;
    m_unansweredOf.clear();
    m_unansweredSendings = 0;
    m_lateRepliesDue = due;
    m_lateReplyOf = due > 0 ? awaited : QByteArray();
}

bool AbstractProtocol::countReceptionFailure()
{
    return countFailure(m_receptionFailureCount, QStringLiteral("Reception failed count %1"));
}

bool AbstractProtocol::countTimeout()
{
    return countFailure(m_timeoutCount, QStringLiteral("Timeout failed count %1"));
}

bool AbstractProtocol::countFailure(int &counter, const QString &text)
{
    if (counter < m_maxRetryCount - 1) {
        ++counter;
        emit warning(QStringLiteral("Connection"), text.arg(counter));
        return true;
    }
    counter = 0;
    // A request the sensor refused at one of its sendings ends as refused: the value is at
    // fault, not the link.
    giveUp(m_awaitedRefused ? RunEndCause::Refused : RunEndCause::Unanswered);
    return false;
}

void AbstractProtocol::giveUp(RunEndCause::Cause cause)
{
    // Emptied before the signals, so that a listener may queue anew.
    emptyLists();
    // A listener that closes the link meanwhile does not make this end a loss.
    m_endingCause = cause;
    emit retryCountError();
    m_endingCause = RunEndCause::None;
    emit exchangeEnded(cause);
}

void AbstractProtocol::dropRequestsOfLostLink()
{
    if (m_sendQueue.isEmpty() && m_awaitedReplies.isEmpty())
        return;
    const bool cut = hasUnansweredRequests();
    const RunEndCause::Cause cause = linkLossCause();
    emptyLists();
    m_replyTimer.stop();
    if (cut)
        reportConnectionLost();
    emit connectionLost();
    emit exchangeEnded(cause);
}

bool AbstractProtocol::hasUnansweredRequests() const
{
    // Once the lists were emptied the one awaited is a later request.
    const int answered = m_answering && m_answeringGeneration == m_listsGeneration ? 1 : 0;
    return !m_sendQueue.isEmpty() || m_awaitedReplies.size() > answered || m_sending;
}

RunEndCause::Cause AbstractProtocol::linkLossCause() const
{
    if (m_endingCause != RunEndCause::None)
        return m_endingCause;
    // The sensor's answer was given; the link going down while it is repeated changes nothing.
    const bool refusedRequestHeld
        = m_awaitedRefused && (!m_sendQueue.isEmpty() || !m_awaitedReplies.isEmpty() || m_sending);
    return refusedRequestHeld ? RunEndCause::Refused : RunEndCause::LinkLost;
}

void AbstractProtocol::onLinkLost()
{
    const bool cut = hasUnansweredRequests();
    const RunEndCause::Cause cause = linkLossCause();
    ondisconnected();
    if (cut)
        reportConnectionLost();
    emit connectionLost();
    emit exchangeEnded(cause);
}

void AbstractProtocol::reportConnectionLost()
{
    if (m_lossReported)
        return;
    m_lossReported = true;
    emit error(connectionLostHeader(), connectionLostText());
}

void AbstractProtocol::onConnected()
{
    m_lossReported = false;
    emptyLists();
    m_replyTimer.stop();
    clearBuffer();
    m_receptionFailureCount = 0;
    m_timeoutCount = 0;
}

void AbstractProtocol::ondisconnected()
{
    m_receptionFailureCount = 0;
    m_timeoutCount = 0;
    // The awaited reply goes too: it cannot come any more and would block later sends.
    emptyLists();
    m_replyTimer.stop();
}

void AbstractProtocol::reportError(const QString &header, const QString &message)
{
    emit error(header, message);
}

void AbstractProtocol::onCommandErrorDetected(AbstractProtocolCommand::CommandErrorType error,
                                              const ReceivedEventArgs &receiveData,
                                              const QByteArray &status)
{
    if (error == AbstractProtocolCommand::NoError)
        return;
    // A refusal of the request being answered: it is sent again, but should it end at the
    // limit, it ends as refused.
    if (error == AbstractProtocolCommand::StatusError && m_answering)
        m_awaitedRefused = true;
    // A rejected reply's layout is in doubt: one that can carry the password goes out masked.
    const QByteArray data
        = KSecretMask::maskCarrierWhole(receiveData.command + receiveData.data, 0).mid(2);
    emit errorDetected(AbstractProtocolCommand::errorName(error),
                       ReceivedEventArgs(receiveData.command, data), status);
}
