/*
 * Ties one socket to one session: incoming data goes to the session, whose replies come back
 * through writeBytes().
 */
#include "simtcplink.h"

#include "simsession.h"

#include <QTcpSocket>

SimTcpLink::SimTcpLink(SimSensor *sensor, QTcpSocket *socket, QObject *parent)
    : QObject(parent)
    , m_socket(socket)
    , m_session(new SimSession(sensor, this, this))
{
    socket->setParent(this);
    connect(socket, &QTcpSocket::readyRead, this,
            [this] { m_session->receive(m_socket->readAll()); });
    connect(socket, &QTcpSocket::disconnected, this, &QObject::deleteLater);
}

void SimTcpLink::writeBytes(const QByteArray &bytes)
{
    if (m_socket->state() != QAbstractSocket::ConnectedState)
        return;
    m_socket->write(bytes);
    // Flushed at once so that paced pieces do not gather in Qt's write buffer.
    m_socket->flush();
}

void SimTcpLink::hangUp()
{
    // Cut first, because abort() emits disconnected.
    disconnect(m_socket, nullptr, this, nullptr);
    m_socket->abort();
    deleteLater();
}
