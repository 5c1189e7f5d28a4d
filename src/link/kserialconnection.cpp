#include "kserialconnection.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>

KSerialConnection::KSerialConnection(QObject *parent)
    : KConnection(parent), m_port(new QSerialPort(this))
{
    connect(m_port, &QSerialPort::readyRead, this, &KSerialConnection::onReadyRead,
            Qt::UniqueConnection);
    connect(m_port, &QSerialPort::bytesWritten, this, &KSerialConnection::onBytesWritten);
    connect(m_port, &QSerialPort::errorOccurred, this, &KSerialConnection::onErrorOccurred);
}

KSerialConnection::~KSerialConnection()
{
    close();
}

QString KSerialConnection::captureFolder() const
{
    return m_captureFolder.isEmpty() ? QCoreApplication::applicationDirPath() : m_captureFolder;
}

bool KSerialConnection::reopen()
{
    return open(m_portName, m_baudRate);
}

bool KSerialConnection::open(const QString &device)
{
    return open(device, m_baudRate);
}

bool KSerialConnection::open(const QString &device, long baud)
{
    m_portName = device;
    m_baudRate = int(baud);
    closeCapture();
    closePort();
    m_port->setPortName(device);
    if (device.isEmpty() || !m_port->open(QIODevice::ReadWrite))
        return false;
    m_port->setBaudRate(m_baudRate, QSerialPort::AllDirections);
    m_port->setDataBits(QSerialPort::Data8);
    m_port->setParity(QSerialPort::NoParity);
    m_port->setStopBits(QSerialPort::OneStop);
    m_port->setFlowControl(QSerialPort::NoFlowControl);
    // Not every device has modem lines (a pseudo-terminal has none): their refusal is no fault.
    m_port->setRequestToSend(true);
    m_port->setDataTerminalReady(true);
    m_port->clearError();
    // The link works without its capture; the user learns which file was refused.
    if (m_captureEnabled && !m_capture.open(captureFolder(), QDateTime::currentDateTime()))
        emit error(QStringLiteral("Capture"), m_capture.errorString());
    startMasks(m_capture.isOpen());
    drainInput();
    forgetConnectedSensor();
    emit connected();
    return true;
}

void KSerialConnection::drainInput()
{
    m_draining = true;
    QElapsedTimer elapsed;
    elapsed.start();
    m_port->clear();
    m_port->readAll();
    while (elapsed.elapsed() < m_drainLimit && m_port->waitForReadyRead(m_drainQuietTime)) {
        m_port->readAll();
        m_port->clear();
    }
    m_draining = false;
}

void KSerialConnection::close()
{
    emit info(QStringLiteral("close"), QString());
    if (closePort())
        emit disconnected();
    closeCapture();
}

bool KSerialConnection::closePort()
{
    if (!m_port->isOpen())
        return false;
    // A device already gone (a sensor restarting after a confirmed write, a cable pulled
    // just before) makes the port's own flush and close fail: that is this close, not a
    // failure of the link, and must not be reported as one.
    m_closing = true;
    m_port->clear();
    m_port->close();
    m_closing = false;
    return true;
}

void KSerialConnection::closeCapture()
{
    // A carrying frame cut off by the close is released masked whole.
    m_capture.appendSent(flushSent());
    m_capture.appendReceived(flushReceived());
    m_capture.close();
}

bool KSerialConnection::isConnected() const
{
    return m_port->isOpen();
}

qlonglong KSerialConnection::send(const QByteArray &data)
{
    const QByteArray masked = maskSent(data);
    traceBytes(QStringLiteral("send"), masked);
    if (!m_port->isOpen())
        return -1;
    const qint64 written = m_port->write(data);
    m_capture.appendSent(masked);
    // A request goes to the device now, not on a later pass of the event loop: each scan
    // is asked for by a request, and every pass of the loop spent on it is work per scan.
    // The second flush ends the write there too (the bytes written are told and the port stops
    // waiting for room to write); left open, it wakes the event loop twice more per request.
    m_sending = true;
    m_port->flush();
    m_port->flush();
    m_sending = false;
    return written;
}

void KSerialConnection::flush()
{
    if (m_port->isOpen())
        m_port->flush();
}

QString KSerialConnection::errorString() const
{
    return m_port->errorString();
}

void KSerialConnection::debugMessage(const QByteArray &text)
{
    m_capture.appendDebug(text);
}

bool KSerialConnection::setBaudRate(int baud)
{
    m_baudRate = baud;
    return m_port->setBaudRate(baud, QSerialPort::AllDirections);
}

void KSerialConnection::onReadyRead()
{
    const QByteArray bytes = m_port->readAll();
    if (m_draining || bytes.isEmpty())
        return;
    const QByteArray masked = maskReceived(bytes);
    m_capture.appendReceived(masked);
    traceBytes(QStringLiteral("Recv"), masked);
    emit dataReceived(bytes);
}

void KSerialConnection::onBytesWritten(qint64 bytes)
{
    emit dataSentCount(bytes);
}

void KSerialConnection::onErrorOccurred(QSerialPort::SerialPortError error)
{
    // A device that vanishes under an open port (unplugged, or the far end of a
    // pseudo-terminal gone, which reads as end of file) ends the link; the listeners hear it
    // as a failed connection.
    const bool lost = error == QSerialPort::ResourceError || error == QSerialPort::ReadError;
    if (!lost || m_closing || !m_port->isOpen())
        return;
    // Found by a write: the sender hears of the loss once its send has returned, as it did
    // when the port wrote on a later pass; a port reopened meanwhile has cleared the error.
    if (m_sending) {
        QMetaObject::invokeMethod(
            this,
            [this, error] {
                if (m_port->error() == error)
                    onErrorOccurred(error);
            },
            Qt::QueuedConnection);
        return;
    }
    m_port->close();
    closeCapture();
    emit connectionFailed();
}
