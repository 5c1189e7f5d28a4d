#ifndef PROTOCOLMANAGER_H
#define PROTOCOLMANAGER_H

#include <QList>
#include <QObject>
#include <QPointer>

class AbstractProtocolFormat;
class KConnection;

// Receive demultiplexer of one protocol: collects the bytes of its connection and cuts
// complete frames of both kinds out of them in arrival order. The frame whose footer comes
// first is cut next (the safety frame on a tie).
class ProtocolManager : public QObject
{
    Q_OBJECT
public:
    // Bytes kept without any footer before the oldest are dropped: no frame is that long.
    static constexpr int MaxBufferSize = 1 << 20;

    explicit ProtocolManager(QObject *parent = nullptr);

    void setConnection(KConnection *connection);
    void clearBuffer()
    {
        m_buffer.clear();
        m_footerFreeSize = 0;
    }
    const QByteArray &buffer() const { return m_buffer; }

public Q_SLOTS:
    void ondataReceived(const QByteArray &bytes);

Q_SIGNALS:
    void onSafetyDataReceived(QByteArray bytes);
    void onSharpDataReceived(QByteArray bytes);

private:
    QPointer<KConnection> m_connection;
    QByteArray m_buffer;
    // The leading bytes of m_buffer already searched without a footer: a frame arriving in
    // many pieces is searched once, not once per piece.
    int m_footerFreeSize = 0;
    QList<AbstractProtocolFormat *> m_formats;
};

#endif // PROTOCOLMANAGER_H
