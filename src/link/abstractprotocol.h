#ifndef ABSTRACTPROTOCOL_H
#define ABSTRACTPROTOCOL_H

#include "abstractprotocolcommand.h"
#include "kconnection.h"
#include "receivedeventargs.h"
#include "runendcause.h"

#include "settings/kcrc16calculator.h"
#include "settings/kcrc32calculator.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>

class AbstractProtocolFormat;
class ProtocolManager;

// The request/reply engine of every protocol: one request at a time, framed by the
// protocol's format, answered under a reply time-out, judged, and repeated on failure until
// one of two separate counters (time-outs, replies that are not the request's answer, a
// refusal among them) reaches its limit. A request the sensor refused (a status it does not
// accept) at one of its sendings ends at the limit as refused.
class AbstractProtocol : public QObject
{
    Q_OBJECT
public:
    explicit AbstractProtocol(QObject *parent = nullptr);
    ~AbstractProtocol() override;

    virtual QByteArray makeFrame(const QByteArray &payload);
    virtual void setConnection(KConnection *connection);
    virtual void unsetConnection();
    virtual void onReceptionFailure();
    virtual void startStoringReplies() { }
    virtual void stopStoringReplies() { }
    virtual QString configurationCrc() { return QString(); }
    virtual QString configurationCrcWithoutInfo() { return QString(); }

    KConnection *connection() const { return m_connection; }
    ProtocolManager *protocolManager() const { return m_manager; }
    AbstractProtocolFormat *format() const { return m_format; }
    AbstractProtocolCommand *command() const { return m_command; }
    // Takes ownership of the format and lends it this protocol's CRC calculator.
    void setFormat(AbstractProtocolFormat *format);

    // An empty payload queues nothing. A batch that queues nothing on an idle engine
    // reports completion at once (allCommandsSent, then allCommandsReceived).
    // appendCommand: false for an empty payload; on an empty queue what the send gives;
    // behind queued requests true, the request going out in turn.
    bool appendCommand(const QByteArray &payload);
    void appendCommands(const QList<QByteArray> &payloads);
    void clearQueue();
    void clearBuffer();
    void clearReceivedData() { m_storedReplies.clear(); }
    bool isIdle() const;
    // Idle, with no send pause or reply time-out running: nothing goes out or fails by itself.
    bool isQuiet() const
    {
        return isIdle() && !m_pauseTimer.isActive() && !m_replyTimer.isActive();
    }
    // Whether the link is there and up.
    bool isLinkUp() const;

    const QList<QByteArray> &sendQueue() const { return m_sendQueue; }
    const QList<QByteArray> &awaitedReplies() const { return m_awaitedReplies; }
    const QList<ReceivedEventArgs> &storedReplies() const { return m_storedReplies; }

    // Pause before each send (0 by default).
    void setCommandInterval(int ms) { m_commandInterval = ms; }
    int commandInterval() const { return m_commandInterval; }
    void setMaxRetryCount(int count) { m_maxRetryCount = qMax(1, count); }
    int maxRetryCount() const { return m_maxRetryCount; }
    void setReplyTimeout(int ms) { m_replyTimeout = ms; }
    int replyTimeout() const { return m_replyTimeout; }
    int receptionFailureCount() const { return m_receptionFailureCount; }
    int timeoutCount() const { return m_timeoutCount; }

    QByteArray writtenData() const { return m_writtenData; }
    QByteArray readData() const { return m_readData; }
    void setWrittenData(const QByteArray &data) { m_writtenData = data; }
    void setReadData(const QByteArray &data) { m_readData = data; }
    void reportError(const QString &header, const QString &message);
    // Reports once per link that the connection went down under an operation.
    void reportConnectionLost();
    // The header and text of that report.
    static QString connectionLostHeader() { return QStringLiteral("Connection"); }
    static QString connectionLostText()
    {
        return QStringLiteral("The connection to the sensor was lost.");
    }

