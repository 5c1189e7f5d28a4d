/*
 * Runs the TCP link as a state machine driven by socket signals and three single-shot timers, so
 * it needs a running event loop. connectToDevice queues connectToHost; a socket that connects must
 * outlast the confirm timer before connected is emitted. Failures while connecting meet in
 * failAttempt, which leads to the next attempt or to connectionFinished(false). A closing socket
 * ends in linkClosed, where m_state decides what is reported.
 */
#include "kethernetconnection.h"

#include <QTcpSocket>

KEthernetConnection::KEthernetConnection(QObject *parent) : KConnection(parent)
{
    m_connectTimer.setInterval(1000);
    m_confirmTimer.setInterval(200);
    m_disconnectTimer.setInterval(1000);
    for (QTimer *timer : { &m_connectTimer, &m_confirmTimer, &m_disconnectTimer })
        timer->setSingleShot(true);
    connect(&m_connectTimer, &QTimer::timeout, this, &KEthernetConnection::onConnectionTimeout);
    connect(&m_confirmTimer, &QTimer::timeout, this,
            &KEthernetConnection::onConnectionConfirmCheckTimeout);
    connect(&m_disconnectTimer, &QTimer::timeout, this,
            &KEthernetConnection::onDisConnectionTimeout);
    // Queued, so that a run of failing attempts never nests one attempt inside another.
    connect(this, &KEthernetConnection::startConnection, this, &KEthernetConnection::connectToHost,
            Qt::QueuedConnection);
    connect(this, &KEthernetConnection::retryConnection, this,
            &KEthernetConnection::retryConnectToHost);
}

KEthernetConnection::~KEthernetConnection()
{
    dropSocket();
}

bool KEthernetConnection::reopen()
{
    connectToDevice(m_host, m_port);
    // False says only that no link is up yet; the outcome comes later through connectionFinished.
    return false;
}

bool KEthernetConnection::open(const QString &device, long extra)
{
    Q_UNUSED(device)
    Q_UNUSED(extra)
    return false;
}

bool KEthernetConnection::open(const QString &device)
{
    return open(device, m_port);
}

bool KEthernetConnection::isConnected() const
{
    return m_socket && m_socket->state() == QAbstractSocket::ConnectedState;
}

qlonglong KEthernetConnection::send(const QByteArray &data)
{
    traceBytes(QStringLiteral("send"), maskSent(data));
    if (isConnected()) {
        const qint64 written = m_socket->write(data);
        if (written != -1)
            return written;
    }
    // A send that fails while the link is being taken down is expected and is not reported as a
    // failure.
    if (m_state != Disconnecting)
        emit connectionFailed();
    return -1;
}

void KEthernetConnection::flush()
{
    if (m_socket)
        m_socket->flush();
}

QString KEthernetConnection::errorString() const
{
    return m_socket ? m_socket->errorString() : QString();
}

void KEthernetConnection::connectToDevice(const QString &host, int port)
{
    m_host = host;
    m_port = port;
    m_attemptCount = 0;
    m_cancelled = false;
    // A disconnection still timing out belongs to the link before: it must not close this one.
    m_disconnectTimer.stop();
    // Set before the signal, because the queued connectToHost does nothing in another state.
    m_state = Connecting;
    emit startConnection();
}

// Filters out late signals of a socket already replaced; usable only in slots called by a socket's
// signal, since it relies on sender().
bool KEthernetConnection::isCurrentSocket() const
{
    return m_socket && sender() == m_socket;
}

void KEthernetConnection::dropSocket()
{
    if (!m_socket)
        return;
    // Disconnected first, so that abort() cannot call back into the slots here. deleteLater is
    // needed because this can run inside a slot called by the same socket.
    disconnect(m_socket, nullptr, this, nullptr);
    m_socket->abort();
    m_socket->deleteLater();
    m_socket = nullptr;
}

void KEthernetConnection::initializeSocket()
{
    dropSocket();
    m_linkUp = false;
    m_socket = new QTcpSocket(this);
    connect(m_socket, &QTcpSocket::connected, this, &KEthernetConnection::onConnected);
    connect(m_socket, &QTcpSocket::disconnected, this, &KEthernetConnection::onDisconnected);
    connect(m_socket, &QTcpSocket::errorOccurred, this, &KEthernetConnection::onError2);
    connect(m_socket, &QTcpSocket::readyRead, this, &KEthernetConnection::onReadyRead,
            Qt::UniqueConnection);
}

