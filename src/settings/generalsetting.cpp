/*
 * Holds the general data of a configuration, such as sensor identity, user, date and configuration
 * IDs, and supplies the labels for it. Changes through the setters are announced by signals, while
 * init, copying and assignment write the members without calling a setter. Copying, assignment and
 * comparison all go through fields(), so they cover the same set of members. The debug output
 * leaves the password out.
 */
#include "generalsetting.h"

#include "settingsmetatypes.h"
#include "storeifchanged.h"

#include <QDate>

GeneralSetting::GeneralSetting(QObject *parent, const QString &sensorModel,
                               const QString &serialNumber, const QString &firmwareVersion,
                               const QString &appVersion, const QString &productID,
                               const QString &userName, const QString &date,
                               const QString &password, const QString &configurationID,
                               const QString &configurationIDNotFull, int slaveAddress)
    : QObject(parent),
      m_sensorModel(sensorModel),
      m_serialNumber(serialNumber),
      m_firmwareVersion(firmwareVersion),
      m_appVersion(appVersion),
      m_productID(productID),
      m_userName(userName),
      m_date(date),
      m_password(password),
      m_configurationID(configurationID),
      m_configurationIDNotFull(configurationIDNotFull),
      m_slaveAddress(slaveAddress)
{
    // Runs once the members are set; the copy constructor does not repeat it.
    registerSettingsMetaTypes();
}

// A QObject cannot be copied, so the base is built anew without a parent. Signal connections of
// the other object are not taken over either.
GeneralSetting::GeneralSetting(const GeneralSetting &other) : QObject(nullptr)
{
    // The members are default-constructed first and then assigned. A new member must be part of
    // fields() to be copied here, and the same goes for assignment and comparison.
    fields(*this) = fields(other);
}

GeneralSetting &GeneralSetting::operator=(const GeneralSetting &other)
{
    // Assigning an object to itself has nothing to copy. The parent and connections of the target
    // stay as they were.
    if (this != &other)
        fields(*this) = fields(other);
    return *this;
}

bool GeneralSetting::operator==(const GeneralSetting &other) const
{
    return fields(*this) == fields(other);
}

// Today by the computer's local clock, year first, with month and day padded to two digits, so the
// text has a fixed width and sorts by time.
QString GeneralSetting::todayText()
{
    return QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd"));
}

// Puts the object back to its placeholders. No change signal is emitted, so a view that follows
// the signals has to be refreshed by the caller.
void GeneralSetting::init()
{
    m_sensorModel = QStringLiteral("--");
    m_serialNumber = QStringLiteral("--");
    m_firmwareVersion = QStringLiteral("--");
    m_appVersion.clear();
    m_productID = QStringLiteral("Undefined");
    m_userName = QStringLiteral("Undefined");
    // The date is taken anew at each call, so two objects reset on different days do not compare
    // equal if fields() includes it.
    m_date = todayText();
    m_password.clear();
    m_configurationID.clear();
    m_configurationIDNotFull.clear();
    m_slaveAddress = 1;
    // The held area data belongs to the configuration being dropped; left in place, it would carry
    // over into the next one.
    m_heldAreaComments.clear();
    m_heldAreaRecords.clear();
}

// The pattern of all the setters below: storeIfChanged writes the member and its result decides
// whether to signal. Setting the value already held stays silent, which also ends a loop between
// two objects that pass changes to each other. The signal goes out after the store, so a slot that
// reads the object back finds the new value.
void GeneralSetting::setSensorModel(QString sensorModel)
{
    if (storeIfChanged(m_sensorModel, sensorModel))
        emit sensorModelChanged(m_sensorModel);
}

void GeneralSetting::setSerialNumber(QString serialNumber)
{
    if (storeIfChanged(m_serialNumber, serialNumber))
        emit serialNumberChanged(m_serialNumber);
}

void GeneralSetting::setFirmwareVersion(QString firmwareVersion)
{
    if (storeIfChanged(m_firmwareVersion, firmwareVersion))
        emit firmwareVersionChanged(m_firmwareVersion);
}

void GeneralSetting::setAppVersion(QString appVersion)
{
    if (storeIfChanged(m_appVersion, appVersion))
        emit appVersionChanged(m_appVersion);
}

void GeneralSetting::setProductID(QString productID)
{
    if (storeIfChanged(m_productID, productID))
        emit productIDChanged(m_productID);
}

void GeneralSetting::setUserName(QString userName)
{
    if (storeIfChanged(m_userName, userName))
        emit userNameChanged(m_userName);
}

void GeneralSetting::setDate(QString date)
{
    if (storeIfChanged(m_date, date))
        emit dateChanged(m_date);
}

void GeneralSetting::setPassword(QString password)
{
    if (storeIfChanged(m_password, password))
        emit passwordChanged(m_password);
}

void GeneralSetting::setConfigurationID(QString configurationID)
{
    if (storeIfChanged(m_configurationID, configurationID))
        emit configurationIDChanged(m_configurationID);
}

// Kept apart from the full configuration ID: setting one neither changes nor signals the other.
void GeneralSetting::setConfigurationIDNotFull(QString configurationIDNotFull)
{
    if (storeIfChanged(m_configurationIDNotFull, configurationIDNotFull))
        emit configurationIDNotFullChanged(m_configurationIDNotFull);
}

// No range is checked here; the number is stored as given, so limits are up to the caller.
void GeneralSetting::setSlaveAddress(int slaveAddress)
{
    if (storeIfChanged(m_slaveAddress, slaveAddress))
        emit slaveAddressChanged(m_slaveAddress);
}

QDebug operator<<(QDebug debug, const GeneralSetting &setting)
{
    // Restores the stream's spacing on return, so nospace() does not affect what the caller writes
    // next.
    QDebugStateSaver saver(debug);
    // The password is a fixed row of asterisks, which shows neither its length nor whether one is
    // set. Keep it so when adding fields, as debug output may end up in logs.
    debug.nospace() << "GeneralSetting(model " << setting.sensorModel() << ", serial "
                    << setting.serialNumber() << ", firmware " << setting.firmwareVersion()
                    << ", application " << setting.appVersion() << ", product "
                    << setting.productID() << ", user " << setting.userName() << ", date "
                    << setting.date() << ", password ********, configuration "
                    << setting.configurationID() << " / " << setting.configurationIDNotFull()
                    << ", slave address " << setting.slaveAddress() << ')';
    return debug;
}

// This and the labels below are translated at each call, so a page that stays open through a
// language change has to ask for them again.
QString GeneralSetting::sensorInformationLabel()
{
    return tr("Sensor information");
}

QString GeneralSetting::productNameLabel()
{
    return tr("Product name");
}

QString GeneralSetting::firmwareVersionLabel()
{
    return tr("Firmware version");
}

QString GeneralSetting::serialNumberLabel()
{
    return tr("Serial number");
}

QString GeneralSetting::productInformationLabel()
{
    return tr("Product information");
}

QString GeneralSetting::productIdentityLabel()
{
    return tr("Product identity");
}

QString GeneralSetting::userNameLabel()
{
    return tr("User name");
}

QString GeneralSetting::dateLabel()
{
    return tr("Date");
}

QString GeneralSetting::configurationIdLabel()
{
    return tr("Configuration ID (Complete settings)");
}

QString GeneralSetting::configurationIdWithoutIpLabel()
{
    return tr("Configuration ID (Without IP configuration and Date)");
}

QString GeneralSetting::fsoeAddressLabel()
{
    return tr("FSoE address");
}
