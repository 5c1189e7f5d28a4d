#ifndef PLUGINSMANAGER_H
#define PLUGINSMANAGER_H

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QString>

#include "detectionstepsplugins.h"
#include "pluginloader.h"
#include "responsetimeplugin.h"

class AbstractCheckUnSupportSettings;
class AbstractRegionFactory;
class UnSupportSettingManager;

// The process-wide product catalogue: the current model and firmware version, the catalogue
// files of both, and every per-model and per-version answer drawn from them. No signal
// announces a change of model or version; readers ask again when they need an answer.
class PluginsManager : public QObject
{
    Q_OBJECT
public:
    static PluginsManager *instance();
    static void deleteInstance();

    // Folder used by catalogues created from now on; empty restores the default (the
    // environment variable VAROLAN_PLUGINS_DIR, else the program folder's "plugins").
    static void setDefaultPluginsFolder(const QString &folder);
    QString pluginsFolder() const { return m_pluginsFolder; }
    // Reads every catalogue file again from another folder (tests).
    void setPluginsFolder(const QString &folder);

    int currentModel() const { return m_currentModel; }
    int currentVersion() const { return m_currentVersion; }
    void setModelAndVersion(int model, int version);
    void defaultModelAndVersion(int &model, int &version) const;
    bool replaceUnknownModel(int &model) const;
    QString productName(int model = -1) const;

    QJsonObject sensorList() const { return m_sensorList; }
    QJsonArray productInformation() const;
    QJsonArray templateProjects() const;
    QJsonObject versionSettings() const;
    QJsonObject versionSettings(int model) const;
    QJsonObject settingEditionModel() const;
    QJsonObject monitorModel() const;
    QJsonArray reportModel() const;
    QJsonArray mainWindowModel() const;
    QJsonObject fileTransmitModel() const;
    int etherConnectedReadIntervalWaitTime() const;
    bool isReCalculationConfigurationId() const;
    bool isSettingWriteEtherConnectionEnable() const;
    bool isReferenceSettingToArea() const { return m_referenceSettingToArea; }
    int extendComment() const { return m_commentMode; }
    QString sensorImagePath() const;
    QJsonObject wireConnection(int model) const;

    // Connection data of the connected sensor and the reply CRC exemption it decides.
    void setProductName(const QString &name);
    void setFirmwareVersion(const QString &version);
    void setConnectionType(int type);
    int connectionType() const { return m_connectionType; }
    bool isFirmwareCompatible() const { return m_firmwareCompatible; }
    bool isCompatibleProductFirmware(const QString &product, const QString &firmware) const;
    // The product and firmware whose replies over Ethernet carry no valid CRC. A setting, so
    // that the exemption can be narrowed without a new build.
    static void setCrcExemption(const QString &product, const QString &firmware);

    void setMasterSlaveEnabled(bool enabled);
    void setCurrentDevice(int device);
    void setSlaveOutputsUsed(bool used);
    void setVNCompatibleModeEnabled(bool enabled);

    // The firmware rules of the current model and version; never null while the catalogue lives.
    AbstractCheckUnSupportSettings *unSupportChecker() const;

    QJsonArray responseTimeData(int skipCount, int unused = 0);
    int detectedSteps(int minimumDetectionWidth, int areaSize) const;

    // Deletes `previous` and returns a new parentless factory of the current model, owned by
    // the caller; null for a model without one.
    AbstractRegionFactory *createRegionFactory(AbstractRegionFactory *previous);

private:
    explicit PluginsManager(QObject *parent = nullptr);

    QString productFolder() const;
    void confineReads();
    void loadSensorList();
    void loadModelFiles();
    void loadVersionFile();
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
    ResponseTimePlugin *m_responseTimes;
    QPointer<UnSupportSettingManager> m_unSupportManager;
    DetectionStepsPlugins *m_detectionSteps;
    QString m_productName;
    QString m_firmwareVersion;
    int m_connectionType = 0;
    bool m_firmwareCompatible = true;
    QJsonObject m_sensorList;
    QJsonObject m_productInformation;
    QJsonObject m_templateList;
    QJsonObject m_versionList;
    QJsonObject m_versionFile;
    QHash<int, QJsonObject> m_models;
    int m_defaultModel = 0;
    QHash<int, QJsonObject> m_versions;
    int m_defaultVersion = -1;
    int m_commentMode = 0;
    bool m_referenceSettingToArea = false;
};

#endif // PLUGINSMANAGER_H
