/*
 * Runs a simulated sensor and the application's connection to it in one process, over a
 * pseudo-terminal or TCP loopback. The server exists from construction, so a fault can be added
 * before open(), which then starts the chosen transport, connects to it and leaves the reason in
 * m_failure when a step fails.
 */
#include "simlink.h"

#include "simfault.h"
#include "simsensor.h"
#include "simserver.h"

#include "link/kethernetconnection.h"
#include "link/kserialconnection.h"

#include <QSignalSpy>

SimLink::SimLink(Kind kind, const SimFixture &fixture)
    : m_kind(kind)
    , m_server(new SimServer(fixture))
{
}

SimLink::~SimLink()
{
    // The connection goes first, while the server at its other end still exists.
    m_connection.reset();
    m_server.reset();
}

SimSensor *SimLink::sensor() const
{
    return m_server->sensor();
}

void SimLink::addFault(const QString &text)
{
    SimFault fault;
    // Parsed outside Q_ASSERT, because a release build does not evaluate the macro's argument.
    const bool parsed = SimFault::parse(text, fault);
    Q_ASSERT(parsed);
    Q_UNUSED(parsed)
    sensor()->addFault(fault);
}

bool SimLink::open()
{
    if (m_kind == Pty) {
        if (!m_server->openPty()) {
            m_failure = QStringLiteral("no pseudo-terminal");
            return false;
        }
        auto *serial = new KSerialConnection;
        m_connection.reset(serial);
        serial->setDrainQuietTime(5);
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
    // Port 0 lets the system pick a free port, which tcpPort() reports below.
    if (!m_server->listenTcp(0)) {
        m_failure = QStringLiteral("cannot listen");
        return false;
    }
    auto *tcp = new KEthernetConnection;
    m_connection.reset(tcp);
    tcp->setConfirmTime(5);
    QSignalSpy finished(tcp, &KEthernetConnection::connectionFinished);
    tcp->connectToDevice(QStringLiteral("127.0.0.1"), m_server->tcpPort());
    // On a time-out the test stops before first(), which needs a recorded signal.
    if (!finished.wait(5000) || !finished.first().first().toBool()) {
        m_failure = QStringLiteral("TCP connect failed: %1").arg(tcp->errorString());
        return false;
    }
    return true;
}
