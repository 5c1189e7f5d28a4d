/*
 * Accepts connections and gives each its own link to the shared sensor, unless it is set to close
 * them at once. When the sensor restarts, the listener closes and a timer reopens it.
 */
#include "simtcpserver.h"

#include "simsensor.h"
#include "simtcplink.h"

#include <QTcpSocket>
#include <QTimer>

SimTcpServer::SimTcpServer(SimSensor *sensor, QObject *parent)
    : QObject(parent)
    , m_sensor(sensor)
{
    connect(&m_server, &QTcpServer::newConnection, this, &SimTcpServer::onNewConnection);
    connect(sensor, &SimSensor::restarting, this, &SimTcpServer::refuseConnectionsFor);
}

bool SimTcpServer::listen(quint16 port)
{
    if (!m_server.listen(QHostAddress::LocalHost, port))
        return false;
    // Kept because a closed server reports port 0, and reopening needs the number picked at first.
    m_port = m_server.serverPort();
    return true;
}

void SimTcpServer::refuseConnectionsFor(int ms)
{
    // Already closed: a repeated restart neither extends the pause nor adds a timer.
    if (!m_server.isListening())
        return;
    m_server.close();
    QTimer::singleShot(ms, this, [this] { m_server.listen(QHostAddress::LocalHost, m_port); });
}

void SimTcpServer::onNewConnection()
{
    // One signal may stand for several waiting connections.
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        ++m_accepted;
        if (m_closeOnAccept) {
            socket->close();
            socket->deleteLater();
            continue;
        }
        new SimTcpLink(m_sensor, socket, this);
    }
}
