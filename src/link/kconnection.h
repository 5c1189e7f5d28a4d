#ifndef KCONNECTION_H
#define KCONNECTION_H

#include "ksecretmask.h"

#include <QObject>
#include <QString>

enum KConnectionType { KSerialConnectionType = 1, KEthernetConnectionType = 2 };
Q_DECLARE_METATYPE(KConnectionType)

// The transport through which every protocol talks to a sensor: open and close a device,
// send bytes, and report received bytes and the link state.
class KConnection : public QObject
{
    Q_OBJECT
public:
    explicit KConnection(QObject *parent = nullptr);

    Q_INVOKABLE virtual bool reopen() = 0;
    Q_INVOKABLE virtual bool open(const QString &device, long extra) = 0;
    Q_INVOKABLE virtual bool open(const QString &device) = 0;
    Q_INVOKABLE virtual void close() = 0;
    Q_INVOKABLE virtual bool isConnected() const = 0;
    // Bytes written, or -1.
    Q_INVOKABLE virtual qlonglong send(const QByteArray &data) = 0;
    Q_INVOKABLE virtual void flush() = 0;
    Q_INVOKABLE virtual KConnectionType connectionType() const = 0;
    Q_INVOKABLE virtual QString deviceName() const = 0;
    Q_INVOKABLE virtual long deviceExtra() const = 0;

    virtual QString errorString() const = 0;
    // A protocol trace line; the caller has masked any secret in it.
    virtual void debugMessage(const QByteArray &text) { Q_UNUSED(text) }
    virtual void connectToDevice(const QString &host, int port)
    {
        Q_UNUSED(host)
        Q_UNUSED(port)
    }
    virtual void disconnectFromDevice() { }

    // What identification learnt of the sensor on this link (set by whoever identifies it,
    // cleared at every new connection).
    QString productName() const { return m_productName; }
    QString firmwareVersion() const { return m_firmwareVersion; }
    void setIdentifiedSensor(const QString &productName, const QString &firmwareVersion);
    // False while this is a TCP link to the sensor exempted from reply CRCs (CrcExemption):
    // its frames carry no valid CRC.
    bool isFirmwareCompatible() const;

    // A traced link reports the bytes it sends and receives as "send" and "Recv" info texts,
    // the password masked, from its next open on. Untraced (as the program runs), bytes are
    // masked only for capture files: the mask looks at every byte, and nothing shows the texts.
    void setTraceEnabled(bool enabled) { m_traceEnabled = enabled; }
    bool isTraceEnabled() const { return m_traceEnabled; }

Q_SIGNALS:
    void connected();
    void connecting();
    void disconnected();
    void disconnecting();
    void connectionFailed();
    void dataReceived(QByteArray bytes);
    void dataSentCount(qlonglong count);
    void info(QString header, QString message);
    void warning(QString header, QString message);
    void error(QString header, QString message);

protected:
    // Every new link starts without the product and firmware of an earlier sensor, so that
    // a CRC exemption cannot carry over to another sensor.
    void forgetConnectedSensor();

    // A new link: the masks start afresh, for the trace and for capture files when
    // `captured`; a link with neither never runs them.
    void startMasks(bool captured);
    // The bytes as traces and capture files may show them; empty when nothing shows them.
    QByteArray maskSent(const QByteArray &bytes);
    QByteArray maskReceived(const QByteArray &bytes);
    // What the masks still hold back; a carrying frame cut off comes out masked whole.
    QByteArray flushSent();
    QByteArray flushReceived();
    // Emits the info text of bytes sent or received, on a traced link only.
    void traceBytes(const QString &header, const QByteArray &masked);

private:
    QString m_productName;
    QString m_firmwareVersion;
    bool m_traceEnabled = false;
    bool m_tracing = false;
    bool m_masking = false;
    KSecretMask m_sendMask;
    KSecretMask m_receiveMask;
};

#endif // KCONNECTION_H
