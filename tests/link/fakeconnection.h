#ifndef FAKECONNECTION_H
#define FAKECONNECTION_H

#include "link/kconnection.h"

#include <QList>

// A connection that records what is sent and delivers what a test hands it, for the unit
// tests of the engine; the end-to-end tests use the simulated sensor instead.
class FakeConnection : public KConnection
{
    Q_OBJECT
public:
    using KConnection::KConnection;

    bool reopen() override { return false; }
    bool open(const QString &, long) override { return false; }
    bool open(const QString &) override { return false; }
    void close() override { }
    bool isConnected() const override { return connectedState; }
    qlonglong send(const QByteArray &data) override
    {
        sent.append(data);
        return refuseSends ? -1 : data.size();
    }
    void flush() override { }
    KConnectionType connectionType() const override { return type; }
    QString deviceName() const override { return QString(); }
    long deviceExtra() const override { return 0; }
    QString errorString() const override { return QString(); }
    void debugMessage(const QByteArray &text) override { trace.append(text); }

    void deliver(const QByteArray &bytes) { emit dataReceived(bytes); }
    void drop() { emit disconnected(); }
    // The link goes down by itself.
    void fail()
    {
        connectedState = false;
        emit connectionFailed();
    }

    KConnectionType type = KSerialConnectionType;
    bool connectedState = true;
    bool refuseSends = false;
    QList<QByteArray> sent;
    QList<QByteArray> trace;
};

#endif // FAKECONNECTION_H
