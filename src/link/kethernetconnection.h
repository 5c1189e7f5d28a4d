#ifndef KETHERNETCONNECTION_H
#define KETHERNETCONNECTION_H

#include "kconnection.h"

#include <QAbstractSocket>
#include <QTimer>

class QTcpSocket;

// The TCP link. A connect is asynchronous: up to maxAttempts attempts, each on a fresh
// socket and bounded by the connect time-out; a connect counts only after the link has
// stayed up for the confirmation time. connectionFinished(bool) gives the outcome.
class KEthernetConnection : public KConnection
{
    Q_OBJECT
public:
    static constexpr int DefaultPort = 10940;

    explicit KEthernetConnection(QObject *parent = nullptr);
    ~KEthernetConnection() override;

    bool reopen() override;
    bool open(const QString &device, long extra) override;
    bool open(const QString &device) override;
    void close() override { }
    bool isConnected() const override;
    qlonglong send(const QByteArray &data) override;
    void flush() override;
    KConnectionType connectionType() const override { return KEthernetConnectionType; }
    QString deviceName() const override { return m_host; }
    long deviceExtra() const override { return m_port; }
    QString errorString() const override;
    void connectToDevice(const QString &host, int port) override;
    void disconnectFromDevice() override;
    // The next failed attempt ends the sequence.
    void cancelConnection() { m_cancelled = true; }

    void setConnectTimeout(int ms) { m_connectTimer.setInterval(ms); }
    int connectTimeout() const { return m_connectTimer.interval(); }
    void setConfirmTime(int ms) { m_confirmTimer.setInterval(ms); }
    int confirmTime() const { return m_confirmTimer.interval(); }
    void setDisconnectTimeout(int ms) { m_disconnectTimer.setInterval(ms); }
    int disconnectTimeout() const { return m_disconnectTimer.interval(); }
    void setMaxAttempts(int attempts) { m_maxAttempts = attempts; }
    int maxAttempts() const { return m_maxAttempts; }
    // Attempts that have failed in the current sequence.
    int attemptCount() const { return m_attemptCount; }

Q_SIGNALS:
    void startConnection();
    void retryConnection();
    void connectionFinished(bool isSuccess);
    void disConnectionFinished();

private Q_SLOTS:
    void onReadyRead();
    void initializeSocket();
    void connectToHost();
    void retryConnectToHost();
    void onConnectionTimeout();
    void onConnectionConfirmCheckTimeout();
    void onDisConnectionTimeout();
    void onConnected();
    void onDisconnected();
    void onError2(QAbstractSocket::SocketError error);

private:
    enum State { Idle = 0, Connecting = 1, Disconnecting = 2 };

    bool isCurrentSocket() const;
    void failAttempt();
    void linkClosed();
    void dropSocket();

    QTcpSocket *m_socket = nullptr;
    QString m_host;
    int m_port = DefaultPort;
    State m_state = Idle;
    int m_attemptCount = 0;
    int m_maxAttempts = 5;
    QTimer m_connectTimer;
    QTimer m_confirmTimer;
    QTimer m_disconnectTimer;
    bool m_cancelled = false;
    // One failure per attempt, however many socket signals report it.
    bool m_attemptRunning = false;
    // Set once a connect is confirmed: only such a link can fail afterwards.
    bool m_linkUp = false;
};

#endif // KETHERNETCONNECTION_H
