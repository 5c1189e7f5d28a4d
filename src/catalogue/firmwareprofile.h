#ifndef FIRMWAREPROFILE_H
#define FIRMWAREPROFILE_H

#include "responsetimeplugin.h"

#include <QExplicitlySharedDataPointer>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QMetaType>
#include <QString>

class AbstractCheckUnSupportSettings;
class AbstractErrorDetail;
class AbstractRegionFactory;
class FirmwareProfileData;
class PluginLoader;
class QObject;

// Every catalogue answer that depends on one (firmware version, model) pair, read once from
// the catalogue files and never changed: an immutable value, cheap to copy, that an object
// takes when it is made and keeps. PluginsManager makes and caches one per pair
// (PluginsManager::profile) and names the current one (PluginsManager::currentProfile).
// A default-constructed profile belongs to no pair and answers every default.
class FirmwareProfile
{
public:
    using MasterSlave = ResponseTimePlugin::MasterSlave;

    // What a profile is read from: the model's files and the path of the version file.
    struct Sources
    {
        int model = -1;
        int version = -1;
        QString productName;
        QString productFolder; // plugins folder + "/" + product
        QJsonObject productInformation;
        QJsonObject templateList;
        QJsonObject versionList;
        QString versionFileName; // without extension; empty when the version is not listed
    };

    FirmwareProfile();
    FirmwareProfile(const FirmwareProfile &other);
    FirmwareProfile &operator=(const FirmwareProfile &other);
    ~FirmwareProfile();

    // Reads the version file of `sources`. A version file without response-time tables takes
    // those of `previous`, as the catalogue always did.
    static FirmwareProfile build(const Sources &sources, const PluginLoader &loader,
                                 const FirmwareProfile &previous);

    // The catalogue's profile of its current pair, and of a given pair. Only for objects made
    // without an explicit profile (the older call shapes) and for explicit pair changes;
    // code that knows its profile passes it on.
    static FirmwareProfile current();
    static FirmwareProfile of(int version, int model);

    bool isNull() const;
    // Two profiles are the same when they were made for one pair by one catalogue.
    bool operator==(const FirmwareProfile &other) const { return d == other.d; }
    bool operator!=(const FirmwareProfile &other) const { return d != other.d; }

    // Identity.
    int model() const;
    int version() const;
    QString productName() const;

    // The model's files.
    QJsonArray productInformation() const;
    QJsonArray templateProjects() const;
    QJsonObject versionSettings() const;
    QString sensorImagePath() const;

    // The version file.
    QJsonObject settingEditionModel() const;
    QJsonObject monitorModel() const;
    QJsonArray reportModel() const;
    QJsonArray mainWindowModel() const;
    QJsonObject fileTransmitModel() const;
    int etherConnectedReadIntervalWaitTime() const;
    bool isReCalculationConfigurationId() const;
    bool isSettingWriteEtherConnectionEnable() const;
    bool isReferenceSettingToArea() const;
    int extendComment() const;

    // Tables: the zone parameter model for a scan skip count and master/slave state, and the
    // scan steps a section of a zone must cover.
    QJsonArray responseTimeData(int skipCount, const MasterSlave &state = MasterSlave()) const;
    int detectedSteps(int minimumDetectionWidth, int areaSize) const;

    // The firmware rules of the pair; never null, shared by every copy of the profile.
    AbstractCheckUnSupportSettings *unSupportChecker() const;
    // The model's error catalogue, a new object owned by `parent`, and its table.
    AbstractErrorDetail *createErrorDetail(QObject *parent) const;
    QHash<int, QString> errorDetails() const;
    // A new parentless region factory of the model, made for this profile and owned by the
    // caller; null for a model without one.
    AbstractRegionFactory *createRegionFactory() const;

private:
    explicit FirmwareProfile(FirmwareProfileData *data);

    QExplicitlySharedDataPointer<FirmwareProfileData> d;
};

Q_DECLARE_METATYPE(FirmwareProfile)

#endif // FIRMWAREPROFILE_H
