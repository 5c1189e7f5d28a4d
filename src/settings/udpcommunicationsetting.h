/*
 * Publishes the UDP output values as Qt properties, so that they can be read, written and watched
 * by name through the meta object as well as by direct calls. Each property joins a getter, a slot
 * that stores a new value and a signal that carries it. Values go in unchecked, and isValid tells
 * afterwards whether the address and the mode can be used. The static functions need no object and
 * supply the texts for modes, data types and row labels.
 */
#ifndef UDPCOMMUNICATIONSETTING_H
#define UDPCOMMUNICATIONSETTING_H

#include <QObject>
#include <QString>

// The sensor's UDP measurement output.
class UdpCommunicationSetting : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(CommunicationModeType communicationMode READ communicationMode WRITE
                   setCommunicationMode NOTIFY communicationModeChanged)
    Q_PROPERTY(CommunicationDataType communicationData READ communicationData WRITE
                   setCommunicationData NOTIFY communicationDataChanged)
    Q_PROPERTY(int portNumber READ portNumber WRITE setPortNumber NOTIFY portNumberChanged)
    Q_PROPERTY(QString ipAddress READ ipAddress WRITE setIpAddress NOTIFY ipAddressChanged)
    Q_PROPERTY(QString subnetMask READ subnetMask WRITE setSubnetMask NOTIFY subnetMaskChanged)
    Q_PROPERTY(QString gateway READ gateway WRITE setGateway NOTIFY gatewayChanged)
    Q_PROPERTY(int interval READ interval WRITE setInterval NOTIFY intervalChanged)

public:
    // isValid accepts the range from OnRequestMode to TargetMode, so a mode added outside these
    // two is refused until that check is widened.
    enum CommunicationModeType : int { OnRequestMode = 0, TargetMode = 1 };
    Q_ENUM(CommunicationModeType)
    enum CommunicationDataType : int {
        // The suffix of each name is the code that communicationDataText writes, untranslated, in
        // front of the description. The numbers are given explicitly, so that inserting a type
        // does not shift the others.
        StatusOnly_XR00 = 0,
        StatusDistance_AR02 = 1,
        StatusDistanceIntensity_AR04 = 2,
        StatusDistanceFull_AR07 = 3,
        StatusDistance_MultPackets_UR00 = 4,
        StatusDistanceIntensity_MultPackets_UR01 = 5,
        StatusDistanceFull_MultPackets_UR02 = 6
    };
    Q_ENUM(CommunicationDataType)
    enum { DefaultPortNumber = 10940 };

    // A parent, if given, deletes this object along with itself. explicit keeps a plain QObject
    // pointer from turning into a setting unnoticed.
    explicit UdpCommunicationSetting(QObject *parent = nullptr, bool enabled = false,
                                     CommunicationModeType communicationMode = OnRequestMode,
                                     CommunicationDataType communicationData = StatusOnly_XR00,
                                     int portNumber = DefaultPortNumber,
                                     const QString &ipAddress = QStringLiteral("192.168.0.10"),
                                     const QString &subnetMask = QStringLiteral("0.0.0.0"),
                                     const QString &gateway = QStringLiteral("0.0.0.0"),
                                     int interval = 0);

    bool enabled() const { return m_enabled; }
    CommunicationModeType communicationMode() const { return m_communicationMode; }
    CommunicationDataType communicationData() const { return m_communicationData; }
    int portNumber() const { return m_portNumber; }
    QString ipAddress() const { return m_ipAddress; }
    QString subnetMask() const { return m_subnetMask; }
    QString gateway() const { return m_gateway; }
    int interval() const { return m_interval; }

    // A valid target address and a known mode.
    bool isValid() const;
    // Takes a pointer so that a caller without a setting can ask too: null is allowed.
    static QString communicationModeText(const UdpCommunicationSetting *setting);
    // A mode as the UDP page names its choice.
    static QString communicationModeTitle(CommunicationModeType mode);
    // An empty result means that the number names no known data type.
    static QString communicationDataText(CommunicationDataType data);

    // Row labels and titles shared by the setting sheets and the printed report.
    static QString sectionLabel();
    static QString communicationModeLabel();
    static QString ipAddressLabel();
    static QString portNumberLabel();
    static QString cycleLabel();
    static QString dataTypeLabel();

    // Copies the values only: parent, name and connections stay; emits nothing.
    UdpCommunicationSetting &operator=(const UdpCommunicationSetting &other);

signals:
    // The enumerations stand here under their short names, and a queued connection looks them up
    // by just that text; registerSettingsMetaTypes supplies those names.
    void enabledChanged(bool enabled);
    void communicationModeChanged(CommunicationModeType communicationMode);
    void communicationDataChanged(CommunicationDataType communicationData);
    void portNumberChanged(int portNumber);
    void ipAddressChanged(QString ipAddress);
    void subnetMaskChanged(QString subnetMask);
    void gatewayChanged(QString gateway);
    void intervalChanged(int interval);

public slots:
    // Although it is a slot, it raises no change signal, so its caller has to refill the views.
    void init();
    void setEnabled(bool enabled);
    void setCommunicationMode(CommunicationModeType communicationMode);
    void setCommunicationData(CommunicationDataType communicationData);
    void setPortNumber(int portNumber);
    void setIpAddress(QString ipAddress);
    void setSubnetMask(QString subnetMask);
    void setGateway(QString gateway);
    void setInterval(int interval);

private:
    // None of these has an initialiser here, so the constructor must set each one. They are
    // initialised in this order, whatever the order of its list.
    bool m_enabled;
    CommunicationModeType m_communicationMode;
    CommunicationDataType m_communicationData;
    int m_portNumber;
    QString m_ipAddress;
    QString m_subnetMask;
    QString m_gateway;
    int m_interval;
};

#endif // UDPCOMMUNICATIONSETTING_H
