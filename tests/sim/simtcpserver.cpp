#include "simtcpserver.h"

#include "simtcplink.h"

#include <QTcpSocket>

SimTcpServer::SimTcpServer(SimSensor *sensor, QObject *parent)
    : QObject(parent)
    , m_sensor(sensor)
{
    connect(&m_server, &QTcpServer::newConnection, this, &SimTcpServer::onNewConnection);
}

bool SimTcpServer::listen(quint16 port)
{
    return m_server.listen(QHostAddress::LocalHost, port);
}

void SimTcpServer::onNewConnection()
{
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
