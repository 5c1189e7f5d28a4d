#ifndef SIMTCPSERVER_H
#define SIMTCPSERVER_H

#include <QObject>
#include <QTcpServer>

class SimSensor;

// The simulated sensor's TCP side on 127.0.0.1.
class SimTcpServer : public QObject
{
    Q_OBJECT
public:
    static constexpr quint16 DefaultPort = 10940;

    explicit SimTcpServer(SimSensor *sensor, QObject *parent = nullptr);

    // Port 0 takes any free port.
    bool listen(quint16 port = DefaultPort);
    void close() { m_server.close(); }
    // The port it listens on, also while it refuses connections for a while.
    quint16 port() const { return m_port; }
    QString errorString() const { return m_server.errorString(); }

    // A peer that accepts and at once closes every connection.
    void setCloseOnAccept(bool close) { m_closeOnAccept = close; }
    int acceptedCount() const { return m_accepted; }

private:
    void onNewConnection();
    // Stops listening (connections are refused) and listens on the same port again later.
    void refuseConnectionsFor(int ms);

    SimSensor *m_sensor;
    QTcpServer m_server;
    bool m_closeOnAccept = false;
    int m_accepted = 0;
    quint16 m_port = 0;
};

#endif // SIMTCPSERVER_H
