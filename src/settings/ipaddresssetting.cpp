/*
 * Keeps the sensor's network address as texts and judges whether address, mask and gateway fit
 * together. The setters do not check the texts they are given; isValid does that on request.
 * restoreDefaults goes through those setters and so can report changes, whereas init and the
 * assignment write the members directly and emit nothing.
 */
#include "ipaddresssetting.h"

#include "ipv4text.h"
#include "storeifchanged.h"
#include "subnetcheck.h"

#include <algorithm>
#include <iterator>

IPAddressSetting::IPAddressSetting(QObject *parent, const QString &ipAddress,
                                   const QString &subnetMask, const QString &defaultGateway,
                                   int tcpReTransmissionTime)
    : QObject(parent),
      m_ipAddress(ipAddress),
      m_subnetMask(subnetMask),
      m_defaultGateway(defaultGateway),
      m_tcpReTransmissionTime(tcpReTransmissionTime)
{ }

bool IPAddressSetting::checkIpAddress(QString &text)
{
    return checkIpv4Text(text);
}

bool IPAddressSetting::checkSubnetMask(const QString &text)
{
    static const int MaskBytes[] = { 0, 128, 192, 224, 240, 248, 252, 254, 255 };
    QVector<int> parts;
    if (!parseIpv4Text(text, &parts))
        return false;
    for (int i = 0; i < parts.size(); ++i) {
        if (std::find(std::begin(MaskBytes), std::end(MaskBytes), parts[i]) == std::end(MaskBytes))
            return false;
        if (i > 0 && parts[i - 1] != 255 && parts[i] != 0)
            return false;
    }
    return true;
}

bool IPAddressSetting::isValid() const
{
    // Copies are needed because checkIpAddress rewrites its argument.
    QString address = m_ipAddress;
    QString mask = m_subnetMask;
    QString gateway = m_defaultGateway;
    if (!checkIpAddress(address) || !checkIpAddress(mask) || !checkSubnetMask(mask)
        || !checkIpAddress(gateway))
        return false;
    if (address == gateway)
        return false;
    return isSameSubnet(address, mask, gateway);
}

bool IPAddressSetting::isModified() const
{
    return m_ipAddress != initialIpAddress() || m_subnetMask != initialSubnetMask()
        || m_defaultGateway != initialDefaultGateway();
}

void IPAddressSetting::restoreDefaults()
{
    // The retransmission time keeps its value here, unlike in init.
    setIpAddress(initialIpAddress());
    setSubnetMask(initialSubnetMask());
    setDefaultGateway(initialDefaultGateway());
}

QString IPAddressSetting::tcpReTransmissionTimeText(int time)
{
    // The time is in units of 10 ms: 50 gives "500 ms", and the default 200 gives 2000 ms, shown
    // as "2 s".
    const int milliseconds = time * 10;
    if (milliseconds < 1000)
        return QStringLiteral("%1 %2").arg(milliseconds).arg(tr("ms"));
    return QStringLiteral("%1 %2").arg(milliseconds / 1000).arg(tr("s"));
}

void IPAddressSetting::init()
{
    m_ipAddress = initialIpAddress();
    m_subnetMask = initialSubnetMask();
    m_defaultGateway = initialDefaultGateway();
    m_tcpReTransmissionTime = DefaultTcpReTransmissionTime;
}

void IPAddressSetting::setIpAddress(QString ipAddress)
{
    if (storeIfChanged(m_ipAddress, ipAddress))
        emit ipAddressChanged(m_ipAddress);
}

void IPAddressSetting::setSubnetMask(QString subnetMask)
{
    if (storeIfChanged(m_subnetMask, subnetMask))
        emit subnetMaskChanged(m_subnetMask);
}

void IPAddressSetting::setDefaultGateway(QString defaultGateway)
{
    if (storeIfChanged(m_defaultGateway, defaultGateway))
        emit defaultGatewayChanged(m_defaultGateway);
}

void IPAddressSetting::setTCPReTransmissonTime(int time)
{
    // No signal goes with this value, so a view has to read it again after a change.
    m_tcpReTransmissionTime = time;
}

QString IPAddressSetting::sectionLabel()
{
    return tr("Ethernet information");
}

QString IPAddressSetting::ipAddressLabel()
{
    return tr("IP address");
}

QString IPAddressSetting::subnetMaskLabel()
{
    return tr("Subnet mask");
}

QString IPAddressSetting::defaultGatewayLabel()
{
    return tr("Default gateway");
}

QString IPAddressSetting::tcpRetransmissionTimeLabel()
{
    return tr("TCP Retransmission time out");
}

IPAddressSetting &IPAddressSetting::operator=(const IPAddressSetting &other)
{
    if (this == &other)
        return *this;
    m_ipAddress = other.m_ipAddress;
    m_subnetMask = other.m_subnetMask;
    m_defaultGateway = other.m_defaultGateway;
    m_tcpReTransmissionTime = other.m_tcpReTransmissionTime;
    return *this;
}
