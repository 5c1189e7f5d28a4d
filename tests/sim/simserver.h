#ifndef SIMSERVER_H
#define SIMSERVER_H

#include "simfixture.h"

#include <QObject>

class SimPty;
class SimSensor;
class SimTcpServer;

// One simulated sensor served over TCP and over a pseudo-terminal at the same time.
class SimServer : public QObject
{
    Q_OBJECT
public:
    explicit SimServer(const SimFixture &fixture = SimFixture::withDefaults(),
                       QObject *parent = nullptr);

    SimSensor *sensor() const { return m_sensor; }
    SimTcpServer *tcp() const { return m_tcp; }
    SimPty *pty() const { return m_pty; }

    bool listenTcp(quint16 port = 0);
    quint16 tcpPort() const;
    bool openPty();
    QString ptyPath() const;

private:
    SimSensor *m_sensor;
    SimTcpServer *m_tcp;
    SimPty *m_pty;
};

#endif // SIMSERVER_H
