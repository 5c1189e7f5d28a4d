/*
 * Builds one sensor and hands it to both transports, so requests over TCP and the pseudo-terminal
 * act on the same state. The other methods pass straight through to one transport.
 */
#include "simserver.h"

#include "simpty.h"
#include "simsensor.h"
#include "simtcpserver.h"

SimServer::SimServer(const SimFixture &fixture, QObject *parent)
    : QObject(parent)
    , m_sensor(new SimSensor(fixture, this))
    , m_tcp(new SimTcpServer(m_sensor, this))
    , m_pty(new SimPty(m_sensor, this))
{
}

bool SimServer::listenTcp(quint16 port)
{
    return m_tcp->listen(port);
}

quint16 SimServer::tcpPort() const
{
    return m_tcp->port();
}

bool SimServer::openPty()
{
    return m_pty->open();
}

QString SimServer::ptyPath() const
{
    return m_pty->devicePath();
}