    // A failure counted against its limit: true while below it (with a warning), false
    // when it is reached, after both lists were emptied and retryCountError was emitted.
    bool countReceptionFailure();
    bool countTimeout();

public Q_SLOTS:
    virtual void ondataRecived(const QByteArray &bytes);
    virtual void onConnected();
    virtual void ondisconnected();
    // The link failed or was closed: what was queued or awaited is dropped without a repeat.
    void onLinkLost();
    virtual void onTimeout();
    virtual bool SendCommand();
    virtual void setCommand(AbstractProtocolCommand *command);
    void onCommandErrorDetected(AbstractProtocolCommand::CommandErrorType error,
                                const ReceivedEventArgs &receiveData, const QByteArray &status);

Q_SIGNALS:
    // The engine gave up what it held, and why: the attempt limit (the sensor refused the
    // request, or left it unanswered), a request it cannot send, a sensor behaving strangely, or
    // the link going down (a request the sensor had refused stays refused, also when a listener
    // of retryCountError closes the link). Emitted right after retryCountError,
    // behavingStrangeError or connectionLost: the machines whose run it ends take the cause
    // from it.
    void exchangeEnded(RunEndCause::Cause cause);
    void retryCountError();
    // The link went down; nothing queued or awaited is left.
    void connectionLost();
    void allCommandsSent();
    void allCommandsReceived();
    void warning(QString header, QString message);
    void info(QString header, QString message);
    void error(QString header, QString message);
    void behavingStrangeError();
    void errorDetected(QString header, ReceivedEventArgs receiveData, QByteArray status);

protected:
    // A trace line for the connection's capture; payloads in it must be masked.
    void trace(const QByteArray &line) const;
    void emptyLists();
    // Counts one failure of the awaited request and puts it back at the front of the queue.
    void requeueAwaited(bool timedOut);

    KCRC16Calculator m_crc16;
    KCRC32Calculator m_crc32;
    bool m_storeReplies = false;
    QList<ReceivedEventArgs> m_storedReplies;

private:
    bool countFailure(int &counter, const QString &text);
    // Drops what is held and tells why: retryCountError, then exchangeEnded with the cause.
    void giveUp(RunEndCause::Cause cause);
    // A sending of the awaited request whose reply may still come (it timed out, or a reply of
    // another request came in its place): sent again, the request is answered once more.
    void noteUnansweredSending(const QByteArray &payload);
    // A reply that can only be a further answer to a request sent more than once, one answer
    // having been taken: the sensor answered every sending.
    bool isLateReply(const ReceivedEventArgs &reply) const;
    void dropLateReply(const ReceivedEventArgs &reply);
    // The awaited request's reply was taken: the answers still due to its other sendings.
    void noteAnswered(const QByteArray &awaited, const ReceivedEventArgs &reply);
    // Requests queued on a link that is down cannot go out: dropped, and the loss signalled.
    void dropRequestsOfLostLink();
    // Requests queued, being sent, or awaited without their answer having come.
    bool hasUnansweredRequests() const;
    // Why the link's loss ends what is held: the awaited request refused, or the loss.
    RunEndCause::Cause linkLossCause() const;
    void onUnframablePayload(const QByteArray &payload);
    // The command interval is over: the request first in the queue goes out.
    void endSendPause();

    QPointer<KConnection> m_connection;
    ProtocolManager *m_manager;
    AbstractProtocolFormat *m_format = nullptr;
    QPointer<AbstractProtocolCommand> m_command;
    QList<QByteArray> m_sendQueue;
    QList<QByteArray> m_awaitedReplies;
    QByteArray m_writtenData;
    QByteArray m_readData;
    QTimer m_replyTimer;
    int m_replyTimeout = 5000;
    int m_maxRetryCount = 5;
    int m_receptionFailureCount = 0;
    int m_timeoutCount = 0;
    int m_commandInterval = 0;
    // The loss of the current link was reported.
    bool m_lossReported = false;
    // The sensor refused the awaited request at one of its sendings (set while its reply is
    // judged); cleared when a reply to it is accepted.
    bool m_awaitedRefused = false;
    // The cause of the attempt limit being told, while it is told.
    RunEndCause::Cause m_endingCause = RunEndCause::None;
    // True while a send pauses for the command interval: no other send may start.
    bool m_sending = false;
    // The pause before the first queued request is over: it goes out at the next send.
    bool m_pauseServed = false;
    QTimer m_pauseTimer;
    // The awaited request and how many of its sendings may still be answered, until a reply
    // to it is taken; then the request whose further replies may still come and how many,
    // until the next request's reply is taken. Taken for a failure of the next request, such
    // a reply would have it sent again, and so on for every later request: each sent twice,
    // every reply one late. Taken for the next request's own reply (a flash end after another,
    // the same command letters), it would end that request unanswered.
    QByteArray m_unansweredOf;
    int m_unansweredSendings = 0;
    QByteArray m_lateReplyOf;
    int m_lateRepliesDue = 0;
    // True while the judge handles the reply to the first awaited request: that request has
    // its answer, and a link closed meanwhile (a restart it asked for) cuts nothing.
    bool m_answering = false;
    quint64 m_answeringGeneration = 0;
    // Bumped whenever the lists are emptied, so that a send or a reply handled across a
    // nested event loop or a judge's signals notices it.
    quint64 m_listsGeneration = 0;
};

#endif // ABSTRACTPROTOCOL_H
