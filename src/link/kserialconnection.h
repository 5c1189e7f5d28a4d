#ifndef KSERIALCONNECTION_H
#define KSERIALCONNECTION_H

#include "kcapturefiles.h"
#include "kconnection.h"

#include <QSerialPort>

// The serial link (the sensor's USB virtual COM port, or any device path a QSerialPort can
// open). It opens synchronously, 8N1 without flow control, and throws away whatever the
// sensor was sending before the open.
class KSerialConnection : public KConnection
{
    Q_OBJECT
public:
    explicit KSerialConnection(QObject *parent = nullptr);
    ~KSerialConnection() override;

    bool reopen() override;
    bool open(const QString &device, long baud) override;
    bool open(const QString &device) override;
    void close() override;
    bool isConnected() const override;
    qlonglong send(const QByteArray &data) override;
    void flush() override;
    KConnectionType connectionType() const override { return KSerialConnectionType; }
    QString deviceName() const override { return m_portName; }
    long deviceExtra() const override { return m_baudRate; }
    QString errorString() const override;
    void debugMessage(const QByteArray &text) override;

    bool setBaudRate(int baud);

    // Capture files of bytes and trace lines, written in the capture folder (by default
    // the program's folder) from the next open on.
    void setCaptureEnabled(bool enabled) { m_captureEnabled = enabled; }
    bool isCaptureEnabled() const { return m_captureEnabled; }
    void setCaptureFolder(const QString &folder) { m_captureFolder = folder; }
    QString captureFolder() const;
    const KCaptureFiles &captureFiles() const { return m_capture; }

    // The open waits until no input has come for the quiet time, but never longer than the
    // drain limit, so that a sensor that keeps sending cannot hold the open forever.
    void setDrainQuietTime(int ms) { m_drainQuietTime = ms; }
    int drainQuietTime() const { return m_drainQuietTime; }
    void setDrainLimit(int ms) { m_drainLimit = ms; }
    int drainLimit() const { return m_drainLimit; }

private Q_SLOTS:
    void onReadyRead();
    void onBytesWritten(qint64 bytes);
    void onErrorOccurred(QSerialPort::SerialPortError error);

private:
    void drainInput();
    void closeCapture();
    // Closes an open port; false when it was not open.
    bool closePort();

    QSerialPort *m_port;
    bool m_captureEnabled = false;
    QString m_captureFolder;
    int m_baudRate = 15200;
    QString m_portName;
    KCaptureFiles m_capture;
    int m_drainQuietTime = 100;
    int m_drainLimit = 2000;
    bool m_draining = false;
    bool m_closing = false;
    bool m_sending = false;
};

#endif // KSERIALCONNECTION_H
