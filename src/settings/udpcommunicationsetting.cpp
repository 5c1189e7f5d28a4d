/*
 * Implements a record of eight values whose setters share one pattern: storeIfChanged writes a
 * differing value, and only then does the change signal go out. A connected slot therefore finds
 * the new value already stored, and setting an equal value is silent, which ends the loops that
 * two-way connections would otherwise make. init and operator= write the members directly and emit
 * nothing, so whoever shows the values must read them again. The text functions are static and
 * translate at each call.
 */
#include "udpcommunicationsetting.h"

#include "ipv4text.h"
#include "settingsmetatypes.h"
#include "storeifchanged.h"

UdpCommunicationSetting::UdpCommunicationSetting(QObject *parent, bool enabled,
                                                 CommunicationModeType communicationMode,
                                                 CommunicationDataType communicationData,
                                                 int portNumber, const QString &ipAddress,
                                                 const QString &subnetMask, const QString &gateway,
                                                 int interval)
    : QObject(parent),
      m_enabled(enabled),
      m_communicationMode(communicationMode),
      m_communicationData(communicationData),
      m_portNumber(portNumber),
      m_ipAddress(ipAddress),
      m_subnetMask(subnetMask),
      m_gateway(gateway),
      m_interval(interval)
{
    // Done in the constructor, so that the types are registered before this object can emit its
    // first queued signal.
    registerSettingsMetaTypes();
}

bool UdpCommunicationSetting::isValid() const
{
    // The check gets a copy, so the stored address stays as it is whatever happens to the
    // argument. Mask, gateway, port and interval play no part in the answer.
    QString address = m_ipAddress;
    return checkIpv4Text(address) && m_communicationMode >= OnRequestMode
        && m_communicationMode <= TargetMode;
}

QString UdpCommunicationSetting::communicationModeText(const UdpCommunicationSetting *setting)
{
    // The stored mode is looked at only when the output is enabled; a null setting reads like a
    // disabled one.
    if (!setting || !setting->enabled())
        return tr("Deactivate");
    return communicationModeTitle(setting->communicationMode());
}

QString UdpCommunicationSetting::communicationModeTitle(CommunicationModeType mode)
{
    // Each value other than OnRequestMode gets the second title, even one outside the enumeration.
    return mode == OnRequestMode ? tr("On request") : tr("Target mode");
}

QString UdpCommunicationSetting::communicationDataText(CommunicationDataType data)
{
    // There is no default case, so a compiler can warn about an enumerator without a text. A
    // number outside the enumeration reaches the empty string at the end.
    switch (data) {
    case StatusOnly_XR00:
        return QStringLiteral("XR00:%1").arg(tr("Status only"));
    case StatusDistance_AR02:
        // arg with several texts fills the places in one pass, so a percent sign and digit inside
        // a translation is not taken for a place.
        return QStringLiteral("AR02:%1 + %2").arg(tr("Status"), tr("Distance"));
    case StatusDistanceIntensity_AR04:
        return QStringLiteral("AR04:%1 + %2 + %3")
            .arg(tr("Status"), tr("Distance"), tr("Intensity"));
    case StatusDistanceFull_AR07:
        return QStringLiteral("AR07:%1 + %2").arg(tr("Status"), tr("Full step distance"));
    case StatusDistance_MultPackets_UR00:
        return QStringLiteral("UR00:%1 + %2 (%3)")
            .arg(tr("Status"), tr("Distance"), tr("multiple packets"));
    case StatusDistanceIntensity_MultPackets_UR01:
        return QStringLiteral("UR01:%1 + %2 + %3 (%4)")
            .arg(tr("Status"), tr("Distance"), tr("Intensity"), tr("multiple packets"));
    case StatusDistanceFull_MultPackets_UR02:
        return QStringLiteral("UR02:%1 + %2 (%3)")
            .arg(tr("Status"), tr("Full step distance"), tr("multiple packets"));
    }
    return QString();
}

void UdpCommunicationSetting::init()
{
    // These are the default arguments of the constructor once more; the two lists have to change
    // together.
    m_enabled = false;
    m_communicationMode = OnRequestMode;
    m_communicationData = StatusOnly_XR00;
    m_portNumber = DefaultPortNumber;
    m_ipAddress = QStringLiteral("192.168.0.10");
    m_subnetMask = QStringLiteral("0.0.0.0");
    m_gateway = QStringLiteral("0.0.0.0");
    m_interval = 0;
}

void UdpCommunicationSetting::setEnabled(bool enabled)
{
    if (storeIfChanged(m_enabled, enabled))
        emit enabledChanged(enabled);
}

void UdpCommunicationSetting::setCommunicationMode(CommunicationModeType communicationMode)
{
    if (storeIfChanged(m_communicationMode, communicationMode))
        emit communicationModeChanged(communicationMode);
}

void UdpCommunicationSetting::setCommunicationData(CommunicationDataType communicationData)
{
    if (storeIfChanged(m_communicationData, communicationData))
        emit communicationDataChanged(communicationData);
}

void UdpCommunicationSetting::setPortNumber(int portNumber)
{
    if (storeIfChanged(m_portNumber, portNumber))
        emit portNumberChanged(portNumber);
}

void UdpCommunicationSetting::setIpAddress(QString ipAddress)
{
    // Stores the text without checking that it parses; isValid judges the address later.
    if (storeIfChanged(m_ipAddress, ipAddress))
        emit ipAddressChanged(m_ipAddress);
}

void UdpCommunicationSetting::setSubnetMask(QString subnetMask)
{
    if (storeIfChanged(m_subnetMask, subnetMask))
        emit subnetMaskChanged(m_subnetMask);
}

void UdpCommunicationSetting::setGateway(QString gateway)
{
    if (storeIfChanged(m_gateway, gateway))
        emit gatewayChanged(m_gateway);
}

void UdpCommunicationSetting::setInterval(int interval)
{
    if (storeIfChanged(m_interval, interval))
        emit intervalChanged(interval);
}

QString UdpCommunicationSetting::sectionLabel()
{
    return tr("UDP settings");
}

QString UdpCommunicationSetting::communicationModeLabel()
{
    return tr("Communication mode");
}

QString UdpCommunicationSetting::ipAddressLabel()
{
    return tr("IP address");
}

QString UdpCommunicationSetting::portNumberLabel()
{
    return tr("Port number");
}

QString UdpCommunicationSetting::cycleLabel()
{
    return tr("Cycle");
}

QString UdpCommunicationSetting::dataTypeLabel()
{
    return tr("Data type");
}

UdpCommunicationSetting &UdpCommunicationSetting::operator=(const UdpCommunicationSetting &other)
{
    // QObject cannot be assigned, so the members are copied one by one. A new member must be added
    // here too, or copies lose it without notice.
    if (this == &other)
        return *this;
    m_enabled = other.m_enabled;
    m_communicationMode = other.m_communicationMode;
    m_communicationData = other.m_communicationData;
    m_portNumber = other.m_portNumber;
    m_ipAddress = other.m_ipAddress;
    m_subnetMask = other.m_subnetMask;
    m_gateway = other.m_gateway;
    m_interval = other.m_interval;
    return *this;
}
