#ifndef FILEAREAMANAGER_H
#define FILEAREAMANAGER_H

#include "areas/iareafileregistry.h"
#include "projectmanager.h"

#include <functional>
#include <QList>
#include <QPointer>

namespace SafetyData {
class SafetySensorSettings;
}

// The one way into every file kind: one manager per kind, each registered for the operations
// it serves, chosen by the file's suffix (letter case ignored). The data saving and reporting
// need is handed to all managers at once, and their results come back as this object's
// signals. Serves the area menus' XML import and export as well.
class FileAreaManager : public IAreaFileRegistry
{
    Q_OBJECT
    Q_PROPERTY(QString filename READ filename WRITE setFilename NOTIFY filenameChanged)
public:
    enum OperationType {
        UnknownOperation = 0,
        OpenOperation = 1,
        SaveOperation = 2,
        ImportOperation = 4,
        ExportOperation = 8
    };
    Q_DECLARE_FLAGS(OperationTypes, OperationType)
    Q_FLAG(OperationTypes)

    // The report manager lives in a higher layer, which registers how to make one; without a
    // factory the registry has no report entry.
    using ReportManagerFactory = std::function<ProjectManager *()>;
    static void setReportManagerFactory(const ReportManagerFactory &factory);

    // Makes the area menus create registries of this class from now on (at start-up).
    static void registerAsAreaFileRegistry();

    explicit FileAreaManager(QObject *parent = nullptr);
    ~FileAreaManager() override;

    QString filename() const { return m_filename; }
    // The registered managers in registry order (tests and diagnostics).
    QList<ProjectManager *> managers() const;

    bool openFile(const QString &fileName, int *flags);
    // Whether openFile would get past opening the file, read into nothing
    // (ProjectManager::check); false for a kind no manager opens.
    bool canOpen(const QString &fileName) const;
    // Saves through the manager of the file's kind, for the kinds that save in one step (the
    // project files); a report is written with startSave().
    bool saveFile(const QString &fileName, bool remoteAreas);
    // Starts a save of any kind, and saveDone tells its end: at once for a kind that saves in
    // one step; a report ends after turns of the event loop, while saveProgressChanged tells
    // how far it is and cancelSave() stops it (not saved, the file as it was). Saving lets go
    // of the area pictures: they are handed in again for each report.
    void startSave(const QString &fileName, bool remoteAreas);
    bool importFile(const QString &fileName, int *flags) override;
    bool exportFile(const QString &fileName, bool remoteAreas) override;

public Q_SLOTS:
    void cancelSave();
    void setFilename(const QString &filename);
    void setVersionType(int type, SensorTypeInformation::SensorModel model) override;
    void setProductName(const QString &name);
    void setFirmwareVersion(const QString &version);
    void setSerialNumber(const QString &number);
    void setRamErrorData(const SafetyErrorData &data);
    void setFlashErrorData(const SafetyErrorData &data);
    void setErrorLogUpdateTime(const QDateTime &time);
    void setDetectionLogs(const QVector<DetectionLogData> &logs);
    void setDetectionLogUpdateTime(const QDateTime &time);
    void setSensorSettings(SafetyData::SafetySensorSettings *settings);
    void setAreaImages(const QVector<QPixmap> &images);
    void setAreaPictures(const QVector<AreaPicture> &pictures);
    void setAreaModel(AreaTableModel *model) override;
    void setAllAreas(const QVector<QSharedPointer<AreaObject>> &areas);
    void setTotalSteps(int steps);
    void setMaxRange(int range);
    void setProjectDataOnly(bool only);
    void setProtectionCount(int count);
    // The pair whose firmware rules and read order loads follow.
    void setProfile(const FirmwareProfile &profile);
    // The catalogue a loaded settings dump tells of its master/slave state.
    void setCatalogue(PluginsManager *catalogue);

Q_SIGNALS:
    void filenameChanged(QString filename);
    void sensorSettingsChanged(SafetyData::SafetySensorSettings *settings);
    void readSdCardInfoChanged(SDCardSettings sdCardInfo);
    void saveProgressChanged(int percent);
    void saveDone(bool saved);

private:
    struct Entry
    {
        QPointer<ProjectManager> manager;
        OperationTypes operations;
    };

    void registerManager(ProjectManager *manager, OperationTypes operations);
    // The result of the first manager registered for the operation and the file's suffix, or
    // ExtensionNotSupportedError when there is none.
    int run(OperationType operation, const QString &fileName,
            const std::function<int(ProjectManager *)> &call) const;
    // Calls the setter with the arguments on every manager, in registry order.
    template<typename Setter, typename... Args> void forward(Setter setter, const Args &...args)
    {
        for (const Entry &entry : qAsConst(m_entries)) {
            if (entry.manager)
                (entry.manager.data()->*setter)(args...);
        }
    }
    static ReportManagerFactory &reportManagerFactory();
    void endSave(int result);

    QString m_filename;
    QList<Entry> m_entries;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(FileAreaManager::OperationTypes)

#endif // FILEAREAMANAGER_H