void KEthernetConnection::connectToHost()
{
    // The call was queued, so a disconnect may have come in between; no attempt starts then.
    if (m_state != Connecting)
        return;
    initializeSocket();
    m_attemptRunning = true;
    m_connectTimer.start();
    m_socket->connectToHost(m_host, quint16(m_port), QIODevice::ReadWrite,
                            QAbstractSocket::IPv4Protocol);
}

void KEthernetConnection::failAttempt()
{
    if (!m_attemptRunning)
        return;
    // Cleared before the signal, so a further report of the same failure returns above and is not
    // counted twice. Both timers stop so that neither runs on into the next attempt.
    m_attemptRunning = false;
    m_connectTimer.stop();
    m_confirmTimer.stop();
    emit retryConnection();
}

void KEthernetConnection::retryConnectToHost()
{
    ++m_attemptCount;
    // With m_maxAttempts at 5, failures one to four start another attempt; the fifth makes 5 < 5
    // false and ends the sequence.
    if (!m_cancelled && m_attemptCount < m_maxAttempts) {
        emit startConnection();
        return;
    }
    // Idle is set before connectionFinished, so a receiver may call connectToDevice from it
    // without its new state being overwritten.
    m_state = Idle;
    dropSocket();
    emit connectionFinished(false);
}

void KEthernetConnection::onConnectionTimeout()
{
    failAttempt();
}

void KEthernetConnection::onConnected()
{
    if (!isCurrentSocket() || m_state != Connecting)
        return;
    m_connectTimer.stop();
    m_confirmTimer.start();
}

void KEthernetConnection::onConnectionConfirmCheckTimeout()
{
    if (!m_attemptRunning || m_state != Connecting)
        return;
    m_attemptRunning = false;
    m_state = Idle;
    m_linkUp = true;
    // Masks and sensor identity are reset before connected is emitted, since a receiver may send
    // or identify at once.
    startMasks(false);
    forgetConnectedSensor();
    emit connected();
    emit connectionFinished(true);
}

void KEthernetConnection::onError2(QAbstractSocket::SocketError error)
{
    // Errors on an established link are ignored here; its loss is reported through onDisconnected.
    if (!isCurrentSocket() || m_state != Connecting)
        return;
    // The peer that closes while the link is being set up refuses it: no further attempt.
    if (error == QAbstractSocket::RemoteHostClosedError)
        m_cancelled = true;
    failAttempt();
}

void KEthernetConnection::onDisconnected()
{
    if (isCurrentSocket())
        linkClosed();
}

void KEthernetConnection::onDisConnectionTimeout()
{
    if (m_state == Disconnecting)
        linkClosed();
}

void KEthernetConnection::linkClosed()
{
    m_disconnectTimer.stop();
    m_confirmTimer.stop();
    if (m_socket)
        m_socket->close();
    // The same closing means three things: a confirmed link was lost, an attempt failed, or a
    // requested disconnect is done. In Idle, m_linkUp is cleared before the signal, so one loss is
    // reported once.
    switch (m_state) {
    case Idle:
        if (m_linkUp) {
            m_linkUp = false;
            emit connectionFailed();
        }
        break;
    case Connecting:
        failAttempt();
        break;
    case Disconnecting:
        m_state = Idle;
        m_linkUp = false;
        emit disconnected();
        break;
    }
}

void KEthernetConnection::disconnectFromDevice()
{
    if (!m_socket)
        return;
    // Set before the socket closes, so that linkClosed reports disconnected and not
    // connectionFailed.
    m_state = Disconnecting;
    // The last request leaves before the link goes down: what the socket still holds is
    // written now, and the socket closes only once it has sent the rest, within the
    // disconnect time-out. Nothing here waits in an event loop of its own, in which replies
    // would reach a caller that closes the link as it goes (a sensor object being destroyed).
    if (m_socket->bytesToWrite() > 0)
        m_socket->flush();
    // Started before disconnectFromHost, because the socket may close within that call and
    // linkClosed must then find the timer running to stop it.
    m_disconnectTimer.start();
    m_socket->disconnectFromHost();
}

void KEthernetConnection::onReadyRead()
{
    if (!isCurrentSocket())
        return;
    // TCP keeps no message borders: a piece may hold part of a frame or several, and receivers
    // must reassemble them. They get the bytes unmasked; only the trace is masked.
    const QByteArray bytes = m_socket->readAll();
    if (bytes.isEmpty())
        return;
    traceBytes(QStringLiteral("Recv"), maskReceived(bytes));
    emit dataReceived(bytes);
}
