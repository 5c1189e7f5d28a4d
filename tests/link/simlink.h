#ifndef SIMLINK_H
#define SIMLINK_H

#include "simfixture.h"

#include <QScopedPointer>
#include <QString>

class KConnection;
class SimSensor;
class SimServer;

// An application link (serial over a pseudo-terminal, or TCP over loopback) to a simulated
// sensor running in-process on the same event loop. Times are shortened for tests.
class SimLink
{
public:
    enum Kind { Pty, Tcp };

    explicit SimLink(Kind kind, const SimFixture &fixture = SimFixture::withDefaults());
    ~SimLink();

    // Opens the link; false with the reason in failure().
    bool open();
    // Injects a fault given in the simulated sensor's text form ("cmd=VR,crc").
    void addFault(const QString &text);
    // A serial link opened from now on writes its capture files into this folder.
    void setCaptureFolder(const QString &folder) { m_captureFolder = folder; }
    QString failure() const { return m_failure; }

    KConnection *connection() const { return m_connection.data(); }
    SimServer *server() const { return m_server.data(); }
    SimSensor *sensor() const;

    static QString kindName(Kind kind) { return kind == Pty ? QStringLiteral("pty") : QStringLiteral("tcp"); }

private:
    Kind m_kind;
    QScopedPointer<SimServer> m_server;
    QScopedPointer<KConnection> m_connection;
    QString m_failure;
    QString m_captureFolder;
};

#endif // SIMLINK_H
