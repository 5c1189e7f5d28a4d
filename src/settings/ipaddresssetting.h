#ifndef IPADDRESSSETTING_H
#define IPADDRESSSETTING_H

#include <QObject>
#include <QString>

// The sensor's Ethernet address.
class IPAddressSetting : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString ipAddress READ ipAddress WRITE setIpAddress NOTIFY ipAddressChanged)
    Q_PROPERTY(QString subnetMask READ subnetMask WRITE setSubnetMask NOTIFY subnetMaskChanged)
    Q_PROPERTY(QString defaultGateway READ defaultGateway WRITE setDefaultGateway NOTIFY
                   defaultGatewayChanged)

public:
    // TCP retransmission time-out in units of 10 ms.
    enum { DefaultTcpReTransmissionTime = 200 };

    explicit IPAddressSetting(QObject *parent = nullptr,
                              const QString &ipAddress = initialIpAddress(),
                              const QString &subnetMask = initialSubnetMask(),
                              const QString &defaultGateway = initialDefaultGateway(),
                              int tcpReTransmissionTime = DefaultTcpReTransmissionTime);

    static QString initialIpAddress() { return QStringLiteral("192.168.0.10"); }
    static QString initialSubnetMask() { return QStringLiteral("255.255.255.0"); }
    static QString initialDefaultGateway() { return QStringLiteral("192.168.0.1"); }

    QString ipAddress() const { return m_ipAddress; }
    QString subnetMask() const { return m_subnetMask; }
    QString defaultGateway() const { return m_defaultGateway; }
    int tcpReTransmissionTime() const { return m_tcpReTransmissionTime; }

    // A valid IPv4 text other than "0.0.0.0", normalised in place when valid.
    static bool checkIpAddress(QString &text);
    // Four parts, each a mask byte, no set bit after a part below 255.
    static bool checkSubnetMask(const QString &text);
    // Address, mask and gateway form a usable setting; the stored texts stay as they are.
    bool isValid() const;
    bool isModified() const;
    void restoreDefaults();
    static QString tcpReTransmissionTimeText(int time);

    // Row labels and titles shared by the setting sheets and the printed report.
    static QString sectionLabel();
    static QString ipAddressLabel();
    static QString subnetMaskLabel();
    static QString defaultGatewayLabel();
    static QString tcpRetransmissionTimeLabel();

    // Copies the values only: parent, name and connections stay; emits nothing.
    IPAddressSetting &operator=(const IPAddressSetting &other);

signals:
    void ipAddressChanged(QString ipAddress);
    void subnetMaskChanged(QString subnetMask);
    void defaultGatewayChanged(QString defaultGateway);

public slots:
    void init();
    void setIpAddress(QString ipAddress);
    void setSubnetMask(QString subnetMask);
    void setDefaultGateway(QString defaultGateway);
    void setTCPReTransmissonTime(int time);

private:
    QString m_ipAddress;
    QString m_subnetMask;
    QString m_defaultGateway;
    int m_tcpReTransmissionTime;
};

#endif // IPADDRESSSETTING_H
