#ifndef SIMTCPLINK_H
#define SIMTCPLINK_H

#include "simchannel.h"

#include <QObject>

class QTcpSocket;
class SimSensor;
class SimSession;

// One accepted TCP connection of the simulated sensor. Deletes itself when it ends.
class SimTcpLink : public QObject, public SimChannel
{
    Q_OBJECT
public:
    SimTcpLink(SimSensor *sensor, QTcpSocket *socket, QObject *parent = nullptr);

    void writeBytes(const QByteArray &bytes) override;
    void hangUp() override;

private:
    QTcpSocket *m_socket;
    SimSession *m_session;
};

#endif // SIMTCPLINK_H
