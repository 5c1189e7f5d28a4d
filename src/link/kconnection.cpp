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
    return connectionType() != KEthernetConnectionType
        || CrcExemption::isCompatible(m_productName, m_firmwareVersion);
}

void KConnection::forgetConnectedSensor()
{
    m_productName.clear();
    m_firmwareVersion.clear();
}
