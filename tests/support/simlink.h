#ifndef SIMLINK_H
#define SIMLINK_H

// Header only: test executables that include it link varolan_link and zebsim_lib themselves.

#include "simfault.h"
#include "simfixture.h"
#include "simsensor.h"
#include "simserver.h"
#include "socketsclosed.h"

#include "link/kethernetconnection.h"
#include "link/kserialconnection.h"

#include <QScopedPointer>
#include <QSignalSpy>
#include <QString>

// A link that counts the bytes it sent, so that a test can tell when the sensor has them all.
template<typename Connection> class CountingConnection : public Connection
{
public:
    explicit CountingConnection(qint64 *sent) : m_sent(sent) { }
    qlonglong send(const QByteArray &data) override
    {
        const qlonglong written = Connection::send(data);
        if (written > 0)
            *m_sent += written;
        return written;
    }

private:
    qint64 *m_sent;
};

// A fault in its text form; a test that writes a malformed one stops at once.
inline SimFault simFault(const QString &text)
{
    SimFault fault;
    QString problem;
    if (!SimFault::parse(text, fault, &problem))
        qFatal("%s", qPrintable(problem));
    return fault;
}

// An application link (serial over a pseudo-terminal, or TCP over loopback) to a simulated
// sensor running in-process on the same event loop. Times are shortened for tests.
class SimLink
{
public:
    enum Kind { Pty, Tcp };

    explicit SimLink(Kind kind, const SimFixture &fixture = SimFixture::withDefaults())
        : m_kind(kind), m_server(new SimServer(fixture))
    { }
    ~SimLink()
    {
        m_connection.reset();
        m_server.reset();
    }

    // Injects a fault given in the simulated sensor's text form ("cmd=VR,crc").
    void addFault(const QString &text) { sensor()->addFault(simFault(text)); }
    // A serial link opened from now on writes its capture files into this folder.
    void setCaptureFolder(const QString &folder) { m_captureFolder = folder; }
    // A link opened from now on reports the bytes it sends and receives as info texts.
    void setTraced(bool traced) { m_traced = traced; }

    // Opens the link; false with the reason in failure(). Called again, it makes a new link to
    // the same simulated sensor (a new pseudo-terminal), as a reconnect after a lost link.
    bool open() { return m_kind == Pty ? openPty() : openTcp(); }
    QString failure() const { return m_failure; }

    KConnection *connection() const { return m_connection.data(); }
    SimServer *server() const { return m_server.data(); }
    SimSensor *sensor() const { return m_server->sensor(); }

    // Nothing is in flight: the sensor has every byte the link sent and has written every reply
    // it owes, and the link has received all of them. A test that counts requests or replies
    // waits for this, not for a time.
    bool isQuiet() const
    {
        const SimSensor *simulated = sensor();
        return m_connection && simulated->bytesReceived() - m_receivedBefore == m_sent
            && simulated->piecesDue() == 0
            && simulated->bytesWritten() - m_writtenBefore == m_received;
    }

    // The link is down and its sockets have seen their end: nothing the close causes is still
    // on its way.
    bool isClosed() const
    {
        return m_connection && !m_connection->isConnected() && socketsClosed(*m_connection);
    }

    static QString kindName(Kind kind)
    {
        return kind == Pty ? QStringLiteral("pty") : QStringLiteral("tcp");
    }

private:
    bool openPty()
    {
        if (!m_server->openPty()) {
            m_failure = QStringLiteral("no pseudo-terminal");
            return false;
        }
        auto *serial = new CountingConnection<KSerialConnection>(&m_sent);
        startCounting(serial);
        serial->setDrainQuietTime(5);
        serial->setTraceEnabled(m_traced);
        if (!m_captureFolder.isEmpty()) {
            serial->setCaptureEnabled(true);
            serial->setCaptureFolder(m_captureFolder);
        }
        if (!serial->open(m_server->ptyPath(), 921600)) {
            m_failure = serial->errorString();
            return false;
        }
        return true;
    }

    bool openTcp()
    {
        if (m_server->tcpPort() == 0 && !m_server->listenTcp(0)) {
            m_failure = QStringLiteral("cannot listen");
            return false;
        }
        auto *tcp = new CountingConnection<KEthernetConnection>(&m_sent);
        startCounting(tcp);
        tcp->setConfirmTime(5);
        tcp->setTraceEnabled(m_traced);
        QSignalSpy finished(tcp, &KEthernetConnection::connectionFinished);
        tcp->connectToDevice(QStringLiteral("127.0.0.1"), m_server->tcpPort());
        if (!finished.wait(5000) || !finished.first().first().toBool()) {
            m_failure = QStringLiteral("TCP connect failed: %1").arg(tcp->errorString());
            return false;
        }
        return true;
    }

    void startCounting(KConnection *connection)
    {
        m_connection.reset(connection);
        m_sent = 0;
        m_received = 0;
        m_receivedBefore = sensor()->bytesReceived();
        m_writtenBefore = sensor()->bytesWritten();
        QObject::connect(connection, &KConnection::dataReceived, connection,
                         [this](const QByteArray &bytes) { m_received += bytes.size(); });
    }

    Kind m_kind;
    QScopedPointer<SimServer> m_server;
    QScopedPointer<KConnection> m_connection;
    QString m_failure;
    QString m_captureFolder;
    bool m_traced = false;
    qint64 m_sent = 0;
    qint64 m_received = 0;
    qint64 m_receivedBefore = 0;
    qint64 m_writtenBefore = 0;
};

#endif // SIMLINK_H
