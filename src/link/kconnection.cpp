/*
 * Holds what links share whatever their transport: the identified sensor and one password mask per
 * direction. A transport calls startMasks for each new link and passes its bytes through the masks
 * before traceBytes shows them.
 */
#include "kconnection.h"

#include "settings/crcexemption.h"

KConnection::KConnection(QObject *parent) : QObject(parent)
{
    static const int registered = qRegisterMetaType<KConnectionType>("KConnectionType");
    Q_UNUSED(registered)
}

void KConnection::setIdentifiedSensor(const QString &productName, const QString &firmwareVersion)
{
    m_productName = productName;
    m_firmwareVersion = firmwareVersion;
}

bool KConnection::isFirmwareCompatible() const
{
    // A serial link counts as compatible without a look at the sensor.
    return connectionType() != KEthernetConnectionType
        || CrcExemption::isCompatible(m_productName, m_firmwareVersion);
}

void KConnection::forgetConnectedSensor()
{
    m_productName.clear();
    m_firmwareVersion.clear();
}

void KConnection::startMasks(bool captured)
{
    // Copied once per link: a switch made in mid-link waits for the next one, so a mask does not
    // start in the middle of a frame.
    m_tracing = m_traceEnabled;
    m_masking = m_tracing || captured;
    m_sendMask.reset();
    m_receiveMask.reset();
}

QByteArray KConnection::maskSent(const QByteArray &bytes)
{
    return m_masking ? m_sendMask.mask(bytes) : QByteArray();
}

QByteArray KConnection::maskReceived(const QByteArray &bytes)
{
    return m_masking ? m_receiveMask.mask(bytes) : QByteArray();
}

QByteArray KConnection::flushSent()
{
    return m_masking ? m_sendMask.flush() : QByteArray();
}

QByteArray KConnection::flushReceived()
{
    return m_masking ? m_receiveMask.flush() : QByteArray();
}

void KConnection::traceBytes(const QString &header, const QByteArray &masked)
{
    if (m_tracing)
        emit info(header, QString::fromLatin1(masked));
}
