#ifndef GENERALSETTING_H
#define GENERALSETTING_H

#include <tuple>
#include <QByteArray>
#include <QDebug>
#include <QMap>
#include <QObject>
#include <QString>

// Identity of the sensor and header of a configuration. Holds the sensor password: it is never
// written to debug or log output (the debug operator masks it).
class GeneralSetting : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString sensorModel READ sensorModel WRITE setSensorModel NOTIFY sensorModelChanged)
    Q_PROPERTY(
        QString serialNumber READ serialNumber WRITE setSerialNumber NOTIFY serialNumberChanged)
    Q_PROPERTY(QString firmwareVersion READ firmwareVersion WRITE setFirmwareVersion NOTIFY
                   firmwareVersionChanged)
    Q_PROPERTY(QString appVersion READ appVersion WRITE setAppVersion NOTIFY appVersionChanged)
    Q_PROPERTY(QString productID READ productID WRITE setProductID NOTIFY productIDChanged)
    Q_PROPERTY(QString userName READ userName WRITE setUserName NOTIFY userNameChanged)
    Q_PROPERTY(QString date READ date WRITE setDate NOTIFY dateChanged)
    Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY passwordChanged)
    Q_PROPERTY(QString configurationID READ configurationID WRITE setConfigurationID NOTIFY
                   configurationIDChanged)
    Q_PROPERTY(QString configurationIDNotFull READ configurationIDNotFull WRITE
                   setConfigurationIDNotFull NOTIFY configurationIDNotFullChanged)
    Q_PROPERTY(int slaveAddress READ slaveAddress WRITE setSlaveAddress NOTIFY slaveAddressChanged)

public:
    explicit GeneralSetting(QObject *parent = nullptr,
                            const QString &sensorModel = QStringLiteral("--"),
                            const QString &serialNumber = QStringLiteral("--"),
                            const QString &firmwareVersion = QStringLiteral("--"),
                            const QString &appVersion = QString(),
                            const QString &productID = QStringLiteral("Undefined"),
                            const QString &userName = QStringLiteral("Undefined"),
                            const QString &date = todayText(), const QString &password = QString(),
                            const QString &configurationID = QString(),
                            const QString &configurationIDNotFull = QString(),
                            int slaveAddress = 1);
    GeneralSetting(const GeneralSetting &other);
    GeneralSetting &operator=(const GeneralSetting &other);
    bool operator==(const GeneralSetting &other) const;
    bool operator!=(const GeneralSetting &other) const { return !(*this == other); }

    // Today's local date as a configuration stores it.
    static QString todayText();

    QString sensorModel() const { return m_sensorModel; }
    QString serialNumber() const { return m_serialNumber; }
    QString firmwareVersion() const { return m_firmwareVersion; }
    QString appVersion() const { return m_appVersion; }
    QString productID() const { return m_productID; }
    QString userName() const { return m_userName; }
    QString date() const { return m_date; }
    QString password() const { return m_password; }
    QString configurationID() const { return m_configurationID; }
    QString configurationIDNotFull() const { return m_configurationIDNotFull; }
    int slaveAddress() const { return m_slaveAddress; }
    // The comments a sensor keeps for areas its configuration does not use, by area number
    // (from 1): a write gives them back as held, for when the areas are taken into use again.
    using AreaComments = QMap<int, QString>;
    AreaComments heldAreaComments() const { return m_heldAreaComments; }
    void setHeldAreaComments(const AreaComments &comments) { m_heldAreaComments = comments; }
    // The per-area records a sensor's read gave (response times, scan skip counts), whole, by
    // request group: a write gives back the fields of areas the configuration does not use,
    // and of zones it does not use, as they were held.
    using AreaRecords = QMap<int, QByteArray>;
    QByteArray heldAreaRecord(int group) const { return m_heldAreaRecords.value(group); }
    void setHeldAreaRecord(int group, const QByteArray &record)
    {
        m_heldAreaRecords.insert(group, record);
    }
    AreaRecords heldAreaRecords() const { return m_heldAreaRecords; }
    void setHeldAreaRecords(const AreaRecords &records) { m_heldAreaRecords = records; }

    // Row labels and titles shared by the setting sheets and the printed report.
    static QString sensorInformationLabel();
    static QString productNameLabel();
    static QString firmwareVersionLabel();
    static QString serialNumberLabel();
    static QString productInformationLabel();
    static QString productIdentityLabel();
    static QString userNameLabel();
    static QString dateLabel();
    static QString configurationIdLabel();
    static QString configurationIdWithoutIpLabel();
    static QString fsoeAddressLabel();

signals:
    void sensorModelChanged(QString sensorModel);
    void serialNumberChanged(QString serialNumber);
    void firmwareVersionChanged(QString firmwareVersion);
    void appVersionChanged(QString appVersion);
    void productIDChanged(QString productID);
    void userNameChanged(QString userName);
    void dateChanged(QString date);
    void passwordChanged(QString password);
    void configurationIDChanged(QString configurationID);
    void configurationIDNotFullChanged(QString configurationIDNotFull);
    void slaveAddressChanged(int slaveAddress);

public slots:
    void init();
    void setSensorModel(QString sensorModel);
    void setSerialNumber(QString serialNumber);
    void setFirmwareVersion(QString firmwareVersion);
    void setAppVersion(QString appVersion);
    void setProductID(QString productID);
    void setUserName(QString userName);
    void setDate(QString date);
    void setPassword(QString password);
    void setConfigurationID(QString configurationID);
    void setConfigurationIDNotFull(QString configurationIDNotFull);
    void setSlaveAddress(int slaveAddress);

private:
    template<typename S> static auto fields(S &s)
    {
        return std::tie(s.m_sensorModel, s.m_serialNumber, s.m_firmwareVersion, s.m_appVersion,
                        s.m_productID, s.m_userName, s.m_date, s.m_password, s.m_configurationID,
                        s.m_configurationIDNotFull, s.m_slaveAddress, s.m_heldAreaComments,
                        s.m_heldAreaRecords);
    }

    QString m_sensorModel;
    QString m_serialNumber;
    QString m_firmwareVersion;
    QString m_appVersion;
    QString m_productID;
    QString m_userName;
    QString m_date;
    QString m_password;
    QString m_configurationID;
    QString m_configurationIDNotFull;
    int m_slaveAddress;
    AreaComments m_heldAreaComments;
    AreaRecords m_heldAreaRecords;
};

Q_DECLARE_METATYPE(GeneralSetting)

// Every field but the password, which shows as a fixed mask whatever its length.
QDebug operator<<(QDebug debug, const GeneralSetting &setting);

#endif // GENERALSETTING_H
