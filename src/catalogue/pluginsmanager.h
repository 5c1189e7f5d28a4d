#ifndef PLUGINSMANAGER_H
#define PLUGINSMANAGER_H

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QPair>
#include <QString>

#include "firmwareprofile.h"
#include "pluginloader.h"

class AbstractCheckUnSupportSettings;
class AbstractRegionFactory;
class UnSupportSettingManager;

// The process-wide product catalogue. It makes one immutable FirmwareProfile per (version,
// model) pair and caches it (profile), holds the current pair (currentProfile, announced by
// currentProfileChanged), and answers the per-pair questions of the current pair from its
// profile. Objects below the application keep the profile they were made with; only the
// application edge follows the current pair.
class PluginsManager : public QObject
{
    Q_OBJECT
public:
    static PluginsManager *instance();
    static void deleteInstance();
    // Whether the catalogue exists (layers that must do without it check this in tests).
    static bool hasInstance();

    // Folder used by catalogues created from now on; empty restores the default (the
    // environment variable VAROLAN_PLUGINS_DIR, else the program folder's "plugins").
    static void setDefaultPluginsFolder(const QString &folder);
    QString pluginsFolder() const { return m_pluginsFolder; }
    // Reads every catalogue file again from another folder (tests).
    void setPluginsFolder(const QString &folder);

    // The profile of a pair; a version of -1 or one the model does not list means the model's
    // default version. Made once per pair and kept.
    FirmwareProfile profile(int version, int model);
    FirmwareProfile currentProfile() const { return m_current; }

    int currentModel() const { return m_currentModel; }
    int currentVersion() const { return m_currentVersion; }
    // Makes the pair current and emits currentProfileChanged when it changed.
    void setModelAndVersion(int model, int version);
    void defaultModelAndVersion(int &model, int &version) const;
    bool replaceUnknownModel(int &model) const;
    QString productName(int model = -1) const;

    QJsonObject sensorList() const { return m_sensorList; }
    QJsonObject versionSettings(int model) const;
    QJsonObject wireConnection(int model) const;

    // The current pair's answers (see FirmwareProfile).
    QJsonArray productInformation() const { return m_current.productInformation(); }
    QJsonArray templateProjects() const { return m_current.templateProjects(); }
    QJsonObject versionSettings() const { return m_current.versionSettings(); }
    QJsonObject settingEditionModel() const { return m_current.settingEditionModel(); }
    QJsonObject monitorModel() const { return m_current.monitorModel(); }
    QJsonArray reportModel() const { return m_current.reportModel(); }
    QJsonArray mainWindowModel() const { return m_current.mainWindowModel(); }
    QJsonObject fileTransmitModel() const { return m_current.fileTransmitModel(); }
    int etherConnectedReadIntervalWaitTime() const
    {
        return m_current.etherConnectedReadIntervalWaitTime();
    }
    bool isReCalculationConfigurationId() const
    {
        return m_current.isReCalculationConfigurationId();
    }
    bool isSettingWriteEtherConnectionEnable() const
    {
        return m_current.isSettingWriteEtherConnectionEnable();
    }
    bool isReferenceSettingToArea() const { return m_current.isReferenceSettingToArea(); }
    int extendComment() const { return m_current.extendComment(); }
    QString sensorImagePath() const { return m_current.sensorImagePath(); }

    // Connection data of the connected sensor and the reply CRC exemption it decides. The link
    // keeps its own copy on the connection (KConnection); these serve the application.
    void setProductName(const QString &name);
    void setFirmwareVersion(const QString &version);
    void setConnectionType(int type);
    int connectionType() const { return m_connectionType; }
    bool isFirmwareCompatible() const { return m_firmwareCompatible; }
    bool isCompatibleProductFirmware(const QString &product, const QString &firmware) const;
    // The product and firmware whose replies over Ethernet carry no valid CRC (CrcExemption).
    static void setCrcExemption(const QString &product, const QString &firmware);

    // The master/slave facts from which responseTimeData chooses its table.
    void setMasterSlaveEnabled(bool enabled) { m_masterSlave.enabled = enabled; }
    void setCurrentDevice(int device) { m_masterSlave.currentDevice = device; }
    void setSlaveOutputsUsed(bool used) { m_masterSlave.slaveOutputsUsed = used; }
    void setVNCompatibleModeEnabled(bool enabled) { m_masterSlave.vnCompatibleMode = enabled; }
    FirmwareProfile::MasterSlave masterSlave() const { return m_masterSlave; }

    // The firmware rules of the current pair, kept by the catalogue's rule manager; never null.
    AbstractCheckUnSupportSettings *unSupportChecker() const;

    QJsonArray responseTimeData(int skipCount, int unused = 0);
    int detectedSteps(int minimumDetectionWidth, int areaSize) const;

    // Deletes `previous` and returns a new parentless factory of the current pair, owned by
    // the caller; null for a model without one.
    AbstractRegionFactory *createRegionFactory(AbstractRegionFactory *previous);

Q_SIGNALS:
    void currentProfileChanged(const FirmwareProfile &profile);

private:
    explicit PluginsManager(QObject *parent = nullptr);

    // The files of one model, read once.
    struct ModelFiles
    {
        QJsonObject productInformation;
        QJsonObject templateList;
        QJsonObject versionList;
        QHash<int, QJsonObject> versions;
        int defaultVersion = -1;
    };

    QString productFolder(int model) const;
    void confineReads();
    void loadSensorList();
    const ModelFiles &modelFiles(int model);
    int listedVersion(int model, int version);
    FirmwareProfile makeProfile(int model, int version);
    void makeCurrent(int model, int version);
    void updateFirmwareCompatible();

    PluginLoader m_loader;
    QString m_pluginsFolder;
    const QString m_sensorListFileName = QStringLiteral("SensorList.set");
    const QString m_productInformationFileName = QStringLiteral("ProductInformation.set");
    const QString m_templateListFileName = QStringLiteral("TemplateProjectList.set");
    const QString m_versionListFileName = QStringLiteral("VersionList.set");
    const QString m_wiringFileName = QStringLiteral("WireConnection.set");
    int m_currentVersion = 0;
    int m_currentModel = 0;
    FirmwareProfile m_current;
    UnSupportSettingManager *m_unSupportManager; // a child that follows the current pair
    QHash<QPair<int, int>, FirmwareProfile> m_profiles; // by (model, version)
    QHash<int, ModelFiles> m_modelFiles;
    FirmwareProfile::MasterSlave m_masterSlave;
    QString m_productName;
    QString m_firmwareVersion;
    int m_connectionType = 0;
    bool m_firmwareCompatible = true;
    QJsonObject m_sensorList;
    QHash<int, QJsonObject> m_models;
    int m_defaultModel = 0;
};

#endif // PLUGINSMANAGER_H
